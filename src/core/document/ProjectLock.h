#pragma once
// The per-user lock of the open project, beside the recovery files: every
// program of this user that has a project file open holds a lock file of
// its own for it ("open-", a digest of the file's full path with its links
// resolved, then six characters of its own), so that another that is about
// to open the same file can ask first. A program that ends in any way lets
// go of its lock: one left by a program that is gone does not count (and
// is removed when found).

#include <filesystem>
#include <string>

#include "core/platform/FileLock.h"

class CProjectLock {
public:
    // Locks in folder (which exists).
    explicit CProjectLock(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    ~CProjectLock() { m_held.ReleaseAndRemove(); }
    CProjectLock(const CProjectLock&) = delete;
    CProjectLock& operator=(const CProjectLock&) = delete;

    // Whether another running program of this user (or another lock of
    // this program) has the project file open.
    bool IsOpenElsewhere(const std::filesystem::path& project) const;
    // Holds a lock for the project file, letting go of the one held before;
    // an empty path (a new project) holds none.
    void Hold(const std::filesystem::path& project);

private:
    // The beginning of the names of the project file's lock files.
    static std::string LockPrefix(const std::filesystem::path& project);

    std::filesystem::path m_folder;
    std::string m_strHeldPrefix;
    CFileLock m_held;
};
