#pragma once
// Exclusive locks on files that the system lets go of when the program
// holding them ends in any way, cleanly or killed, so that a lock left by a
// program that is gone never counts. Each lock is held through an open file
// of its own: two holders in one program exclude each other as two programs
// do.

#include <filesystem>
#include <functional>
#include <string_view>

class CFileLock {
public:
    CFileLock() = default;
    // Takes the lock of the file at path (made, readable by its owner only,
    // when missing) without waiting. Not held when another holds it, or the
    // file cannot be made. The lock held is always that of the file the
    // path names (a file another program removed meanwhile is made anew).
    explicit CFileLock(std::filesystem::path path);
    // A new lock file of this lock's own in folder, named prefix, six
    // random characters and suffix (not held when it cannot be made).
    static CFileLock MakeUnique(const std::filesystem::path& folder, std::string_view prefix, std::string_view suffix);
    // Lets go (the file stays).
    ~CFileLock();
    CFileLock(CFileLock&& other) noexcept;
    CFileLock& operator=(CFileLock&& other) noexcept;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    bool IsHeld() const { return m_nFd >= 0; }
    const std::filesystem::path& GetPath() const { return m_path; }

    // Removes the file and lets go.
    void ReleaseAndRemove();

private:
    std::filesystem::path m_path;
    int m_nFd = -1;
};

// Removes the lock files (names ending ".lock") of folder that no program
// holds, but for those keep keeps.
void RemoveFreeLocks(const std::filesystem::path& folder,
                     const std::function<bool(const std::filesystem::path&)>& keep);
