// The material tables of the document: read at start-up, written when
// changed, at the moments and under the names of the unit system in force.

#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "support/DocTestSupport.h"
#include "support/NamedTables.h"

namespace fs = std::filesystem;

namespace {

using MaterialTables = DocTest;

TEST_F(MaterialTables, StartReadsTheTablesInFileOrder)
{
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc240", "Fc210", "Fc270"});
    // The SI table lies beside the gravity one, so its Fc21 would show up in the list below if the
    // start read the files of both systems.
    PutTable<CConcreteRaw>(m_progDir / "ConcRawSI.tbl", {"Fc21"});
    PutTable<CBarRaw>(m_progDir / "BarRaw.tbl", {"SD345", "SD295"});
    PutTable<CBar>(m_progDir / "BarShape.tbl", {"D16"});
    CZilvanDoc& doc = Start();
    EXPECT_EQ(Names(doc.m_pCnt->m_listConcrete), (std::vector<std::string>{"Fc240", "Fc210", "Fc270"}));
    EXPECT_EQ(Names(doc.m_pCnt->m_listBarRaw), (std::vector<std::string>{"SD345", "SD295"}));
    EXPECT_EQ(Names(doc.m_pCnt->m_listBar), std::vector<std::string>{"D16"}) << "no built-in shapes";
}

TEST_F(MaterialTables, EndWritesOnlyTheChangedTables)
{
    // Only the head of the file is compared. There was no BarShape.tbl to read, so a table
    // starting with D10 can only come from the shapes the program brings itself.
    const std::string kBuiltInShapes =
        Le16(2) + Bytes({0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}) + "CBar" + Bytes({3}) + "D10" + Le16(0) + Le16(11);
    {
        CZilvanDoc& doc = Start();
        g_bBarModified = 1;
        g_bBarRawModified = 1;
        doc.m_pCnt->m_listBarRaw.AddTail(std::make_unique<CBarRaw>());
        // Destroying the document is what writes the flagged tables. The reference doc is dead
        // from here on, so the block ends.
        m_pDoc.reset();
    }
    EXPECT_FALSE(fs::exists(m_progDir / "ConcRaw.tbl"));
    EXPECT_TRUE(fs::exists(m_progDir / "BarRaw.tbl"));
    EXPECT_EQ(ReadBytes(m_progDir / "BarShape.tbl").substr(0, kBuiltInShapes.size()), kBuiltInShapes);
    EXPECT_EQ(g_bBarModified, 0);
    EXPECT_EQ(g_bBarRawModified, 0);

    // Under SI units the SI names are written.
    g_bSIUnit = 1;
    Start();
    g_bConcModified = 1;
    m_pDoc.reset();
    EXPECT_TRUE(fs::exists(m_progDir / "ConcRawSI.tbl"));
    EXPECT_FALSE(fs::exists(m_progDir / "ConcRaw.tbl"));
}

TEST_F(MaterialTables, TableThatCannotBeWrittenKeepsItsFlag)
{
    CZilvanDoc& doc = Start();
    // A directory under the table's name makes the write fail. It is empty, so fs::remove can
    // clear it later and the second save finds the name free.
    fs::create_directories(m_progDir / "ConcRaw.tbl");
    g_bConcModified = 1;
    doc.SaveTables();
    // The flag left at 1 is what makes the next SaveTables try again; cleared here, the change
    // would be lost without a message.
    EXPECT_EQ(g_bConcModified, 1);
    EXPECT_TRUE(m_host.m_arrMessages.empty());
    fs::remove(m_progDir / "ConcRaw.tbl");
    doc.SaveTables();
    EXPECT_EQ(g_bConcModified, 0);
    EXPECT_TRUE(fs::is_regular_file(m_progDir / "ConcRaw.tbl"));
}

TEST_F(MaterialTables, BrokenTablesAtStartKeepWhatWasRead)
{
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc210", "Fc240"});
    std::string bytes = ReadBytes(m_progDir / "ConcRaw.tbl");
    // One byte short, the last record Fc240 is incomplete and dropped, while Fc210 before it was
    // read in full and stays.
    WriteBytes(m_progDir / "ConcRaw.tbl", bytes.substr(0, bytes.size() - 1));
    PutTable<CBarRaw>(m_progDir / "BarRaw.tbl", {"SD295"});
    // The class name has the right length but ends in X, so the single record is refused. The list
    // then stays empty: built-in shapes stand in for a missing file, not for a broken one.
    WriteBytes(m_progDir / "BarShape.tbl", Le16(1) + Bytes({0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}) + "CBaX");
    CZilvanDoc& doc = StartNew();
    EXPECT_EQ(Names(doc.m_pCnt->m_listConcrete), std::vector<std::string>{"Fc210"});
    EXPECT_EQ(Names(doc.m_pCnt->m_listBarRaw), std::vector<std::string>{"SD295"}) << "read after the broken one";
    EXPECT_TRUE(doc.m_pCnt->m_listBar.IsEmpty());
    EXPECT_EQ(doc.GetPageCount(), 1);
    EXPECT_TRUE(m_host.m_arrMessages.empty());
}

}  // namespace

