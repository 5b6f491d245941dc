#include "platform/ProgramDir.h"

#include <cstdlib>
#include <system_error>

std::filesystem::path ResolveProgramDir(const std::optional<std::string>& dataDir)
{
    if (dataDir) return *dataDir;
    if (const char* home = std::getenv("ZILVAN_HOME"); home && *home) return home;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : exe.parent_path();
}
