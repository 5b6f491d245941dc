// zilvan-cli import: the inputs of walls from a CSV file (the columns of
// calc --csv, any of them) into a document, saved as the program saves it.
// All or nothing: a row refused writes no file, unless --skip-bad imports
// the others. The counts go to standard output, one line each; each row
// refused, each warning and the columns passed over to standard error,
// with the line of the file they are on.

#include <cstdio>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/DocCommand.h"
#include "cli/Options.h"
#include "core/document/WallImport.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/FileLayer.h"

namespace {

// The arguments of import.
struct CImportArgs {
    CDocArgs doc;
    std::optional<std::string> csvPath;
    std::optional<std::string> outPath;
    bool bSkipBad = false;

    COptions Declare()
    {
        return doc.Declare("import")
            .Required("--csv", "WALLS.csv", csvPath)
            .Required("-o", "OUT.zlv", outPath)
            .Flag("--skip-bad", bSkipBad);
    }
};

void PrintNotes(const std::string& file, const std::vector<CImportNote>& notes, const char* pszKind)
{
    for (const CImportNote& note : notes)
        std::fprintf(stderr, "%s:%zu: %s%s\n", file.c_str(), note.m_nLine, pszKind, note.m_strText.c_str());
}

}  // namespace

std::string ImportUsage() { return CImportArgs().Declare().Usage(); }

int RunImport(const CliArgs& args)
{
    CImportArgs opts;
    return RunDocCommand(opts.Declare(), opts.doc, args, [&opts](CZilvanDoc& doc) {
        const std::string& file = *opts.csvPath;
        std::string bytes;
        if (const CFileResult read = ReadFileBytes(file, bytes); !read) {
            std::fprintf(stderr, "%s\n",
                         read.m_strMessage.empty() ? (file + " を読めません。").c_str() : read.m_strMessage.c_str());
            return 1;
        }
        std::optional<CWallImport> import;
        try {
            import = ReadWallImport(bytes, *doc.m_pCnt, g_bSIUnit);
        } catch (const CWallImportException& e) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
            return 1;
        }
        if (!import->m_ignored.empty()) {
            std::string names;
            for (const std::string& name : import->m_ignored) names += (names.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "%s:1: 取り込まない列: %s\n", file.c_str(), names.c_str());
        }
        PrintNotes(file, import->m_refused, "取り込めません: ");
        PrintNotes(file, import->m_warnings, "警告: ");
        if (!import->m_refused.empty() && !opts.bSkipBad) {
            std::fprintf(stderr,
                         "取り込めない行が %zu 行あるので、%s は書きませんでした (--skip-bad で残りの行を取り込みます)。\n",
                         import->m_refused.size(), opts.outPath->c_str());
            return 1;
        }
        const std::size_t nUpdated = import->m_nUpdated, nAdded = import->m_nAdded, nUnchanged = import->m_nUnchanged;
        doc.ApplyWallImport(std::move(*import));
        if (!doc.OnSaveDocument(*opts.outPath)) return 1;
        return FinishStdout(std::printf("updated %zu\nadded %zu\nunchanged %zu\n", nUpdated, nAdded, nUnchanged) > 0);
    });
}
