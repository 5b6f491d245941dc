// The program directory a user gave zilvan-cli, checked before it is read.

#include <cstdio>

#include "cli/Commands.h"
#include "core/document/ProgramFiles.h"
#include "core/document/TableFile.h"
#include "core/platform/ProgramDir.h"

// Returns 0 when no directory was given or the given one passes, else 1 with the reason on
// standard error; RunTables returns a nonzero result as its own exit code.
int CheckGivenProgramDir(const std::optional<std::string>& dataDir, EProgramDirUse use)
{
    const std::optional<std::filesystem::path> dir = GivenProgramDir(dataDir);
    if (!dir) return 0;
    // With an error code is_directory does not throw, and a path that cannot be examined counts as
    // no directory.
    std::error_code ec;
    if (!std::filesystem::is_directory(*dir, ec)) {
        std::fprintf(stderr, "%s はフォルダではありません。\n", dir->c_str());
        return 1;
    }
    // The folder must hold a table file only when tables will be read from it.
    if (use == EProgramDirUse::Tables && !FindsTableFile(ResolveProgramFiles(dataDir))) {
        std::fprintf(stderr, "%s に表のファイルがありません。\n", dir->c_str());
        return 1;
    }
    return 0;
}
