/*
 * Keeps crash-recovery copies of a project apart between concurrent runs by means of flock. The
 * constructor creates and locks a uniquely named lock file, and the recovery file's name is
 * derived from it. Writing wraps the document's bytes with its original path; reading undoes that.
 * At startup, leftovers whose lock can be taken are claimed, and each claim keeps its descriptor
 * open until the file is discarded or the object ends.
 */
#include "document/Recovery.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "document/ZilvanDoc.h"
#include "platform/Archive.h"
#include "platform/FileLayer.h"

namespace fs = std::filesystem;

namespace {

const char kRecoveryTag[] = "Zilvan recovery 1";
const char kLockExtension[] = ".lock";
const char kFileExtension[] = ".zlv";

// Opens and locks a lock file; -1 when it cannot be had (another run holds it).
int LockFile(const fs::path& path, int nFlags)
{
    int fd = ::open(path.c_str(), nFlags | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    // Non-blocking, so a lock held by another run fails at once instead of stalling the start.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::string RecoveryFileBytes(const fs::path& original, std::string_view documentBytes)
{
    CArchive ar;
    ar.WriteString(kRecoveryTag);
    // The path as the system gives it, which need not be a text of any code page.
    ar.WriteDWord(static_cast<std::uint32_t>(original.native().size()));
    ar.WriteRaw(original.native());
    ar.WriteRaw(documentBytes);
    return ar.TakeBytes();
}

CFormatResult ReadRecoveryFile(std::string_view bytes, fs::path& original, std::string_view& documentBytes)
{
    return RunFormat([&] {
        CArchive ar(bytes, ZilvanClasses());
        if (ar.ReadString() != kRecoveryTag) throw CFormatRefused("予期しないﾌｧｲﾙ形式です。");
        const std::uint32_t nPath = ar.ReadDWord();
        // The length comes from the file, so it is checked before it is used to cut the bytes.
        if (nPath > ar.BytesLeft()) throw CArchiveException(CArchiveException::endOfFile, "予期しないﾌｧｲﾙ形式です。");
        // The offset of the path: of 122 bytes with 100 left, it starts at 22, and an 8-byte path
        // puts the document at 30.
        const std::size_t nStart = bytes.size() - static_cast<std::size_t>(ar.BytesLeft());
        original = std::string(bytes.substr(nStart, nPath));
        documentBytes = bytes.substr(nStart + nPath);
    });
}

CRecoveryFolder::CRecoveryFolder(fs::path folder) : m_folder(std::move(folder))
{
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    std::string strLock = (m_folder / "run-XXXXXX").native() + kLockExtension;
    // The suffix length tells mkostemps to fill the X's before ".lock"; "run-a1B2c3.lock" then
    // pairs with "run-a1B2c3.zlv".
    int fd = ::mkostemps(strLock.data(), static_cast<int>(std::char_traits<char>::length(kLockExtension)), O_CLOEXEC);
    if (fd < 0) return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        ::unlink(strLock.c_str());
        return;
    }
    m_nLock = fd;
    m_ownLock = strLock;
    m_own = fs::path(strLock).replace_extension(kFileExtension);
}

CRecoveryFolder::~CRecoveryFolder()
{
    // Closing ends the lock; leftovers not discarded stay on disk for a later run.
    for (const CClaim& claim : m_claims) ::close(claim.m_nLock);
    if (!IsUsable()) return;
    // The lock is released last, so no other run can claim the file while it is being removed.
    Remove();
    ::unlink(m_ownLock.c_str());
    ::close(m_nLock);
}

bool CRecoveryFolder::Write(const CZilvanDoc& doc)
{
    if (!IsUsable()) return false;
    std::string bytes;
    if (!doc.DocumentBytes(bytes)) return false;
    return static_cast<bool>(WriteFileAtomically(m_own, RecoveryFileBytes(doc.GetPathName(), bytes)));
}

void CRecoveryFolder::Remove()
{
    if (IsUsable()) ::unlink(m_own.c_str());
}

std::vector<fs::path> CRecoveryFolder::ClaimLeftovers()
{
    std::vector<std::pair<fs::file_time_type, fs::path>> found;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, ec)) {
        const fs::path& file = entry.path();
        if (file.extension() != kFileExtension || file == m_own || !entry.is_regular_file(ec)) continue;
        // A repeated call returns just the files not claimed before.
        if (std::any_of(m_claims.begin(), m_claims.end(), [&](const CClaim& c) { return c.m_file == file; })) continue;
        // A run still going holds its lock; a lock that cannot be had is taken.
        fs::path lock = fs::path(file).replace_extension(kLockExtension);
        // A leftover without its lock file gets a new one, so that the claim still keeps other
        // runs out.
        int fd = LockFile(lock, fs::exists(lock, ec) ? 0 : O_CREAT);
        if (fd < 0) continue;
        m_claims.push_back({file, fd});
        found.emplace_back(entry.last_write_time(ec), file);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<fs::path> files;
    for (auto& [time, file] : found) files.push_back(std::move(file));
    return files;
}

void CRecoveryFolder::Discard(const fs::path& leftover)
{
    auto it = std::find_if(m_claims.begin(), m_claims.end(), [&](const CClaim& c) { return c.m_file == leftover; });
    // A path this run has not claimed is left alone, since another run may own it.
    if (it == m_claims.end()) return;
    ::unlink(leftover.c_str());
    RemoveInterruptedWrites(leftover);
    ::unlink(fs::path(leftover).replace_extension(kLockExtension).c_str());
    ::close(it->m_nLock);
    m_claims.erase(it);
}
