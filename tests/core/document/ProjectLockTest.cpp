// The lock of the open project: a program that has a project file open is
// seen by another about to open it, under any name of the file; a program
// that closed it or is gone is not.

#include "core/document/ProjectLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

class ProjectLock : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        fs::create_directories(Folder());
        WriteBytes(m_docDir / "p.zlv", "project");
        fs::create_symlink(m_docDir / "p.zlv", m_docDir / "link.zlv");
        fs::create_directories(m_docDir / "sub");
    }
    fs::path Folder() const { return m_root / "recovery"; }
    fs::path Project() const { return m_docDir / "p.zlv"; }
};

TEST_F(ProjectLock, AnotherProgramsOpenProjectIsSeenUnderAnyOfItsNames)
{
    CProjectLock mine(Folder());
    CProjectLock other(Folder());
    EXPECT_FALSE(mine.IsOpenElsewhere(Project())) << "nobody has it open";
    other.Hold(Project());
    for (const fs::path& name : {Project(), m_docDir / "link.zlv", m_docDir / "sub" / ".." / "p.zlv"})
        EXPECT_TRUE(mine.IsOpenElsewhere(name)) << name;
    EXPECT_FALSE(mine.IsOpenElsewhere(m_docDir / "q.zlv"));
    EXPECT_FALSE(other.IsOpenElsewhere(Project())) << "its own project";

    // Both open it (the user said はい); each sees the other.
    mine.Hold(Project());
    EXPECT_TRUE(mine.IsOpenElsewhere(Project()));
    EXPECT_TRUE(other.IsOpenElsewhere(Project()));
    other.Hold({});  // a new project
    EXPECT_FALSE(mine.IsOpenElsewhere(Project()));
    mine.Hold(m_docDir / "q.zlv");
    EXPECT_FALSE(other.IsOpenElsewhere(Project()));
    EXPECT_TRUE(other.IsOpenElsewhere(m_docDir / "q.zlv"));
}

TEST_F(ProjectLock, AProgramThatIsGoneOrClosedLeavesNothingThatCounts)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Killed with the project open: its lock file stays behind.
        CProjectLock killed(Folder());
        killed.Hold(Project());
        ::_exit(0);
    }
    int nStatus = 0;
    ASSERT_EQ(::waitpid(child, &nStatus, 0), child);
    EXPECT_FALSE(fs::is_empty(Folder())) << "the lock file of the killed program";
    CProjectLock mine(Folder());
    EXPECT_FALSE(mine.IsOpenElsewhere(Project()));

    {
        CProjectLock closed(Folder());
        closed.Hold(Project());
    }
    EXPECT_FALSE(mine.IsOpenElsewhere(Project()));
    mine.Hold(Project());
    mine.Hold({});
    EXPECT_TRUE(fs::is_empty(Folder())) << "every lock file gone: the killed program's too";
}

}  // namespace
