// The recovery files of autosave: one per run, offered only when their run
// is gone, claimed by one run at a time, and the project read back whole.

#include "document/Recovery.h"

#include <gtest/gtest.h>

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
