// zilvan-cli dump: a document file as JSON, as the program reads it.

#include "Commands.h"
#include "DocCommand.h"
#include "DocJson.h"

int RunDump(const CliArgs& args)
{
    return RunDocCommand(COptions(), args, [](CZilvanDoc& doc) { return PrintDump(doc); });
}
