// zilvan-cli calc: a document file calculated as the program's "calculate
// all pages" command does, printed as dump prints it, and with -o saved as
// the program saves it.

#include <optional>
#include <string>

#include "Commands.h"
#include "DocCommand.h"
#include "DocJson.h"
#include "document/ZilvanDoc.h"

int RunCalc(const CliArgs& args)
{
    std::optional<std::string> outPath;
    return RunDocCommand(COptions().Value("-o", outPath), args, [&outPath](CZilvanDoc& doc) {
        doc.OnCalcAll();
        int nExit = PrintDump(doc);
        if (nExit == 0 && outPath && !doc.OnSaveDocument(*outPath)) nExit = 1;
        return nExit;
    });
}
