/*
 * Turns what stat or fstat reports into a stamp, through one shared conversion, so that a path and
 * an open file give comparable stamps.
 */
#include "core/platform/FileStamp.h"

#include <sys/stat.h>

namespace {

CFileStamp FromStat(const struct stat& st)
{
    CFileStamp stamp;
    if (!S_ISREG(st.st_mode)) return stamp;
    stamp.m_bExists = true;
    stamp.m_nDevice = static_cast<std::uint64_t>(st.st_dev);
    stamp.m_nInode = static_cast<std::uint64_t>(st.st_ino);
    stamp.m_nSize = static_cast<std::uint64_t>(st.st_size);
    // Seconds and nanoseconds joined in one count: 2 s and 5 ns give 2000000005.
    stamp.m_nModifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace

CFileStamp StampOfFile(const std::filesystem::path& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return FromStat(st);
}

CFileStamp StampOfFile(std::FILE* fp)
{
    struct stat st {};
    if (!fp || ::fstat(fileno(fp), &st) != 0) return {};
    return FromStat(st);
}
