/*
 * Picks the path of a program file by looking at what exists and what may be written at the moment
 * of the call.
 */
#include "core/document/ProgramFiles.h"

#include <unistd.h>

#include "core/platform/ProgramDir.h"

namespace fs = std::filesystem;

namespace {

bool IsWritable(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }

}  // namespace

fs::path CProgramFiles::ForReading(std::string_view name) const
{
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (!m_userDir.empty() && fs::is_regular_file(m_userDir / name, ec)) return m_userDir / name;
    return m_progDir / name;
}

fs::path CProgramFiles::ForWriting(std::string_view name) const
{
    fs::path progFile = m_progDir / name;
    if (m_userDir.empty()) return progFile;
    std::error_code ec;
    fs::path userFile = m_userDir / name;
    if (fs::exists(userFile, ec)) return userFile;
    // An existing file is judged by its own permission, a missing one by the directory's, because
    // creating it needs write access there.
    bool bProgWritable = fs::exists(progFile, ec) ? IsWritable(progFile) : IsWritable(m_progDir);
    if (bProgWritable) return progFile;
    fs::create_directories(m_userDir, ec);
    return userFile;
}

CProgramFiles ResolveProgramFiles(const std::optional<std::string>& dataDir)
{
    if (dataDir) return CProgramFiles(*dataDir);
    return CProgramFiles(ResolveProgramDir(), ResolveUserDataDir());
}
