/*
 * Finds and holds lock files whose names begin with a digest of the project's path. One project
 * can have several such files, so the check walks the folder and tries to lock each match.
 */
#include "core/document/ProjectLock.h"

#include <cstdint>
#include <cstdio>

namespace fs = std::filesystem;

namespace {

const char kLockExtension[] = ".lock";

}  // namespace

std::string CProjectLock::LockPrefix(const fs::path& project)
{
    std::error_code ec;
    fs::path full = fs::weakly_canonical(fs::absolute(project, ec), ec);
    // A path that cannot be resolved is digested as given, so two spellings of it may then get
    // different prefixes.
    if (ec) full = project;
    // FNV-1a: the same digest in every program.
    std::uint64_t nDigest = 0xcbf29ce484222325ull;
    for (unsigned char c : full.native()) nDigest = (nDigest ^ c) * 0x100000001b3ull;
    char name[32];
    std::snprintf(name, sizeof name, "open-%016llx-", static_cast<unsigned long long>(nDigest));
    return name;
}

bool CProjectLock::IsOpenElsewhere(const fs::path& project) const
{
    const std::string prefix = LockPrefix(project);
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder, ec)) {
        const fs::path& path = entry.path();
        const std::string name = path.filename().native();
        // The lock held here is skipped, or this object's own project would count as open
        // elsewhere.
        if (!name.starts_with(prefix) || !name.ends_with(kLockExtension) || path == m_held.GetPath()) continue;
        CFileLock probe(path);
        if (!probe.IsHeld()) return true;
        probe.ReleaseAndRemove();  // left by a program that is gone
    }
    return false;
}

void CProjectLock::Hold(const fs::path& project)
{
    const std::string prefix = project.empty() ? std::string() : LockPrefix(project);
    // The same project keeps its lock, with no moment in which another program would find none.
    if (m_held.IsHeld() && prefix == m_strHeldPrefix) return;
    m_held.ReleaseAndRemove();
    m_strHeldPrefix = prefix;
    if (!prefix.empty()) m_held = CFileLock::MakeUnique(m_folder, prefix, kLockExtension);
}
