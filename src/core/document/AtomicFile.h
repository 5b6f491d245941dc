#pragma once
// Writing a file so that a failure never destroys the previous one: the
// bytes go to a temporary file beside the target, which replaces the target
// only when all of it was written and synced to the disk.

#include <filesystem>
#include <functional>

class CArchive;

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
