#include "core/platform/FileLayer.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>


namespace fs = std::filesystem;

namespace {

CFileFaults g_faults;

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::size_t kTempSuffix = 6;  // the XXXXXX of mkstemp

// Permissions of the new file: those of the file it replaces, or what a
// newly created file gets.
mode_t TargetMode(const fs::path& target)
{
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable; a failure here loses nothing.
void SyncDirectory(const fs::path& dir)
{
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a write of target replaces: target itself (also when it does not
// exist yet), or the regular file a link leads to. 0, or why it may not be
// written (EINVAL: not a regular file, or a link leading to none).
int ResolveTarget(const fs::path& target, fs::path& resolved)
{
    struct stat st;
    resolved = target;
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISLNK(st.st_mode)) {
        std::error_code ec;
        resolved = fs::canonical(target, ec);
        if (ec || ::stat(resolved.c_str(), &st) != 0) return EINVAL;
    }
    if (!S_ISREG(st.st_mode)) return EINVAL;
    // A file that may not be written may not be replaced either.
    if (::access(resolved.c_str(), W_OK) != 0) return errno;
    return 0;
}

// Writes all of the bytes to fd, as far as the faults switched on allow.
bool WriteAll(int fd, std::string_view bytes)
{
    std::size_t nAllowed = bytes.size();
    if (g_faults.m_nFailAfterBytes && *g_faults.m_nFailAfterBytes < nAllowed)
        nAllowed = static_cast<std::size_t>(*g_faults.m_nFailAfterBytes);
    std::size_t nDone = 0;
    while (nDone < nAllowed) {
        ssize_t n = ::write(fd, bytes.data() + nDone, nAllowed - nDone);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        nDone += static_cast<std::size_t>(n);
    }
    if (nAllowed < bytes.size()) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// A temporary file beside its target, holding the new bytes.
struct CTempFile {
    fs::path m_target;  // resolved
    std::string m_strPath;
};

// Writes the temporary file of one target; on failure nothing is left.
CFileWriteResult WriteTemp(const fs::path& target, std::string_view bytes, EFileAccess access, CTempFile& temp)
{
    CFileWriteResult result;
    result.m_failed = target;
    if (int nErr = ResolveTarget(target, temp.m_target)) {
        result.m_nErrno = nErr;
        result.m_bCreateFailed = true;
        return result;
    }
    temp.m_strPath = temp.m_target.native() + std::string(kTempMark) + std::string(kTempSuffix, 'X');
    int fd = ::mkstemp(temp.m_strPath.data());
    if (fd < 0) {
        result.m_nErrno = errno;
        result.m_bCreateFailed = true;
        return result;
    }
    ::fchmod(fd, access == EFileAccess::kOwnerOnly ? S_IRUSR | S_IWUSR : TargetMode(temp.m_target));
    int nErr = 0;
    if (!WriteAll(fd, bytes)) nErr = errno ? errno : EIO;
    if (!nErr && (g_faults.m_bFailFlush || ::fsync(fd) != 0)) nErr = g_faults.m_bFailFlush ? EIO : errno;
    if (::close(fd) != 0 && !nErr) nErr = errno;
    if (nErr) {
        ::unlink(temp.m_strPath.c_str());
        result.m_nErrno = nErr;
    }
    return result;
}

// An open folder, closed at the end of its scope.
class CFolderFd {
public:
    explicit CFolderFd(int nFd) : m_nFd(nFd) {}
    ~CFolderFd()
    {
        if (m_nFd >= 0) ::close(m_nFd);
    }
    CFolderFd(const CFolderFd&) = delete;
    CFolderFd& operator=(const CFolderFd&) = delete;
    CFolderFd& operator=(CFolderFd&& other) noexcept
    {
        std::swap(m_nFd, other.m_nFd);
        return *this;
    }
    int Get() const { return m_nFd; }
    // The folder name inside this one, made when missing; never a link.
    CFolderFd Enter(const char* pszName) const
    {
        constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int nFd = ::openat(m_nFd, pszName, kFlags);
        if (nFd < 0 && errno == ENOENT && (::mkdirat(m_nFd, pszName, 0777) == 0 || errno == EEXIST))
            nFd = ::openat(m_nFd, pszName, kFlags);
        return CFolderFd(nFd);
    }

private:
    int m_nFd;
};

// A new file of its own beside name in the folder: name.tmp-XXXXXX.
int CreateTempAt(int nDir, const std::string& name, std::string& temp)
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int nTry = 0; nTry < 100; ++nTry) {
        unsigned char random[kTempSuffix];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) return -1;
        temp = name + std::string(kTempMark);
        for (unsigned char c : random) temp += kChars[c % (sizeof kChars - 1)];
        const int nFd = ::openat(nDir, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (nFd >= 0 || errno != EEXIST) return nFd;
    }
    return -1;
}

}  // namespace

bool WriteFileBelow(const fs::path& folder, const fs::path& relative, std::string_view bytes, fs::perms perms)
{
    CFolderFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return false;
    for (const fs::path& part : relative.parent_path()) {
        dir = dir.Enter(part.c_str());
        if (dir.Get() < 0) return false;
    }
    const std::string name = relative.filename().native();
    struct stat st {};
    if (::fstatat(dir.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode)) {
        errno = S_ISLNK(st.st_mode) ? ELOOP : EINVAL;
        return false;
    }
    std::string temp;
    const int nFd = CreateTempAt(dir.Get(), name, temp);
    if (nFd < 0) return false;
    int nErr = 0;
    if (!WriteAll(nFd, bytes)) nErr = errno ? errno : EIO;
    if (!nErr && ::fchmod(nFd, static_cast<mode_t>(perms)) != 0) nErr = errno;
    if (!nErr && (g_faults.m_bFailFlush || ::fsync(nFd) != 0)) nErr = g_faults.m_bFailFlush ? EIO : errno;
    if (::close(nFd) != 0 && !nErr) nErr = errno;
    // The rename puts the file in the place of whatever has the name now:
    // a link put there meanwhile is replaced, never followed.
    if (!nErr && (g_faults.m_bFailRename || ::renameat(dir.Get(), temp.c_str(), dir.Get(), name.c_str()) != 0))
        nErr = g_faults.m_bFailRename ? EIO : errno;
    if (nErr) {
        ::unlinkat(dir.Get(), temp.c_str(), 0);
        errno = nErr;
        return false;
    }
    ::fsync(dir.Get());
    return true;
}

void RemoveInterruptedWrites(const fs::path& target)
{
    const std::string prefix = target.filename().native() + std::string(kTempMark);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), ec)) {
        const std::string name = entry.path().filename().native();
        if (name.size() == prefix.size() + kTempSuffix && name.starts_with(prefix) && entry.is_regular_file(ec) &&
            !entry.is_symlink(ec))
            ::unlink(entry.path().c_str());
    }
}

