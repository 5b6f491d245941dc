/*
 * Works out folders by asking sources in turn, the first usable one winning: an argument or the
 * environment, then the running executable or the user database. An environment variable set to an
 * empty string counts as not set. A lookup that fails ends in a fallback or an empty path.
 */
#include "core/platform/ProgramDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Where an installed program keeps its data, seen from its executables:
// ZILVAN_DATA_FROM_BIN comes from the build's install folders.
const char kDataFromBin[] = ZILVAN_DATA_FROM_BIN;

const char* NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

fs::path ExecutableDir()
{
    std::error_code ec;
    // Linux keeps this link to the running binary, so the result depends on neither argv[0] nor
    // the current folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path(".") : exe.parent_path();
}

fs::path ProgramDirOfExecutable(const fs::path& exeDir)
{
    std::error_code ec;
    fs::path installed = (exeDir / kDataFromBin).lexically_normal();
    return fs::is_directory(installed, ec) ? installed : exeDir;
}

std::optional<fs::path> GivenProgramDir(const std::optional<std::string>& dataDir)
{
    // A given directory is taken as it stands, even when empty, and hides ZILVAN_HOME.
    if (dataDir) return fs::path(*dataDir);
    if (const char* home = NonEmptyEnv("ZILVAN_HOME")) return fs::path(home).lexically_normal();
    return std::nullopt;
}

fs::path ResolveProgramDir(const std::optional<std::string>& dataDir)
{
    if (std::optional<fs::path> given = GivenProgramDir(dataDir)) return *given;
    return ProgramDirOfExecutable(ExecutableDir());
}

fs::path ResolveHomeDir()
{
    if (const char* home = NonEmptyEnv("HOME")) return home;
    const passwd* pUser = ::getpwuid(::getuid());
    return pUser && pUser->pw_dir ? fs::path(pUser->pw_dir) : fs::path();
}

fs::path ResolveUserDataDir()
{
    fs::path dataHome;
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        dataHome = xdg;
    } else {
        fs::path home = ResolveHomeDir();
        // Without this the result would be a relative path, .local/share under the current folder.
        if (home.empty()) return {};
        dataHome = home / ".local" / "share";
    }
    return dataHome / "Vusk" / "Zilvan";
}
