// Start-up: the command line opens its document or a new one, and a
// document that cannot be opened ends the start after its message.

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "ui/shell/ZilvanApp.h"
#include "ui/support/FrameFixture.h"

namespace {

// The base fixture opens a frame of its own, and each test here starts a separate CZilvanApp
// beside it. ZILVAN_HOME leads that application to the fixture's temporary program folder, so its
// tables and policy texts are the copies made for this test.
class StartUp : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        qputenv("ZILVAN_HOME", QFile::encodeName(m_progDir.path()));
    }
    void TearDown() override
    {
        // The variable belongs to the whole process, so leaving it set would point later tests at
        // a folder that is deleted with this fixture.
        qunsetenv("ZILVAN_HOME");
        FrameFixture::TearDown();
    }
};

TEST_F(StartUp, WithoutAFileShowsANewDocument)
{
    CZilvanApp app;
    ASSERT_TRUE(app.InitInstance({}));
    CMainFrame& frame = *app.GetMainFrame();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(Caption(frame), QStringLiteral("無題 - Zilvan"));
    EXPECT_EQ(frame.PageIndicatorText(), QStringLiteral("1/1"));
    EXPECT_EQ(frame.GetDocument().m_files.ProgDir(), ProgDir());
    EXPECT_FALSE(frame.GetDocument().m_arrPolicyText.empty()) << "the policy text of the program folder";
}

TEST_F(StartUp, OpensTheFileNamedFirst)
{
    MakePages({QStringLiteral("S1"), QStringLiteral("S2")});
    m_strNextFileName = FilePath(QStringLiteral("start.zlv"));
    // The fixture's frame writes the file: the file dialog hook answers with m_strNextFileName, so
    // the same path can then be handed to the new application.
    Run(QStringLiteral("actionFileSaveAs"));

    CZilvanApp app;
    ASSERT_TRUE(app.InitInstance({m_strNextFileName}));
    CMainFrame& frame = *app.GetMainFrame();
    EXPECT_EQ(Caption(frame), QStringLiteral("start.zlv - Zilvan"));
    EXPECT_EQ(frame.PageIndicatorText(), QStringLiteral("1/2"));
    EXPECT_EQ(frame.GetDocument().GetCurrentPage()->m_strMark, "S1");
}

TEST_F(StartUp, FileThatCannotBeOpenedEndsTheStartAfterItsMessage)
{
    QFile broken(FilePath(QStringLiteral("broken.zlv")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a document");
    broken.close();
    // Only "/install" exactly runs the install mode: another case is a file name.
    for (const QString& arg :
         {FilePath(QStringLiteral("missing.zlv")), broken.fileName(), QStringLiteral("/Install")}) {
        // Each pass counts its own boxes. One answer is queued per pass: with none the hook
        // reports an unexpected box, and one left over fails in TearDown.
        m_shown.clear();
        Answer(QMessageBox::Ok);
        CZilvanApp app;
        EXPECT_FALSE(app.InitInstance({arg})) << arg.toStdString();
        EXPECT_EQ(m_shown.size(), 1) << arg.toStdString();
        // The main frame exists even after a refused start; it is just never shown.
        EXPECT_FALSE(app.GetMainFrame()->isVisible());
    }
}

using HelpCommands = FrameFixture;

TEST_F(HelpCommands, F1ShowsTheShippedHelpPage)
{
    // The key goes through the window's shortcuts, which need a shown and active window.
    m_pFrame->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
    QTest::keyClick(m_pFrame.get(), Qt::Key_F1);
    QDialog* pHelp = nullptr;
    // The help window does not block, so keyClick has returned while it is still open, and it is
    // found by its title among the visible dialogs.
    for (QDialog* pDialog : m_pFrame->findChildren<QDialog*>())
        if (pDialog->isVisible() && pDialog->windowTitle() == QStringLiteral("Zilvan ヘルプ")) pHelp = pDialog;
    ASSERT_NE(pHelp, nullptr);
    QTextBrowser* pBrowser = pHelp->findChild<QTextBrowser*>();
    ASSERT_NE(pBrowser, nullptr);
    EXPECT_TRUE(pBrowser->toPlainText().contains(QStringLiteral("シートの見方")));
    EXPECT_TRUE(pBrowser->toPlainText().contains(QStringLiteral("計算のしかた")));
}

TEST_F(HelpCommands, AboutBoxNamesTheProgramAndEndsWithOk)
{
    bool bSeen = false;
    // The box runs its own event loop inside Run, so the step that closes it must be queued
    // beforehand. A failed ASSERT leaves only the lambda; bSeen then stays false and the last
    // check reports it.
    QTimer::singleShot(0, [&] {
        QWidget* pBox = QApplication::activeModalWidget();
        ASSERT_NE(pBox, nullptr);
        bSeen = true;
        QStringList texts;
        for (QLabel* pLabel : pBox->findChildren<QLabel*>()) texts.append(pLabel->text());
        EXPECT_TRUE(texts.join(QLatin1Char(' ')).contains(QStringLiteral("Zilvan")));
        QPushButton* pOk = pBox->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        QTest::mouseClick(pOk, Qt::LeftButton);
    });
    Run(QStringLiteral("actionAbout"));
    EXPECT_TRUE(bSeen);
}

}  // namespace

namespace {

TEST(StartUpTexts, QtsOwnDialogsSpeakJapanese)
{
    CZilvanApp::SetupApplication();
    QFileDialog dialog;
    // Only Qt's own dialog is built of widgets, so only there can findChild reach the button box.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QDialogButtonBox* pButtons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(pButtons, nullptr);
    QPushButton* pCancel = pButtons->button(QDialogButtonBox::Cancel);
    ASSERT_NE(pCancel, nullptr);
    // The label may carry a mnemonic mark, so the English word is ruled out with and without "&".
    EXPECT_NE(pCancel->text(), QStringLiteral("Cancel"));
    EXPECT_NE(pCancel->text(), QStringLiteral("&Cancel")) << pCancel->text().toStdString();
}

}  // namespace
