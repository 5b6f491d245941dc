#pragma once
// The one layer every file of the program is read and written through.
// Reading opens regular files only, and never waits on a pipe or a device.
// Writing never destroys the previous file: the bytes go to a temporary file
// beside the target, which replaces the target only when all of it was
// written and synced to the disk. Only a regular file, or a link leading to
// one (the link stays, the file it names is replaced), is ever replaced.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


// What a file operation came to, in one form for every operation of the
// layer: done, or the cause (errno's code) with the file it failed on and,
// where the cause tells the user something, the program's message naming
// the file.
struct CFileResult {
    int m_nErrno = 0;              // 0: done
    bool m_bNotOpened = false;     // the file could not even be opened or created (or may not be replaced)
    std::filesystem::path m_path;  // the file that failed
    // Of a file not opened: "F が見つかりませんでした。" (missing),
    // "F へのｱｸｾｽは拒否されました。" (not allowed), or the message of no
    // memory; empty for any other cause.
    std::string m_strMessage;

    explicit operator bool() const { return m_nErrno == 0; }
    // The message for the user: the one above, else general.
    std::string Message(std::string_view general) const
    {
        return m_strMessage.empty() ? std::string(general) : m_strMessage;
    }
};

struct CFileCloser {
    void operator()(std::FILE* fp) const { std::fclose(fp); }
};
using CFilePtr = std::unique_ptr<std::FILE, CFileCloser>;

// A regular file opened for reading, with its size; or, when it could not be
// opened (missing, unreadable, or no regular file: a folder, a pipe, a
// device, which give EINVAL), why not.
struct CInputFile {
    CFilePtr m_fp;
    std::uint64_t m_nSize = 0;
    CFileResult m_result;

    explicit operator bool() const { return static_cast<bool>(m_fp); }
};
CInputFile OpenFileForReading(const std::filesystem::path& path);

// The whole of a file opened by OpenFileForReading, mapped into memory
// read-only for as long as this object lives, so that a reader parses it in
// place; a file that cannot be mapped is read in whole instead.
class CFileBytes {
public:
    CFileBytes() = default;
    CFileBytes(const CFileBytes&) = delete;
    CFileBytes& operator=(const CFileBytes&) = delete;
    ~CFileBytes();

    // Maps (or reads) the file; on failure (EIO: it ended before its size)
    // View() is empty. std::bad_alloc passes through.
    CFileResult Open(const CInputFile& file);
    std::string_view View() const { return m_view; }
    // The bytes of View() before p will not be read again: a mapped file
    // gives their memory back (reading them again would read the file).
    void ReleaseBefore(const char* p);

private:
    void* m_pMap = nullptr;       // the mapping, if the file is mapped
    std::size_t m_nReleased = 0;  // the bytes at its start given back
    std::string m_read;           // the bytes, if it was read instead
    std::string_view m_view;
};

// The whole of a regular file, or why it cannot be opened or read.
// std::bad_alloc passes through.
CFileResult ReadFileBytes(const std::filesystem::path& path, std::string& bytes);
// The same for a file opened by OpenFileForReading.
CFileResult ReadFileBytes(const CInputFile& file, std::string& bytes);

// Who may read a file written: as before (the permissions of the file it
// replaces, or those the umask gives a new one), or its owner only (0600,
// whatever the file it replaces allowed).
enum class EFileAccess { kAsBefore, kOwnerOnly };

// Writes the bytes into "<target>.tmp-XXXXXX", then renames it over the
// target (a link is followed to the file it names; the file's permissions
// are as access says). A target that exists and is no regular file, or a link that
// leads to none, is refused (EINVAL) and left alone. On failure the
// temporary file is removed and the target is as it was; on success the
// temporary files that earlier, interrupted writes of the target left are
// removed too.
CFileResult WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                EFileAccess access = EFileAccess::kAsBefore);

// What writes a file too large to hold in memory: given the open temporary
// file, it writes the whole of it and says whether it could (errno then
// says why, or 0 for an input/output error).
using FileWriter = std::function<bool(int nFd)>;

// The same as above with the file written by write.
CFileResult WriteFileAtomically(const std::filesystem::path& target, const FileWriter& write,
                                EFileAccess access = EFileAccess::kAsBefore);

// A file to write and its contents: the bytes, or what writes them.
struct CFileWrite {
    std::filesystem::path m_target;
    std::string_view m_bytes;  // kept alive by the caller
    EFileAccess m_access = EFileAccess::kAsBefore;
    FileWriter m_write = {};  // when set, writes the file instead of m_bytes
};

// Writes every file or none: all temporary files first, then all renames.
// On failure no target has changed (unless a rename itself fails after
// earlier ones, which only a failing disk does); the result names the file.
CFileResult WriteFilesAtomically(const std::vector<CFileWrite>& files);

// Writes the bytes as the file relative (folder names and a file name, no
// "..") below folder, without following any link below folder: each folder
// on the way must be a real folder, made when missing, and the file a
// regular file or missing; it is replaced atomically and gets the
// permissions perms. When it could not be written (ELOOP, ENOTDIR or EINVAL
// for a part that is something else) the file, if any, is as it was, though
// folders made on the way stay.
CFileResult WriteFileBelow(const std::filesystem::path& folder, const std::filesystem::path& relative,
                           std::string_view bytes, std::filesystem::perms perms);

// Removes the temporary files ("<target>.tmp-XXXXXX") that interrupted writes
// of target left; a successful write does this by itself.
void RemoveInterruptedWrites(const std::filesystem::path& target);

// Faults that tests switch on: each write of a file then fails as a full or
// broken disk would. Process-wide; the default is none.
struct CFileFaults {
    std::optional<std::uint64_t> m_nFailAfterBytes;  // a file's write fails past this many bytes
    bool m_bFailFlush = false;                       // syncing the file fails
    bool m_bFailRename = false;                      // the rename over the target fails

    static CFileFaults AfterBytes(std::uint64_t n) { return {n, false, false}; }
    static CFileFaults OnFlush() { return {std::nullopt, true, false}; }
    static CFileFaults OnRename() { return {std::nullopt, false, true}; }
};

// The faults in force for as long as the scope lives; the faults before it
// come back at its end, whatever way the scope is left.
class CFileFaultScope {
public:
    explicit CFileFaultScope(const CFileFaults& faults);
    ~CFileFaultScope();
    CFileFaultScope(const CFileFaultScope&) = delete;
    CFileFaultScope& operator=(const CFileFaultScope&) = delete;

private:
    CFileFaults m_before;
};
