// zilvan-cli calc: a document file calculated as the program's "calculate
// all pages" command does, printed as dump prints it, and with -o saved as
// the program saves it.

#include <cstddef>
#include <filesystem>
#include <optional>

#include "Commands.h"
#include "DocCommand.h"
#include "DocJson.h"
#include "document/ZilvanDoc.h"

int RunCalc(const CliArgs& args)
{
    // -o OUT is calc's own; the rest are the arguments of every document command.
    CliArgs docArgs;
    std::optional<std::filesystem::path> outPath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (outPath || i + 1 >= args.size() || args[i + 1].empty()) return UsageError();
            outPath = args[++i];
            continue;
        }
        docArgs.push_back(args[i]);
        if (args[i] == "--data-dir" && i + 1 < args.size()) docArgs.push_back(args[++i]);
    }
    return RunDocCommand(docArgs, [&outPath](CZilvanDoc& doc) {
        doc.OnCalcAll();
        int nExit = PrintDump(doc);
        if (nExit == 0 && outPath && !doc.OnSaveDocument(*outPath)) nExit = 1;
        return nExit;
    });
}
