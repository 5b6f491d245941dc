// zilvan-cli dump: a document file as JSON, as the program reads it.

#include "cli/Commands.h"
#include "cli/DocCommand.h"
#include "cli/DocJson.h"

int RunDump(const CliArgs& args)
{
    return RunDocCommand(COptions(), args, [](CZilvanDoc& doc) { return PrintDump(doc); });
}
