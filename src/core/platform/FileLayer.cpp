#include "platform/FileLayer.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Archive.h"

namespace {

// Permissions of the new file: those of the file it replaces, or what a
// newly created file gets.
mode_t TargetMode(const std::filesystem::path& target)
{
    struct stat st;
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Makes the rename itself durable; a failure here loses nothing.
void SyncDirectory(const std::filesystem::path& dir)
{
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

CFilePtr OpenFileForReading(const std::filesystem::path& path, std::uint64_t& nSize)
{
    CFilePtr fp(std::fopen(path.c_str(), "rb"));
    if (!fp) return nullptr;
    struct stat st {};
    if (fstat(fileno(fp.get()), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    nSize = static_cast<std::uint64_t>(st.st_size);
    return fp;
}

bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes)
{
    std::uint64_t nSize = 0;
    CFilePtr fp = OpenFileForReading(path, nSize);
    if (!fp) return false;
    bytes.resize(nSize);
    return std::fread(bytes.data(), 1, bytes.size(), fp.get()) == bytes.size();
}

CFileWriteResult WriteFileAtomically(const std::filesystem::path& targetIn,
                                     const std::function<void(CArchive&)>& write)
{
    std::error_code ec;
    std::filesystem::path target = targetIn;
    if (std::filesystem::is_symlink(target, ec)) {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    // A file that may not be written may not be replaced either.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return {errno, true};

    std::string strTemp = target.native() + ".tmp-XXXXXX";
    int fd = ::mkstemp(strTemp.data());
    if (fd < 0) return {errno, true};
    ::fchmod(fd, TargetMode(target));
    std::FILE* fp = ::fdopen(fd, "wb");
    if (!fp) {
        int nErr = errno;
        ::close(fd);
        ::unlink(strTemp.c_str());
        return {nErr, true};
    }

    int nErr = 0;
    try {
        CArchive ar(fp);
        write(ar);
        ar.Flush();
    } catch (const CArchiveException& e) {
        if (e.m_cause != CArchiveException::writeFault) {
            std::fclose(fp);
            ::unlink(strTemp.c_str());
            throw;
        }
        nErr = errno ? errno : EIO;
    } catch (...) {
        std::fclose(fp);
        ::unlink(strTemp.c_str());
        throw;
    }
    if (!nErr && std::fflush(fp) != 0) nErr = errno;
    if (!nErr && ::fsync(::fileno(fp)) != 0) nErr = errno;
    if (std::fclose(fp) != 0 && !nErr) nErr = errno;
    if (!nErr && std::rename(strTemp.c_str(), target.c_str()) != 0) nErr = errno;
    if (nErr) {
        ::unlink(strTemp.c_str());
        return {nErr, false};
    }
    SyncDirectory(target.parent_path());
    return {};
}

bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes)
{
    return static_cast<bool>(WriteFileAtomically(path, [&](CArchive& ar) { ar.WriteRaw(bytes); }));
}
