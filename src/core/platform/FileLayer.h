#pragma once
// The one layer every file of the program is read and written through.
// Reading opens regular files only. Writing never destroys the previous
// file: the bytes go to a temporary file beside the target, which replaces
// the target only when all of it was written and synced to the disk.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class CArchive;

struct CFileCloser {
    void operator()(std::FILE* fp) const { std::fclose(fp); }
};
using CFilePtr = std::unique_ptr<std::FILE, CFileCloser>;

// Opens a regular file for reading and gives its size; none when it cannot
// be opened (missing, unreadable, a directory).
CFilePtr OpenFileForReading(const std::filesystem::path& path, std::uint64_t& nSize);
// The whole of a regular file; false when it cannot be opened or read.
bool ReadFileBytes(const std::filesystem::path& path, std::string& bytes);

struct CFileWriteResult {
    int m_nErrno = 0;             // 0: written
    bool m_bCreateFailed = false; // the file could not even be created

    explicit operator bool() const { return m_nErrno == 0; }
};

// Stores through write into "<target>.tmp-XXXXXX", then renames it over the
// target (a link is followed to the file it names; the file keeps its
// permissions). A failure of the disk is returned; any other exception of
// write passes through. Either way the temporary file is removed and the
// target is as it was.
CFileWriteResult WriteFileAtomically(const std::filesystem::path& target,
                                     const std::function<void(CArchive&)>& write);

// Replaces the file's contents by the bytes (written atomically: a failed
// write leaves the previous file as it was). False on failure.
bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);
