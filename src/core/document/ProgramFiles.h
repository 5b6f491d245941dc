#pragma once
// Where the files beside the program (tables, the default file) are read and
// written. The program directory serves everyone; a user who may not write
// there gets a folder of their own, whose copies are then preferred.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class CProgramFiles {
public:
    // Without a user folder every file is the program directory's.
    CProgramFiles(std::filesystem::path progDir, std::filesystem::path userDir = {})
        : m_progDir(std::move(progDir)), m_userDir(std::move(userDir))
    {
    }

    const std::filesystem::path& ProgDir() const { return m_progDir; }

    // The user's copy when there is one, else the program directory's file.
    std::filesystem::path ForReading(std::string_view name) const;
    // The user's copy when there is one; else the program directory's file
    // when it may be written; else a new copy in the user folder (made here).
    std::filesystem::path ForWriting(std::string_view name) const;

private:
    std::filesystem::path m_progDir;
    std::filesystem::path m_userDir;
};

// The program's files as the program finds them: the directory given alone
// (zilvan-cli's --data-dir, where the caller wants every file), else the
// program directory of ResolveProgramDir with the user's folder of
// ResolveUserDataDir.
CProgramFiles ResolveProgramFiles(const std::optional<std::string>& dataDir = std::nullopt);
