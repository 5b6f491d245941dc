#include "core/platform/FileLayer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <string>
#include <utility>

#include "core/platform/FormatResult.h"

namespace fs = std::filesystem;

namespace {

CFileFaults g_faults;

// A failure of the file at path for the cause nErrno (EIO when errno gave
// none); a file not opened carries the message its cause has.
CFileResult Failure(const fs::path& path, int nErrno, bool bNotOpened)
{
    CFileResult result;
    result.m_nErrno = nErrno ? nErrno : EIO;
    result.m_bNotOpened = bNotOpened;
    result.m_path = path;
    if (!bNotOpened) return result;
    switch (result.m_nErrno) {
    case ENOENT:
    case ENOTDIR: result.m_strMessage = path.string() + " が見つかりませんでした。"; break;
    case EACCES:
    case EPERM:
    case EROFS: result.m_strMessage = path.string() + " へのｱｸｾｽは拒否されました。"; break;
    case ENOMEM: result.m_strMessage = kNoMemoryMessage; break;
    default: break;
    }
    return result;
}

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
CFileResult WriteTemp(const CFileWrite& file, CTempFile& temp)
{
    const fs::path& target = file.m_target;
    if (int nErr = ResolveTarget(target, temp.m_target)) return Failure(target, nErr, true);
    temp.m_strPath = temp.m_target.native() + std::string(kTempMark) + std::string(kTempSuffix, 'X');
    int fd = ::mkstemp(temp.m_strPath.data());
    if (fd < 0) return Failure(target, errno, true);
    ::fchmod(fd, file.m_access == EFileAccess::kOwnerOnly ? S_IRUSR | S_IWUSR : TargetMode(temp.m_target));
    int nErr = 0;
    errno = 0;
    if (!(file.m_write ? file.m_write(fd) : WriteAll(fd, file.m_bytes))) nErr = errno ? errno : EIO;
    if (!nErr && (g_faults.m_bFailFlush || ::fsync(fd) != 0)) nErr = g_faults.m_bFailFlush ? EIO : errno;
    if (::close(fd) != 0 && !nErr) nErr = errno;
    if (!nErr) return {};
    ::unlink(temp.m_strPath.c_str());
    return Failure(target, nErr, false);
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

CFileResult WriteFileBelow(const fs::path& folder, const fs::path& relative, std::string_view bytes, fs::perms perms)
{
    const fs::path target = folder / relative;
    CFolderFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) return Failure(target, errno, true);
    for (const fs::path& part : relative.parent_path()) {
        dir = dir.Enter(part.c_str());
        if (dir.Get() < 0) return Failure(target, errno, true);
    }
    const std::string name = relative.filename().native();
    struct stat st {};
    if (::fstatat(dir.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return Failure(target, S_ISLNK(st.st_mode) ? ELOOP : EINVAL, true);
    std::string temp;
    const int nFd = CreateTempAt(dir.Get(), name, temp);
    if (nFd < 0) return Failure(target, errno, true);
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
        return Failure(target, nErr, false);
    }
    ::fsync(dir.Get());
    return {};
}

void RemoveInterruptedWrites(const fs::path& target)
{
    const std::string prefix = target.filename().native() + std::string(kTempMark);
    std::error_code ec;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(target.parent_path().empty() ? "." : target.parent_path(), ec)) {
        const std::string name = entry.path().filename().native();
        if (name.size() == prefix.size() + kTempSuffix && name.starts_with(prefix) && entry.is_regular_file(ec) &&
            !entry.is_symlink(ec))
            ::unlink(entry.path().c_str());
    }
}

CFileFaultScope::CFileFaultScope(const CFileFaults& faults) : m_before(g_faults) { g_faults = faults; }

CFileFaultScope::~CFileFaultScope() { g_faults = m_before; }

CInputFile OpenFileForReading(const fs::path& path)
{
    CInputFile file;
    file.m_result.m_path = path;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        file.m_result = Failure(path, errno, true);
        return file;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        file.m_result = Failure(path, EINVAL, true);
        return file;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    file.m_fp.reset(::fdopen(fd, "rb"));
    if (!file.m_fp) {
        file.m_result = Failure(path, errno, true);
        ::close(fd);
        return file;
    }
    file.m_nSize = static_cast<std::uint64_t>(st.st_size);
    return file;
}

CFileBytes::~CFileBytes()
{
    if (m_pMap) ::munmap(m_pMap, m_view.size());
}

void CFileBytes::ReleaseBefore(const char* p)
{
    if (!m_pMap) return;
    static const std::size_t nPageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t nUpTo = static_cast<std::size_t>(p - m_view.data()) / nPageSize * nPageSize;
    if (nUpTo <= m_nReleased) return;
    ::madvise(static_cast<char*>(m_pMap) + m_nReleased, nUpTo - m_nReleased, MADV_DONTNEED);
    m_nReleased = nUpTo;
}

CFileResult CFileBytes::Open(const CInputFile& file)
{
    const std::size_t nSize = static_cast<std::size_t>(file.m_nSize);
    if (nSize == 0) return {};
    // A file that has shrunk since it was opened would fault past its end.
    struct stat st {};
    const int fd = ::fileno(file.m_fp.get());
    if (::fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) < file.m_nSize)
        return Failure(file.m_result.m_path, EIO, false);
    void* pMap = ::mmap(nullptr, nSize, PROT_READ, MAP_PRIVATE, fd, 0);
    if (pMap != MAP_FAILED) {
        // Read ahead of the reader.
        ::madvise(pMap, nSize, MADV_SEQUENTIAL);
        m_pMap = pMap;
        m_view = std::string_view(static_cast<const char*>(pMap), nSize);
        return {};
    }
    // Too little address space is no memory; a file system that maps no files is read.
    if (errno == ENOMEM) throw std::bad_alloc();
    CFileResult result = ReadFileBytes(file, m_read);
    if (result) m_view = m_read;
    return result;
}

