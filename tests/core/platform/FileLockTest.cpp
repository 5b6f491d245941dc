// Locks on files: two holders exclude each other as the modes say, within
// one program as between programs; a program that is gone holds nothing;
// the file goes with its last holder.

#include "platform/FileLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

using FileLock = DocTest;

TEST_F(FileLock, HoldersExcludeEachOtherAsTheirModesSay)
{
    const fs::path path = m_root / "a.lock";
    const struct {
        ELockMode first;
        ELockMode second;
        bool bBoth;
    } cases[] = {
        {ELockMode::kExclusive, ELockMode::kExclusive, false},
        {ELockMode::kExclusive, ELockMode::kShared, false},
        {ELockMode::kShared, ELockMode::kExclusive, false},
        {ELockMode::kShared, ELockMode::kShared, true},
    };
    for (const auto& c : cases) {
        CFileLock first(path, c.first);
        ASSERT_TRUE(first.IsHeld());
        CFileLock second(path, c.second);
        EXPECT_EQ(second.IsHeld(), c.bBoth);
    }
    CFileLock shared(path, ELockMode::kShared);
    CFileLock other(path, ELockMode::kShared);
    EXPECT_FALSE(shared.Change(ELockMode::kExclusive)) << "another shares it";
    other = CFileLock();
    EXPECT_TRUE(shared.Change(ELockMode::kExclusive));
    EXPECT_FALSE(CFileLock(path, ELockMode::kShared).IsHeld());
}

TEST_F(FileLock, AProgramThatIsGoneHoldsNothing)
{
    const fs::path path = m_root / "gone.lock";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed while it holds the lock: it never lets go by itself.
        CFileLock held(path, ELockMode::kExclusive);
        ::_exit(held.IsHeld() ? 0 : 1);
    }
    int nStatus = 0;
    ASSERT_EQ(::waitpid(child, &nStatus, 0), child);
    ASSERT_EQ(WEXITSTATUS(nStatus), 0);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(CFileLock(path, ELockMode::kExclusive).IsHeld());
}

TEST_F(FileLock, TheFileGoesWithItsLastHolderAndFreeOnesAreRemoved)
{
    const fs::path path = m_root / "shared.lock";
    CFileLock one(path, ELockMode::kShared);
    CFileLock two(path, ELockMode::kShared);
    one.ReleaseAndRemove();
    EXPECT_TRUE(fs::exists(path)) << "two still holds it";
    two.ReleaseAndRemove();
    EXPECT_FALSE(fs::exists(path));

    CFileLock unique = CFileLock::MakeUnique(m_root, "run-", ".lock");
    ASSERT_TRUE(unique.IsHeld());
    EXPECT_EQ(unique.GetPath().parent_path(), m_root);
    EXPECT_TRUE(unique.GetPath().filename().string().starts_with("run-"));
    EXPECT_FALSE(CFileLock(unique.GetPath(), ELockMode::kShared).IsHeld());

    for (const char* name : {"free.lock", "kept.lock", "note.txt"}) WriteBytes(m_root / name, "");
    RemoveFreeLocks(m_root, [](const fs::path& lock) { return lock.filename() == "kept.lock"; });
    EXPECT_FALSE(fs::exists(m_root / "free.lock"));
    EXPECT_TRUE(fs::exists(m_root / "kept.lock"));
    EXPECT_TRUE(fs::exists(m_root / "note.txt"));
    EXPECT_TRUE(fs::exists(unique.GetPath())) << "held";
}

}  // namespace
