// zilvan-cli dump: a document file as JSON, as the program reads it.

#include "cli/Commands.h"
#include "cli/DocCommand.h"
#include "cli/DocJson.h"

std::string DumpUsage() { return CDocArgs().Declare("dump").Usage(); }

int RunDump(const CliArgs& args)
{
    CDocArgs doc;
    return RunDocCommand(doc.Declare("dump"), doc, args, [](CZilvanDoc& doc) { return PrintDump(doc); });
}
