// Autosave and recovery in the main window: the recovery file is written
// while the project is modified (never the user's file, never during a print
// job), removed by a save, new, open and a clean exit, and offered at the
// next start when the run that wrote it did not end cleanly.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "core/document/Recovery.h"
#include "core/platform/FileLayer.h"
#include "core/platform/FileStamp.h"
#include "ui/support/FrameFixture.h"

namespace fs = std::filesystem;

namespace {

const QString kQuestion = QStringLiteral("前回、保存されずに終了した編集内容があります。復元しますか？");

std::string FileBytes(const fs::path& path)
{
    std::string bytes;
    return ReadFileBytes(path, bytes) ? bytes : std::string("(none)");
}

class Autosave : public FrameFixture {
protected:
    fs::path Native(const QString& path) const { return QFile::encodeName(path).toStdString(); }
    fs::path Folder() const { return fs::path(QFile::encodeName(m_workDir.path()).toStdString()) / "recovery"; }
    std::vector<fs::path> RecoveryFiles() const
    {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(Folder(), ec))
            if (entry.path().extension() == ".zlv") files.push_back(entry.path());
        return files;
    }
    // The project in the one recovery file there is.
    std::string RecoveredMark()
    {
        const std::vector<fs::path> files = RecoveryFiles();
        if (files.size() != 1) return "(" + std::to_string(files.size()) + " files)";
        std::string bytes;
        fs::path original;
        std::string_view document;
        bytes = FileBytes(files.front());
        if (!ReadRecoveryFile(bytes, original, document)) return "(unreadable)";
        CProjectFile project;
        if (!ReadProjectFile(document, project) || project.m_cnt.m_listPage.IsEmpty()) return "(no project)";
        return project.m_cnt.m_listPage.GetHead()->m_strMark;
    }
    void Edit(const char* mark)
    {
        Doc().GetCurrentPage()->m_strMark = mark;
        Doc().SetModifiedFlag();
    }
    // What a run that edited the saved project at path and was killed
    // leaves: its recovery file, and its lock file that nobody holds.
    void LeaveKilledRun(const QString& path)
    {
        Edit("W-before");
        ASSERT_TRUE(Doc().OnSaveDocument(Native(path)));
        Edit("W-killed");
        std::string document;
        ASSERT_TRUE(Doc().DocumentBytes(document));
        fs::create_directories(Folder());
        ASSERT_TRUE(WriteFileAtomically(Folder() / "run-killed.zlv", RecoveryFileBytes(Native(path), document)));
        ASSERT_TRUE(WriteFileAtomically(Folder() / "run-killed.lock", ""));
        // The next start.
        CloseFrame();
        OpenFrame();
        m_pFrame->EnableRecovery(Folder());
    }
};

TEST_F(Autosave, TimerWritesTheModifiedProjectToTheRecoveryFileOnly)
{
    m_pProfile->WriteProfileInt("Recovery", "Interval", 1);
    m_pFrame->EnableRecovery(Folder());
    const fs::path mine = Native(FilePath(QStringLiteral("mine.zlv")));
    ASSERT_TRUE(Doc().OnSaveDocument(mine));
    const std::string saved = FileBytes(mine);

    QTest::qWait(1200);
    EXPECT_TRUE(RecoveryFiles().empty()) << "nothing to recover while unmodified";
    Edit("W-auto");
    EXPECT_TRUE(QTest::qWaitFor([this] { return RecoveredMark() == "W-auto"; }, 5000)) << RecoveredMark();
    EXPECT_EQ(FileBytes(mine), saved) << "the user's own file is never written";
}

TEST_F(Autosave, WritesOnlyWhatChangedSinceTheLastAutosaveOrSave)
{
    m_pFrame->EnableRecovery(Folder());
    // Each write puts a new file in place: its inode tells whether it was written.
    auto written = [this] {
        const std::vector<fs::path> files = RecoveryFiles();
        return files.size() == 1 ? StampOfFile(files.front()).m_nInode : 0;
    };
    Edit("W-1");
    m_pFrame->Autosave();
    const std::uint64_t first = written();
    ASSERT_NE(first, 0u);
    m_pFrame->Autosave();
    EXPECT_EQ(written(), first) << "nothing changed since";

    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"an edit", [this] { Edit("W-2"); }},
        {"a command", [this] { Doc().OnPageInsert(); }},
        {"another", [this] { Doc().OnPageCopy(); }},
        {"an undo", [this] { Doc().OnEditUndo(); }},
    };
    std::uint64_t last = first;
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        c.change();
        m_pFrame->Autosave();
        EXPECT_NE(written(), last);
        last = written();
        m_pFrame->Autosave();
        EXPECT_EQ(written(), last);
    }
    // After a save the project is written again only once it changes.
    ASSERT_TRUE(Doc().OnSaveDocument(Native(FilePath(QStringLiteral("p.zlv")))));
    m_pFrame->Autosave();
    EXPECT_EQ(written(), last);
    Edit("W-3");
    m_pFrame->Autosave();
    EXPECT_NE(written(), last);
}