namespace {

// Plays a second program: after Start has read the tables, a test writes ConcRaw.tbl itself and
// then saves. Whether the document noticed shows in the host's questions and in the names the file
// holds afterwards.
class TableChangedOnDisk : public DocTest {
protected:
    // The concrete table of the program changed in memory, to be written.
    void EditConcretes(const char* name)
    {
        auto p = std::make_unique<CConcreteRaw>();
        p->m_strName = name;
        m_pDoc->m_pCnt->m_listConcrete.AddTail(std::move(p));
        g_bConcModified = 1;
    }
    std::vector<std::string> FileNames() const
    {
        CObjList<CConcreteRaw> list;
        ReadTableFile(m_progDir / "ConcRaw.tbl", list);
        return Names(list);
    }
};

TEST_F(TableChangedOnDisk, AsksBeforeWritingOverAnotherProgramsEdit)
{
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc210"});
    Start();
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc210", "Other"});  // a second program
    const std::string question = (m_progDir / "ConcRaw.tbl").string() + " は他で変更されています。上書きしますか？";

    // いいえ: the other program's file stays, and the user hears why.
    EditConcretes("Mine");
    // No answer is queued, which the host takes as いいえ.
    m_pDoc->SaveTables();
    EXPECT_EQ(m_host.m_arrYesNoQuestions, std::vector<std::string>{question});
    ASSERT_EQ(m_host.m_arrMessages.size(), 1u);
    EXPECT_EQ(m_host.m_arrMessages[0], (m_progDir / "ConcRaw.tbl").string() +
                                           " には書き込みません。この表の変更は、この実行の間だけ使われます。");
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Fc210", "Other"}));
    EXPECT_EQ(g_bConcModified, 0) << "not asked again at the next save moment";

    // はい: written; a later write of this program's own file asks nothing.
    EditConcretes("Mine2");
    m_host.m_yesNoAnswers = {true};
    m_pDoc->SaveTables();
    EXPECT_EQ(m_host.m_arrYesNoQuestions.size(), 2u);
    // The whole list in memory replaces the file: Mine, kept back by the first answer, goes out
    // with Mine2, and the other program's record is gone.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Fc210", "Mine", "Mine2"}));
    EditConcretes("Mine3");
    m_pDoc->SaveTables();
    // The write before made its own result the state to compare with, so the count stays at 2.
    EXPECT_EQ(m_host.m_arrYesNoQuestions.size(), 2u);
    EXPECT_EQ(FileNames().size(), 4u);
}

TEST_F(TableChangedOnDisk, AFileThatAppearedCountsAsChanged)
{
    Start();  // no concrete table to read
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Other"});
    EditConcretes("Mine");
    m_pDoc->SaveTables();
    EXPECT_EQ(m_host.m_arrYesNoQuestions.size(), 1u);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"Other"});
}

TEST_F(TableChangedOnDisk, UnchangedFilesAreWrittenWithoutAQuestion)
{
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc210"});
    PutTable<CBar>(m_progDir / "BarShape.tbl", {"D10"});
    Start();
    EditConcretes("Mine");
    g_bBarModified = 1;
    m_pDoc.reset();  // program end
    EXPECT_TRUE(m_host.m_arrYesNoQuestions.empty());
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"Fc210", "Mine"}));
    EXPECT_EQ(g_bBarModified, 0);

    // After a unit switch the table of the new system is the one compared.
    PutTable<CConcreteRaw>(m_progDir / "ConcRawSI.tbl", {"Fc21"});
    Start();
    ASSERT_TRUE(m_pDoc->SwitchToSI());
    PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Changed", "while in SI"});
    EditConcretes("Fc24");
    // The edit made under SI belongs to ConcRawSI.tbl, and the switch back writes it there. The
    // foreign change to ConcRaw.tbl is in a file this save does not write, so it raises no
    // question.
    ASSERT_TRUE(m_pDoc->SwitchToGravity());
    EXPECT_TRUE(m_host.m_arrYesNoQuestions.empty()) << "ConcRawSI.tbl is as it was read";
}

}  // namespace
