/*
 * Keeps autosaved projects on disk under a lock for each run, and finds those left by runs that
 * ended without cleaning up. The constructor takes the lock first and derives this run's file name
 * from it; the writing and removing of that file depend on the lock being held. ClaimLeftovers
 * tries the lock beside each other recovery file and keeps the locks it gets in m_claims, where
 * Discard later looks the file up.
 */
#include "core/document/Recovery.h"

#include <unistd.h>

#include <algorithm>

#include "core/document/ZilvanDoc.h"
#include "core/platform/Archive.h"
#include "core/platform/FileLayer.h"

namespace fs = std::filesystem;

namespace {

const char kRecoveryTag[] = "Zilvan recovery 1";
const char kLockExtension[] = ".lock";
const char kFileExtension[] = ".zlv";

fs::path LockOf(const fs::path& file) { return fs::path(file).replace_extension(kLockExtension); }

}  // namespace

// The layout is the tag, a 32-bit byte count, the raw path bytes and then the document, which
// needs no count because it runs to the end.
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
        // A count larger than what remains must stop here: the first substr below would cut it
        // short silently, and the second would throw out_of_range.
        if (nPath > ar.BytesLeft()) throw CArchiveException(CArchiveException::endOfFile, "予期しないﾌｧｲﾙ形式です。");
        // The archive tells only what is left, so the position is worked out from it: with 100
        // bytes in all and 78 left, the path starts at 22, and a path of 10 bytes puts the
        // document at 32.
        const std::size_t nStart = bytes.size() - static_cast<std::size_t>(ar.BytesLeft());
        original = std::string(bytes.substr(nStart, nPath));
        documentBytes = bytes.substr(nStart + nPath);
    });
}

CRecoveryFolder::CRecoveryFolder(fs::path folder) : m_folder(std::move(folder))
{
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    // The projects in it are the user's, whatever the folder allowed before.
    fs::permissions(m_folder, fs::perms::owner_all, ec);
    m_ownLock = CFileLock::MakeUnique(m_folder, "run-", kLockExtension);
    // Without the lock m_own stays empty, and Write and Remove do nothing.
    if (!IsUsable()) return;
    m_own = fs::path(m_ownLock.GetPath()).replace_extension(kFileExtension);
    // The locks of programs that are gone; a recovery file keeps its own.
    RemoveFreeLocks(m_folder, [](const fs::path& lock) {
        std::error_code ec;
        return fs::exists(fs::path(lock).replace_extension(kFileExtension), ec);
    });
}

CRecoveryFolder::~CRecoveryFolder()
{
    m_claims.clear();
    if (!IsUsable()) return;
    // The file goes while the lock is still held; in the other order another run could claim it in
    // between.
    Remove();
    m_ownLock.ReleaseAndRemove();
}

bool CRecoveryFolder::Write(const CZilvanDoc& doc)
{
    if (!IsUsable()) return false;
    std::string bytes;
    if (!doc.DocumentBytes(bytes)) return false;
    return static_cast<bool>(
        WriteFileAtomically(m_own, RecoveryFileBytes(doc.GetPathName(), bytes), EFileAccess::kOwnerOnly));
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
        // Files claimed by an earlier call are passed over, so a second call returns only new
        // ones.
        if (std::any_of(m_claims.begin(), m_claims.end(), [&](const CClaim& c) { return c.m_file == file; })) continue;
        // A run still going holds its lock; a lock that cannot be had is taken.
        CFileLock lock(LockOf(file));
        if (!lock.IsHeld()) continue;
        m_claims.push_back({file, std::move(lock)});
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
    if (it == m_claims.end()) return;
    ::unlink(leftover.c_str());
    RemoveInterruptedWrites(leftover);
    // The lock goes last, so that no other run can claim the file while it is being removed.
    it->m_lock.ReleaseAndRemove();
    m_claims.erase(it);
}
