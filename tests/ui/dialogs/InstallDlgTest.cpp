// The install mode in its window: the tick list of "Program.txt" with its
// three states, the browse button, OK through its questions to the copies
// and the setup program, and the start-up that runs it for "/install".

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>

#include "core/platform/Cp932.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/InstallDlg.h"
#include "ui/shell/ZilvanApp.h"

namespace fs = std::filesystem;

namespace {

// Creates the file or empties an old one. The parent folder has to exist, as QFile does not make
// it. A failed ASSERT leaves this helper but not the test that called it.
void WriteBytes(const fs::path& path, const std::string& bytes)
{
    QFile file(QFile::decodeName(path.c_str()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

// A file that cannot be opened reads as an empty string, so a comparison with expected bytes fails
// instead of stopping the test. An absent file and an empty one look alike here, so absence is
// checked with fs::exists.
std::string ReadBytes(const fs::path& path)
{
    QFile file(QFile::decodeName(path.c_str()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Gives each test a source folder to install from and a target that does not exist yet. Message
// boxes are replaced by a hook: a test queues its answers in m_answers before the click that
// raises the boxes, the hook takes them from the front, and the texts gather in m_shown in the
// order they came.
class InstallDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_source = Path(QStringLiteral("source"));
        // Neither of the two levels exists, so an install has to make both. The Japanese name also
        // takes the path through the cp932 list file and the file name encoding.
        m_target = Path(QStringLiteral("installed/構造"));
        fs::create_directories(m_source / "tables");
        // The setup program notes the folder it was started in.
        WriteBytes(m_source / "setup", "#!/bin/sh\npwd > started-in\n");
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        fs::permissions(m_source / "setup", fs::perms::owner_all);
        WriteBytes(m_source / "zilvan.bin", "program");
        WriteBytes(m_source / "tables" / "ConcRaw.tbl", "table");
        WriteBytes(m_source / "help.html", "help");
        std::string list;
        // The list as the dialog reads it: a comment line, the target folder, then a state, a file
        // name with backslashes and a description per line. State 0 is copied without being
        // listed, 1 can be unticked, and 2 is shown greyed and stays chosen. The text is converted
        // because the file is read as cp932.
        ASSERT_TRUE(cp932::FromUtf8("; the files of the program\n" + m_target.string() + "\n" +
                                        "0 zilvan.bin\n"
                                        "1 tables\\ConcRaw.tbl コンクリート\n"
                                        "1 help.html help\n"
                                        "2 setup setup\n",
                                    list));
        WriteBytes(m_source / "Program.txt", list);
        CMsgBox::SetHook([this](const QString& text, CMsgBox::Buttons buttons) {
            m_shown.append(text);
            // With no answer left the test is marked as failed, but a reply is still returned so
            // that the dialog goes on: Cancel where it is offered, since that ends the work
            // soonest, otherwise OK.
            if (m_answers.empty()) {
                ADD_FAILURE() << "unexpected message box: " << text.toStdString();
                return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::Ok;
            }
            const CMsgBox::Button answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    void TearDown() override
    {
        // Both hooks are static and would outlive the test. The message box hook holds a pointer
        // to this fixture, so it has to go before the fixture does.
        CMsgBox::SetHook({});
        CInstallDlg::SetFolderHook({});
        // An answer not taken means that an expected question was not asked, which the other
        // checks could miss.
        EXPECT_TRUE(m_answers.empty()) << "answers left for message boxes that never came";
    }
    fs::path Path(const QString& name) const
    {
        return QFile::encodeName(QDir(m_dir.path()).filePath(name)).toStdString();
    }
    static QString Text(const fs::path& path) { return QFile::decodeName(path.c_str()); }
    // Finds a button by its exact caption. A caption that is not there is recorded as a failure
    // and gives null.
    QPushButton* Button(QDialog& dialog, const QString& text)
    {
        for (QPushButton* pButton : dialog.findChildren<QPushButton*>())
            if (pButton->text() == text) return pButton;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    QTemporaryDir m_dir;
    fs::path m_source, m_target;
    QStringList m_shown;
    std::deque<CMsgBox::Button> m_answers;
};

TEST_F(InstallDialog, TicksThenOkCopiesAndStartsSetup)
{
    CInstallDlg dialog(m_source);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Programのインストール"));
    EXPECT_EQ(dialog.GetFolderEdit()->text().toStdString(), m_target.string());

    QListWidget* pList = dialog.GetFileList();
    ASSERT_EQ(pList->count(), 3) << "the state-0 entry is not listed";
    // Expected rows in the order of the list file. The text is the line without its state digit,
    // so the blank after the digit remains in front.
    const struct {
        QString text;
        Qt::CheckState state;
        bool bEnabled;
    } items[] = {
        {QStringLiteral(" tables\\ConcRaw.tbl コンクリート"), Qt::Checked, true},
        {QStringLiteral(" help.html help"), Qt::Checked, true},
        {QStringLiteral(" setup setup"), Qt::PartiallyChecked, false},
    };
    for (int i = 0; i < pList->count(); ++i) {
        EXPECT_EQ(pList->item(i)->text().toStdString(), items[i].text.toStdString()) << i;
        EXPECT_EQ(pList->item(i)->checkState(), items[i].state) << i;
        EXPECT_EQ(pList->item(i)->flags().testFlag(Qt::ItemIsEnabled), items[i].bEnabled) << i;
    }
    // The space bar unticks the current file; the greyed one cannot be clicked free.
    pList->setFocus();
    // The space bar acts on the current row, so the row is set before the key is sent.
    pList->setCurrentRow(1);
    QTest::keyClick(pList->viewport(), Qt::Key_Space);
    EXPECT_EQ(pList->item(1)->checkState(), Qt::Unchecked);
    const QRect fixedRect = pList->visualItemRect(pList->item(2));
    // The point lies 8 pixels inside the row's left edge at half its height, aimed at the tick box
    // and not at the text.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, QPoint(fixedRect.left() + 8, fixedRect.center().y()));
    EXPECT_EQ(pList->item(2)->checkState(), Qt::PartiallyChecked);
    if (qEnvironmentVariableIsSet("ZILVAN_SCREENSHOT_DIR"))
        dialog.grab().save(qEnvironmentVariable("ZILVAN_SCREENSHOT_DIR") + QStringLiteral("/install-dialog.png"));

    // One answer for making the target folder and one for starting the install, in that order.
    m_answers = {QMessageBox::Ok, QMessageBox::Ok};
    QTest::mouseClick(Button(dialog, QStringLiteral("OK")), Qt::LeftButton);
    // Joining the texts checks their number, wording and order in one comparison.
    EXPECT_EQ(m_shown.join(QLatin1Char('|')).toStdString(),
              m_target.string() + "\nディレクトリを作成します|" + m_target.string() + "\nインストールを開始します");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // This is the state-0 entry: not in the list on the screen, yet copied.
    EXPECT_EQ(ReadBytes(m_target / "zilvan.bin"), "program");
    EXPECT_EQ(ReadBytes(m_target / "tables" / "ConcRaw.tbl"), "table");
    EXPECT_FALSE(fs::exists(m_target / "help.html")) << "it was unticked";

    // The setup program runs on its own; give it a moment to write its note.
    QElapsedTimer waited;
    // Waits up to 10 seconds and looks every 20 milliseconds. qWait keeps events running
    // meanwhile, and the loop ends as soon as the note exists.
    waited.start();
    while (!fs::exists(m_target / "started-in") && waited.elapsed() < 10000) QTest::qWait(20);
    // pwd prints the folder the script was started in, so this shows that the copied setup program
    // ran with the target as its working folder.
    EXPECT_EQ(ReadBytes(m_target / "started-in"), m_target.string() + "\n");
}

TEST_F(InstallDialog, ManyFilesNotCopiedGiveABoxWhoseOkStaysOnTheScreen)
{
    std::string list = m_target.string() + "\n";
    // None of these 200 files exists in the source folder, so each copy fails. The long names make
    // the lines wide as well, so that the box is pressed in both directions.
    for (int i = 0; i < 200; ++i) list += "0 " + std::to_string(i) + "-" + std::string(200, 'n') + ".txt\n";
    WriteBytes(m_source / "Program.txt", list);
    CInstallDlg dialog(m_source);
    dialog.show();
    // The third answer is for the box that reports the failures after the two usual questions.
    m_answers = {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    QTest::mouseClick(Button(dialog, QStringLiteral("OK")), Qt::LeftButton);
    ASSERT_EQ(m_shown.size(), 3);
    const QString failures = m_shown[2];
    // 21 line breaks make 22 lines. The last one counts 180 further files, so 20 of the 200 are
    // named, and one line is left to stand above them.
    EXPECT_EQ(failures.count(QLatin1Char('\n')), 21);
    EXPECT_TRUE(failures.endsWith(QStringLiteral("\nほか 180 件"))) << failures.toStdString();

    // The box as the user meets it: its OK button on the screen.
    CMsgBox::SetHook({});
    // Filled while the box is open, as its geometry has to be read before the click closes it.
    QRect screen, box, ok;
    QTimer::singleShot(0, [&] {
        auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(pBox, nullptr);
        screen = pBox->screen()->availableGeometry();
        box = pBox->frameGeometry();
        QAbstractButton* pOk = pBox->button(QMessageBox::Ok);
        // The button's position is relative to its parent, so it is mapped to global coordinates,
        // the ones the screen's rectangle uses.
        ok = QRect(pOk->mapToGlobal(QPoint(0, 0)), pOk->size());
        QTest::mouseClick(pOk, Qt::LeftButton);
    });
    CMsgBox::Show(&dialog, failures);
    // If the timer found no box, the rectangles stay null and contains gives false, so the test
    // cannot pass without a box.
    EXPECT_TRUE(screen.contains(ok)) << ok.y() << " of " << screen.height();
    EXPECT_LE(box.height(), screen.height());
}

TEST_F(InstallDialog, BrowseFillsTheFolderAndCancelEndsIt)
{
    CInstallDlg dialog(m_source);
    QString shown;
    // Stands in for the folder chooser. It receives the folder now in the edit and returns the one
    // chosen.
    CInstallDlg::SetFolderHook([&](const QString& current) {
        shown = current;
        return QStringLiteral("/opt/chosen");
    });
    QTest::mouseClick(dialog.GetBrowseButton(), Qt::LeftButton);
    EXPECT_EQ(shown.toStdString(), m_target.string());
    EXPECT_EQ(dialog.GetFolderEdit()->text(), QStringLiteral("/opt/chosen"));
    // An empty string is the chooser's answer for a cancelled choice, and the edit must keep its
    // text.
    CInstallDlg::SetFolderHook([](const QString&) { return QString(); });
    QTest::mouseClick(dialog.GetBrowseButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.GetFolderEdit()->text(), QStringLiteral("/opt/chosen")) << "cancelled: nothing changes";

    // The same dialog is shown twice, so it must also work again after it was dismissed once.
    for (const bool bEscape : {true, false}) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (bEscape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(Button(dialog, QStringLiteral("ｷｬﾝｾﾙ")), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
    }
    // The parent of the target folder is checked, so a cancelled dialog may not have made even the
    // first level.
    EXPECT_FALSE(fs::exists(Path(QStringLiteral("installed"))));
}

TEST_F(InstallDialog, StartUpWithInstallRunsOnlyTheDialog)
{
    // With no list file the start-up has to say so in a box and still open the dialog, with an
    // empty list and an empty folder.
    fs::remove(m_source / "Program.txt");
    const QString previous = QDir::currentPath();
    // The start-up is told no source folder, so the test makes it the current one. That setting
    // belongs to the whole process and is put back below, before later tests run.
    ASSERT_TRUE(QDir::setCurrent(Text(m_source)));
    m_answers = {QMessageBox::Ok};
    bool bSeen = false;
    // InitInstance does not return while the dialog is open, so the checks and the close are
    // queued before it is called.
    QTimer::singleShot(0, [&] {
        auto* pDialog = qobject_cast<CInstallDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(pDialog, nullptr);
        bSeen = true;
        EXPECT_EQ(pDialog->GetFileList()->count(), 0);
        EXPECT_TRUE(pDialog->GetFolderEdit()->text().isEmpty());
        pDialog->close();
    });
    CZilvanApp app;
    // False tells the caller not to go on to the main window. The exit code of 0 further down sets
    // this apart from a failed start.
    EXPECT_FALSE(app.InitInstance({QStringLiteral("/install")}));
    QDir::setCurrent(previous);
    EXPECT_TRUE(bSeen);
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("プログラムリストがありません")});
    EXPECT_EQ(app.GetMainFrame(), nullptr) << "no main window in the install mode";
    EXPECT_EQ(app.ExitCode(), 0) << "the install mode is no failure";
}

}  // namespace