CFileResult ReadFileBytes(const fs::path& path, std::string& bytes)
{
    const CInputFile file = OpenFileForReading(path);
    return file ? ReadFileBytes(file, bytes) : file.m_result;
}

CFileResult ReadFileBytes(const CInputFile& file, std::string& bytes)
{
    bytes.resize(static_cast<std::size_t>(file.m_nSize));
    if (std::fread(bytes.data(), 1, bytes.size(), file.m_fp.get()) != bytes.size())
        return Failure(file.m_result.m_path, EIO, false);
    return {};
}

CFileResult WriteFilesAtomically(const std::vector<CFileWrite>& files)
{
    std::vector<CTempFile> temps;
    auto removeTemps = [&temps](std::size_t nFrom) {
        for (std::size_t i = nFrom; i < temps.size(); ++i) ::unlink(temps[i].m_strPath.c_str());
    };
    for (const CFileWrite& file : files) {
        CTempFile temp;
        CFileResult result = WriteTemp(file, temp);
        if (!result) {
            removeTemps(0);
            return result;
        }
        temps.push_back(std::move(temp));
    }
    for (std::size_t i = 0; i < temps.size(); ++i) {
        const CTempFile& temp = temps[i];
        if (g_faults.m_bFailRename || std::rename(temp.m_strPath.c_str(), temp.m_target.c_str()) != 0) {
            const int nErr = g_faults.m_bFailRename ? EIO : errno;
            removeTemps(i);
            return Failure(files[i].m_target, nErr, false);
        }
    }
    for (const CTempFile& temp : temps) {
        SyncDirectory(temp.m_target.parent_path());
        RemoveInterruptedWrites(temp.m_target);
    }
    return {};
}

CFileResult WriteFileAtomically(const fs::path& target, std::string_view bytes, EFileAccess access)
{
    return WriteFilesAtomically({{target, bytes, access}});
}

CFileResult WriteFileAtomically(const fs::path& target, const FileWriter& write, EFileAccess access)
{
    return WriteFilesAtomically({{target, {}, access, write}});
}
