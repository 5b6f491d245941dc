// zilvan-cli dump: a document file as JSON, as the program reads it.

#include <cstdio>

#include "Commands.h"
#include "DocCommand.h"
#include "DocJson.h"

int RunDump(const CliArgs& args)
{
    return RunDocCommand(args, [](CZilvanDoc& doc) {
        if (PrintDocumentJson(doc, stdout)) return 0;
        std::fputs("標準出力への書き込みに失敗しました。\n", stderr);
        return 1;
    });
}
