/*
 * Takes flock locks through open descriptors and pairs each with a check that the path still leads
 * to the locked inode. Both ways of making a lock open, lock, then compare, and start over when
 * the comparison fails. The descriptor is the whole state of holding: -1 means not held, and
 * closing it lets go.
 */
#include "core/platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// How often a lock is taken again when the file it took was removed meanwhile.
constexpr int kAttempts = 8;

bool Flock(int nFd) { return ::flock(nFd, LOCK_EX | LOCK_NB) == 0; }

// Whether the path still names the file open as nFd.
bool NamesOpenFile(const fs::path& path, int nFd)
{
    struct stat named {};
    struct stat open {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(nFd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

}  // namespace

CFileLock::CFileLock(fs::path path) : m_path(std::move(path))
{
    for (int i = 0; i < kAttempts; ++i) {
        // O_NOFOLLOW makes the open fail when the path ends in a symbolic link; O_CLOEXEC keeps
        // the lock from passing to a program started by exec.
        const int nFd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (nFd < 0) return;
        if (!Flock(nFd)) {
            ::close(nFd);
            return;
        }
        // Between open and flock a holder may unlink the file, which would leave this lock on an
        // inode the path no longer reaches.
        if (NamesOpenFile(m_path, nFd)) {
            m_nFd = nFd;
            return;
        }
        ::close(nFd);
    }
}

CFileLock CFileLock::MakeUnique(const fs::path& folder, std::string_view prefix, std::string_view suffix)
{
    CFileLock lock;
    for (int i = 0; i < kAttempts; ++i) {
        std::string name = (folder / prefix).native();
        name.append("XXXXXX").append(suffix);
        // Writes the chosen characters over the six X's in place, so name is the real path
        // afterwards.
        const int nFd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
        if (nFd < 0) return lock;
        // Another program may have found it free before the lock and removed it.
        if (Flock(nFd) && NamesOpenFile(name, nFd)) {
            lock.m_path = name;
            lock.m_nFd = nFd;
            return lock;
        }
        ::close(nFd);
    }
    return lock;
}

CFileLock::~CFileLock()
{
    if (IsHeld()) ::close(m_nFd);
}

CFileLock::CFileLock(CFileLock&& other) noexcept
    : m_path(std::move(other.m_path)), m_nFd(std::exchange(other.m_nFd, -1))
{
}

CFileLock& CFileLock::operator=(CFileLock&& other) noexcept
{
    if (this != &other) {
        if (IsHeld()) ::close(m_nFd);
        m_path = std::move(other.m_path);
        m_nFd = std::exchange(other.m_nFd, -1);
    }
    return *this;
}

void CFileLock::ReleaseAndRemove()
{
    if (!IsHeld()) return;
    // Unlinked before the close, while the lock still keeps others off, and left alone when the
    // path names another file by now.
    if (NamesOpenFile(m_path, m_nFd)) ::unlink(m_path.c_str());
    ::close(std::exchange(m_nFd, -1));
}

void RemoveFreeLocks(const fs::path& folder, const std::function<bool(const fs::path&)>& keep)
{
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".lock" || !entry.is_regular_file(ec) || entry.is_symlink(ec) || keep(path)) continue;
        CFileLock(path).ReleaseAndRemove();
    }
}
