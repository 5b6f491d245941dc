// The recovery files of autosave: one per run, offered only when their run
// is gone, claimed by one run at a time, and the project read back whole.

#include "core/document/Recovery.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>

#include "support/DocTestSupport.h"

namespace fs = std::filesystem;

namespace {

class Recovery : public DocTest {
protected:
    fs::path Folder() const { return m_root / "recovery"; }

    // What a run that was killed leaves: its recovery file and its lock file,
    // which nobody holds any more.
    fs::path LeaveFileOfADeadRun(const std::string& name, const CZilvanDoc& doc)
    {
        std::string bytes;
        EXPECT_TRUE(doc.DocumentBytes(bytes));
        fs::create_directories(Folder());
        WriteBytes(Folder() / (name + ".zlv"), RecoveryFileBytes(doc.GetPathName(), bytes));
        WriteBytes(Folder() / (name + ".lock"), "");
        return Folder() / (name + ".zlv");
    }
};

TEST_F(Recovery, EachRunWritesAFileOfItsOwnAndRemovesItAtACleanEnd)
{
    CZilvanDoc& doc = StartNew();
    doc.GetCurrentPage()->m_strMark = "W1";
    fs::path first, second;
    {
        CRecoveryFolder one(Folder());
        CRecoveryFolder two(Folder());
        ASSERT_TRUE(one.IsUsable() && two.IsUsable());
        first = one.OwnFile();
        second = two.OwnFile();
        EXPECT_NE(first, second);
        ASSERT_TRUE(one.Write(doc));
        ASSERT_TRUE(two.Write(doc));
        // Both runs are going: neither file is offered to a third.
        CRecoveryFolder three(Folder());
        EXPECT_TRUE(three.ClaimLeftovers().empty());
        one.Remove();
        EXPECT_FALSE(fs::exists(first));
    }
    EXPECT_TRUE(fs::is_empty(Folder()));
}

TEST_F(Recovery, FileOfARunThatIsGoneIsOfferedOnceAndReadsBackWhole)
{
    CZilvanDoc& doc = StartNew();
    doc.GetCurrentPage()->m_strMark = "回復";
    ASSERT_TRUE(doc.OnSaveDocument(m_docDir / "p.zlv"));
    doc.GetCurrentPage()->m_dQs = 42;
    const fs::path left = LeaveFileOfADeadRun("run-dead01", doc);

    CRecoveryFolder taker(Folder());
    CRecoveryFolder other(Folder());
    ASSERT_EQ(taker.ClaimLeftovers(), std::vector<fs::path>{left});
    EXPECT_TRUE(other.ClaimLeftovers().empty()) << "claimed by the first run that found it";

    fs::path original;
    std::string_view document;
    const std::string bytes = ReadBytes(left);
    ASSERT_TRUE(ReadRecoveryFile(bytes, original, document));
    EXPECT_EQ(original, m_docDir / "p.zlv");
    ASSERT_TRUE(doc.OpenDocumentBytes(document, original, true));
    EXPECT_EQ(doc.GetCurrentPage()->m_strMark, "回復");
    EXPECT_EQ(doc.GetCurrentPage()->m_dQs, 42);
    EXPECT_EQ(doc.GetPathName(), m_docDir / "p.zlv");
    EXPECT_TRUE(doc.IsModified());

    // The dead run was killed in the middle of its next autosave.
    WriteBytes(Folder() / "run-dead01.zlv.tmp-Ab12Cd", "half");
    taker.Discard(left);
    EXPECT_FALSE(fs::exists(left));
    EXPECT_FALSE(fs::exists(Folder() / "run-dead01.zlv.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(Folder() / "run-dead01.lock"));
}

TEST_F(Recovery, FolderAndFilesAreTheUsersAlone)
{
    // A folder that an older program made readable by all.
    fs::create_directories(Folder());
    fs::permissions(Folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const mode_t oldMask = ::umask(022);
    CZilvanDoc& doc = StartNew();
    CRecoveryFolder folder(Folder());
    ASSERT_TRUE(folder.Write(doc));
    EXPECT_EQ(fs::status(Folder()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder.OwnFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // One written before by all readable is the user's alone after the next write.
    fs::permissions(folder.OwnFile(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_TRUE(folder.Write(doc));
    EXPECT_EQ(fs::status(folder.OwnFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ::umask(oldMask);
}

TEST_F(Recovery, LocksOfRunsThatAreGoneAreRemovedAtTheStart)
{
    CZilvanDoc& doc = StartNew();
    CRecoveryFolder running(Folder());
    ASSERT_TRUE(running.Write(doc));
    // Runs killed before they wrote anything, and one that left its project.
    for (const char* name : {"run-dead01.lock", "run-dead02.lock", "open-0123456789abcdef.lock"})
        WriteBytes(Folder() / name, "");
    const fs::path left = LeaveFileOfADeadRun("run-dead03", doc);

    CRecoveryFolder next(Folder());
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected = {"run-dead03.lock", "run-dead03.zlv", running.OwnFile().filename().string(),
                                         fs::path(running.OwnFile()).replace_extension(".lock").filename().string(),
                                         fs::path(next.OwnFile()).replace_extension(".lock").filename().string()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    EXPECT_EQ(next.ClaimLeftovers(), std::vector<fs::path>{left});
}

TEST_F(Recovery, DamagedRecoveryFileIsRefused)
{
    fs::path original;
    std::string_view document;
    const std::string good = RecoveryFileBytes("/a/b.zlv", "doc");
    ASSERT_TRUE(ReadRecoveryFile(good, original, document));
    EXPECT_EQ(document, "doc");
    for (const std::string& bytes : {std::string(), good.substr(0, 20), std::string("\x05Other") + good.substr(18)})
        EXPECT_FALSE(ReadRecoveryFile(bytes, original, document));
}

}  // namespace