TEST_F(Autosave, NeverDuringAPrintJob)
{
    m_pFrame->EnableRecovery(Folder());
    Edit("W-print");
    Doc().BeginPrinting();
    m_pFrame->Autosave();
    EXPECT_TRUE(RecoveryFiles().empty());
    Doc().EndPrinting();
    m_pFrame->Autosave();
    EXPECT_EQ(RecoveredMark(), "W-print");
}

TEST_F(Autosave, SaveNewOpenAndACleanExitRemoveTheRecoveryFile)
{
    m_pFrame->EnableRecovery(Folder());
    m_strNextFileName = FilePath(QStringLiteral("p.zlv"));
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"save", [this] { Run(QStringLiteral("actionFileSaveAs")); }},
        {"new",
         [this] {
             Answer(QMessageBox::No);
             Run(QStringLiteral("actionFileNew"));
         }},
        {"open",
         [this] {
             Answer(QMessageBox::No);
             Run(QStringLiteral("actionFileOpen"));
         }},
        {"clean exit",
         [this] {
             Answer(QMessageBox::No);
             m_pFrame->close();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Edit("W-gone");
        m_pFrame->Autosave();
        ASSERT_EQ(RecoveryFiles().size(), 1u);
        c.act();
        EXPECT_TRUE(RecoveryFiles().empty());
    }
}

TEST_F(Autosave, NoAtTheNextStartRemovesWhatAKilledRunLeft)
{
    ASSERT_NO_FATAL_FAILURE(LeaveKilledRun(FilePath(QStringLiteral("killed.zlv"))));
    Answer(QMessageBox::No);
    EXPECT_FALSE(m_pFrame->OfferRecovery());
    EXPECT_EQ(m_shown, QStringList{kQuestion});
    EXPECT_FALSE(fs::exists(Folder() / "run-killed.zlv"));
    EXPECT_FALSE(fs::exists(Folder() / "run-killed.lock"));
    // The start after that has nothing to ask.
    CloseFrame();
    OpenFrame();
    m_pFrame->EnableRecovery(Folder());
    EXPECT_FALSE(m_pFrame->OfferRecovery());
}

TEST_F(Autosave, YesAtTheNextStartRestoresTheProjectUnderItsFileName)
{
    const QString path = FilePath(QStringLiteral("killed.zlv"));
    ASSERT_NO_FATAL_FAILURE(LeaveKilledRun(path));
    // Enter on the real box: はい is the default button.
    QString text;
    EnterOnTheRealBox(text);
    EXPECT_TRUE(m_pFrame->OfferRecovery());
    EXPECT_EQ(text, kQuestion);
    EXPECT_EQ(CurrentMark(), QStringLiteral("W-killed"));
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(Doc().GetPathName(), Native(path));
    EXPECT_EQ(Caption(*m_pFrame), QStringLiteral("killed.zlv* - Zilvan")) << "modified";
    // The left file is gone; this run's own file holds the project now.
    EXPECT_FALSE(fs::exists(Folder() / "run-killed.zlv"));
    EXPECT_EQ(RecoveredMark(), "W-killed");
    // The user's file is still the saved one.
    CProjectFile saved;
    ASSERT_TRUE(ReadProjectFile(FileBytes(Native(path)), saved));
    EXPECT_EQ(saved.m_cnt.m_listPage.GetHead()->m_strMark, "W-before");
}

TEST_F(Autosave, ARunStillGoingIsNeverOffered)
{
    m_pFrame->EnableRecovery(Folder());
    Edit("W-running");
    m_pFrame->Autosave();
    ASSERT_EQ(RecoveryFiles().size(), 1u);
    CQtProfileStore profile;
    CMainFrame second(profile, ProgDir());
    second.EnableRecovery(Folder());
    EXPECT_FALSE(second.OfferRecovery());
    second.GetDocument().OnNewDocument();
    second.GetDocument().SetModifiedFlag();
    second.Autosave();
    EXPECT_EQ(RecoveryFiles().size(), 2u) << "two runs never share a recovery file";
}

}  // namespace