void SetFileFaults(const CFileFaults& faults) { g_faults = faults; }

CFilePtr OpenFileForReading(const fs::path& path, std::uint64_t& nSize)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    CFilePtr fp(::fdopen(fd, "rb"));
    if (!fp) {
        ::close(fd);
        return nullptr;
    }
    nSize = static_cast<std::uint64_t>(st.st_size);
    return fp;
}

std::size_t CFileSource::Read(void* p, std::size_t n)
{
    if (m_bFailed || m_nRemaining == 0) return 0;
    const std::size_t nWant = static_cast<std::size_t>(std::min<std::uint64_t>(n, m_nRemaining));
    const std::size_t nGot = std::fread(p, 1, nWant, m_fp);
    m_nRemaining -= nGot;
    if (nGot < nWant) {
        // The file ended before its size, or could not be read.
        m_bFailed = true;
        errno = EIO;
    }
    return nGot;
}

bool ReadFileBytes(const fs::path& path, std::string& bytes)
{
    std::uint64_t nSize = 0;
    CFilePtr fp = OpenFileForReading(path, nSize);
    return fp && ReadFileBytes(fp.get(), nSize, bytes);
}

bool ReadFileBytes(std::FILE* fp, std::uint64_t nSize, std::string& bytes)
{
    bytes.resize(static_cast<std::size_t>(nSize));
    if (std::fread(bytes.data(), 1, bytes.size(), fp) != bytes.size()) {
        errno = EIO;
        return false;
    }
    return true;
}

CFileWriteResult WriteFilesAtomically(const std::vector<CFileWrite>& files)
{
    std::vector<CTempFile> temps;
    auto removeTemps = [&temps](std::size_t nFrom) {
        for (std::size_t i = nFrom; i < temps.size(); ++i) ::unlink(temps[i].m_strPath.c_str());
    };
    for (const CFileWrite& file : files) {
        CTempFile temp;
        CFileWriteResult result = WriteTemp(file.m_target, file.m_bytes, file.m_access, temp);
        if (!result) {
            removeTemps(0);
            return result;
        }
        temps.push_back(std::move(temp));
    }
    for (std::size_t i = 0; i < temps.size(); ++i) {
        const CTempFile& temp = temps[i];
        if (g_faults.m_bFailRename || std::rename(temp.m_strPath.c_str(), temp.m_target.c_str()) != 0) {
            CFileWriteResult result;
            result.m_nErrno = g_faults.m_bFailRename ? EIO : errno;
            result.m_failed = files[i].m_target;
            removeTemps(i);
            return result;
        }
    }
    for (const CTempFile& temp : temps) {
        SyncDirectory(temp.m_target.parent_path());
        RemoveInterruptedWrites(temp.m_target);
    }
    return {};
}

CFileWriteResult WriteFileAtomically(const fs::path& target, std::string_view bytes, EFileAccess access)
{
    return WriteFilesAtomically({{target, bytes, access}});
}

bool WriteFileBytes(const fs::path& path, std::string_view bytes)
{
    return static_cast<bool>(WriteFileAtomically(path, bytes));
}
