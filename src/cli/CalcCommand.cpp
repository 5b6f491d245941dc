// zilvan-cli calc: a document file calculated as the program's "calculate
// all pages" command does, printed as dump prints it (with --csv as the
// program's CSV output of the results), and with -o saved as the program
// saves it.

#include <cstdio>
#include <optional>
#include <string>

#include "Commands.h"
#include "DocCommand.h"
#include "DocJson.h"
#include "document/ZilvanDoc.h"
#include "output/ResultCsv.h"

namespace {

int PrintCsv(CZilvanDoc& doc)
{
    const std::string csv = MakeResultCsv(*doc.m_pCnt);
    return FinishStdout(std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size());
}

}  // namespace

int RunCalc(const CliArgs& args)
{
    std::optional<std::string> outPath;
    bool bCsv = false;
    return RunDocCommand(COptions().Value("-o", outPath).Flag("--csv", bCsv), args, [&](CZilvanDoc& doc) {
        doc.OnCalcAll();
        int nExit = bCsv ? PrintCsv(doc) : PrintDump(doc);
        if (nExit == 0 && outPath && !doc.OnSaveDocument(*outPath)) nExit = 1;
        return nExit;
    });
}
