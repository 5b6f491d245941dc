// Locks on files: two holders exclude each other, within one program as
// between programs; a program that is gone holds nothing; free lock files
// are removed.

#include "core/platform/FileLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

using FileLock = DocTest;

TEST_F(FileLock, HoldersExcludeEachOther)
{
    const fs::path path = m_root / "a.lock";
    CFileLock first(path);
    ASSERT_TRUE(first.IsHeld());
    EXPECT_FALSE(CFileLock(path).IsHeld()) << "within one program as between two";
    first = CFileLock();
    CFileLock again(path);
    EXPECT_TRUE(again.IsHeld());
    again.ReleaseAndRemove();
    EXPECT_FALSE(fs::exists(path));
    // Taken again after its removal, the file is made anew.
    EXPECT_TRUE(CFileLock(path).IsHeld());
}

TEST_F(FileLock, AProgramThatIsGoneHoldsNothing)
{
    const fs::path path = m_root / "gone.lock";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed while it holds the lock: it never lets go by itself.
        CFileLock held(path);
        ::_exit(held.IsHeld() ? 0 : 1);
    }
    int nStatus = 0;
    ASSERT_EQ(::waitpid(child, &nStatus, 0), child);
    ASSERT_EQ(WEXITSTATUS(nStatus), 0);
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(CFileLock(path).IsHeld());
}

TEST_F(FileLock, UniqueLocksAndFreeOnesRemoved)
{
    CFileLock unique = CFileLock::MakeUnique(m_root, "run-", ".lock");
    ASSERT_TRUE(unique.IsHeld());
    EXPECT_EQ(unique.GetPath().parent_path(), m_root);
    EXPECT_TRUE(unique.GetPath().filename().string().starts_with("run-"));
    EXPECT_FALSE(CFileLock(unique.GetPath()).IsHeld());
    EXPECT_NE(CFileLock::MakeUnique(m_root, "run-", ".lock").GetPath(), unique.GetPath());

    for (const char* name : {"free.lock", "kept.lock", "note.txt"}) WriteBytes(m_root / name, "");
    RemoveFreeLocks(m_root, [](const fs::path& lock) { return lock.filename() == "kept.lock"; });
    EXPECT_FALSE(fs::exists(m_root / "free.lock"));
    EXPECT_TRUE(fs::exists(m_root / "kept.lock"));
    EXPECT_TRUE(fs::exists(m_root / "note.txt"));
    EXPECT_TRUE(fs::exists(unique.GetPath())) << "held";
}

}  // namespace
