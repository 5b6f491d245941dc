// Two programs of one user on one project, here two main windows sharing
// the user's recovery folder: the second is asked before it opens the
// project, and a save over a file the other saved meanwhile is asked
// before it is written, so that the last save never wins silently.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "core/document/ProjectFile.h"
#include "core/platform/FileLayer.h"
#include "ui/support/FrameFixture.h"

namespace fs = std::filesystem;

namespace {

class TwoPrograms : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_project = FilePath(QStringLiteral("p.zlv"));
        Doc().GetCurrentPage()->m_strMark = "W1";
        ASSERT_TRUE(Doc().OnSaveDocument(Native(m_project)));
        m_pFrame->EnableRecovery(Folder());
        ASSERT_TRUE(m_pFrame->OpenDocumentFile(m_project));
        m_pOther = std::make_unique<CMainFrame>(m_otherProfile, ProgDir());
        m_pOther->NewDocument();
        m_pOther->EnableRecovery(Folder());
    }
    void TearDown() override
    {
        m_pOther.reset();
        FrameFixture::TearDown();
    }

    fs::path Native(const QString& path) const { return QFile::encodeName(path).toStdString(); }
    fs::path Folder() const { return Native(m_workDir.path()) / "recovery"; }
    QString Question() const { return m_project + QStringLiteral(" は他のウィンドウで開かれています。開きますか？"); }
    // The marks of the pages in the project file.
    QStringList SavedMarks() const
    {
        std::string bytes;
        CProjectFile saved;
        if (!ReadFileBytes(Native(m_project), bytes) || !ReadProjectFile(bytes, saved))
            return {QStringLiteral("(unreadable)")};
        QStringList marks;
        for (const CZilvan& page : saved.m_cnt.m_listPage) marks.append(QString::fromStdString(page.m_strMark));
        return marks;
    }

    QString m_project;
    CQtProfileStore m_otherProfile;
    std::unique_ptr<CMainFrame> m_pOther;
};

TEST_F(TwoPrograms, TheSecondIsAskedBeforeItOpensTheProject)
{
    Answer(QMessageBox::No);
    EXPECT_FALSE(m_pOther->OpenDocumentFile(m_project));
    EXPECT_EQ(m_shown, QStringList{Question()});
    EXPECT_TRUE(m_pOther->GetDocument().GetPathName().empty()) << "still its new project";

    // はい is the default button: Enter on the real box opens it.
    QString text;
    EnterOnTheRealBox(text);
    EXPECT_TRUE(m_pOther->OpenDocumentFile(m_project));
    EXPECT_EQ(text, Question());
    EXPECT_EQ(m_pOther->GetDocument().GetPathName(), Native(m_project));
}

TEST_F(TwoPrograms, AProgramThatClosedTheProjectOrEndedDoesNotCount)
{
    Run(QStringLiteral("actionFileNew"));
    EXPECT_TRUE(m_pOther->OpenDocumentFile(m_project)) << "the first has a new project now";
    EXPECT_TRUE(m_shown.isEmpty());

    ASSERT_TRUE(m_pOther->NewDocument());
    ASSERT_TRUE(m_pFrame->OpenDocumentFile(m_project));
    m_pFrame->close();  // the end of the first program
    EXPECT_TRUE(m_pOther->OpenDocumentFile(m_project));
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(TwoPrograms, TheLastSaveIsAskedAboutAndNoKeepsTheOthersPages)
{
    Answer(QMessageBox::Yes);
    ASSERT_TRUE(m_pOther->OpenDocumentFile(m_project));
    m_shown.clear();
    // The second copies the page twice and saves.
    CZilvanDoc& other = m_pOther->GetDocument();
    other.OnPageCopy();
    other.OnPageCopy();
    other.GetCurrentPage()->m_strMark = "W3";
    ASSERT_TRUE(other.OnSaveDocument(Native(m_project)));
    // The first calculates all pages and saves.
    Doc().OnPageInsert();
    Run(QStringLiteral("actionCalcAll"));
    Answer(QMessageBox::No);
    Run(QStringLiteral("actionFileSave"));
    EXPECT_EQ(m_shown, QStringList{m_project + QStringLiteral(" は他で変更されています。上書きしますか？")});
    EXPECT_EQ(SavedMarks(), (QStringList{QStringLiteral("W1"), QStringLiteral("W1"), QStringLiteral("W3")}));
    EXPECT_TRUE(Doc().IsModified()) << "its changes wait to be saved under another name";

    // Saved as another file, the first program's project is that file's.
    m_strNextFileName = FilePath(QStringLiteral("mine.zlv"));
    Run(QStringLiteral("actionFileSaveAs"));
    EXPECT_FALSE(Doc().IsModified());
    Answer(QMessageBox::Yes);
    EXPECT_TRUE(m_pOther->OpenDocumentFile(FilePath(QStringLiteral("mine.zlv"))));
    EXPECT_EQ(m_shown.value(1),
              FilePath(QStringLiteral("mine.zlv")) + QStringLiteral(" は他のウィンドウで開かれています。開きますか？"));
}

}  // namespace
