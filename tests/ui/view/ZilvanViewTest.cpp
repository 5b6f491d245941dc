// The page commands from the toolbar and the menu: the page shown, the page
// indicator, the modified flag, and the message window after calculating.

#include <QPlainTextEdit>
#include <QTest>
#include <QToolBar>

#include "ui/support/FrameFixture.h"
#include "ui/view/MessageDlg.h"

namespace {

// Clicks the toolbar button of the command.
void ClickButton(CMainFrame& frame, QAction* pAction)
{
    // widgetForAction gives null for an action that is not on the toolbar, so a command missing
    // there fails at the next check rather than crashing in the click. An ASSERT here ends only
    // this helper; the calling test carries on with its own checks.
    QWidget* pButton = frame.findChild<QToolBar*>()->widgetForAction(pAction);
    ASSERT_NE(pButton, nullptr);
    // Qt drops a mouse click on a disabled widget, so without this check a disabled command would
    // look like one that ran and did nothing.
    ASSERT_TRUE(pButton->isEnabled());
    QTest::mouseClick(pButton, Qt::LeftButton);
}

// nStart counts from 0, while the number before the slash in indicator counts from 1: a start of 2
// is W3, and going back from there gives W2 and "2/4".
struct NavigationCase {
    const char* command;
    int nStart;
    const char* mark;
    const char* indicator;
};

class Navigation : public FrameFixture, public testing::WithParamInterface<NavigationCase> {};

TEST_P(Navigation, ShowsThePageAndItsIndicator)
{
    const NavigationCase& c = GetParam();
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4")});
    m_pFrame->show();
    Doc().OnJumpPage(c.nStart);
    // The jump goes straight to the document, so the command states are refreshed before
    // ClickButton checks that the button is enabled.
    m_pFrame->UpdateCommandUI();

    ClickButton(*m_pFrame, Command(QString::fromUtf8(c.command)));

    EXPECT_EQ(CurrentMark().toStdString(), c.mark);
    EXPECT_EQ(m_pFrame->PageIndicatorText().toStdString(), c.indicator);
    // Takes the part before the slash and ties it to the document's own index: "3/4" gives 3,
    // which must equal index 2 plus 1.
    EXPECT_EQ(Doc().GetCurrentIndex() + 1, QString::fromUtf8(c.indicator).section(QLatin1Char('/'), 0, 0).toInt());
    EXPECT_FALSE(Doc().IsModified()) << "moving between pages changes nothing";
}

// Both steps are tried once within the range and once onto its end: back from index 1 reaches
// "1/4", and forward from index 2 reaches "4/4". No case starts where its command has nowhere to
// go.
INSTANTIATE_TEST_SUITE_P(Commands, Navigation,
                         testing::Values(NavigationCase{"actionPageFirst", 2, "W1", "1/4"},
                                         NavigationCase{"actionPagePrev", 2, "W2", "2/4"},
                                         NavigationCase{"actionPagePrev", 1, "W1", "1/4"},
                                         NavigationCase{"actionPageNext", 1, "W3", "3/4"},
                                         NavigationCase{"actionPageNext", 2, "W4", "4/4"},
                                         NavigationCase{"actionPageLast", 0, "W4", "4/4"}));

using PageCommands = FrameFixture;

// With W2 current at index 1, the new page lands at index 2 and becomes the current one, hence
// "3/4". It takes the thickness of 200 from W2 but not its mark, which is plain "W".
TEST_F(PageCommands, InsertAfterTheCurrentPageTakesOverItsInputs)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    Doc().OnJumpPage(1);
    Doc().GetCurrentPage()->m_dThickness = 200;
    m_pFrame->show();

    ClickButton(*m_pFrame, Command(QStringLiteral("actionPageInsert")));

    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("3/4"));
    EXPECT_EQ(Marks(), (QStringList{"W1", "W2", "W", "W3"}));
    EXPECT_EQ(Doc().GetCurrentPage()->m_dThickness, 200);
    EXPECT_TRUE(Doc().IsModified());
}

// nCurrent is the index from 0 of the page to delete. When no page is left, after is empty,
// current is "" and indicator is "0/0".
struct DeleteCase {
    const char* name;
    QStringList marks;
    int nCurrent;
    CMsgBox::Button answer;
    QStringList after;
    const char* current;
    const char* indicator;
    bool bModified;
};

class DeletePage : public FrameFixture, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeletePage, AsksThenShowsTheNeighbour)
{
    const DeleteCase& c = GetParam();
    MakePages(c.marks);
    Doc().OnJumpPage(c.nCurrent);
    // The answer has to be set before the command runs, because the question comes up inside Run.
    Answer(c.answer);

    Run(QStringLiteral("actionPageDelete"));

    // Comparing the whole list also fails on a second message, and the Cancel case must show the
    // same question.
    EXPECT_EQ(m_shown, QStringList{QStringLiteral("現在のページを削除します。")});
    EXPECT_EQ(Marks(), c.after);
    EXPECT_EQ(CurrentMark().toStdString(), c.current);
    EXPECT_EQ(m_pFrame->PageIndicatorText().toStdString(), c.indicator);
    EXPECT_EQ(Doc().IsModified(), c.bModified);
}

// The page before the deleted one becomes current, so deleting W2 of three shows W1 and "1/2";
// only the first page gives way to its successor. Cancel expects an unmodified document, which
// also proves that building the pages and jumping leave the flag alone. The names become part of
// the test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Answers, DeletePage,
    testing::Values(
        DeleteCase{"First", {"W1", "W2", "W3"}, 0, QMessageBox::Ok, {"W2", "W3"}, "W2", "1/2", true},
        DeleteCase{"Last", {"W1", "W2", "W3"}, 2, QMessageBox::Ok, {"W1", "W2"}, "W2", "2/2", true},
        DeleteCase{"Middle", {"W1", "W2", "W3"}, 1, QMessageBox::Ok, {"W1", "W3"}, "W1", "1/2", true},
        DeleteCase{"Only", {"W1"}, 0, QMessageBox::Ok, {}, "", "0/0", true},
        DeleteCase{"Cancel", {"W1", "W2", "W3"}, 1, QMessageBox::Cancel, {"W1", "W2", "W3"}, "W2", "2/3", false}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return std::string(info.param.name); });

TEST_F(PageCommands, AfterTheLastPageIsGoneOnlyThePolicyIsDrawnAndInsertStartsAgain)
{
    MakePages({QStringLiteral("W1")});
    Answer(QMessageBox::Ok);
    Run(QStringLiteral("actionPageDelete"));
    EXPECT_TRUE(Doc().m_sheet.m_listCells.IsEmpty());
    EXPECT_EQ(View().ScrollExtent(), QSize(100, 100));
    // Without a page there is nothing to calculate, so the command has to be off.
    EXPECT_FALSE(IsEnabled(QStringLiteral("actionCalcPage")));

    // Here insert has no current page to follow or to take inputs from, yet it must still produce
    // a first page.
    Run(QStringLiteral("actionPageInsert"));
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("1/1"));
    EXPECT_EQ(Marks(), QStringList{QStringLiteral("W")});
    EXPECT_FALSE(Doc().m_sheet.m_listCells.IsEmpty());
    // The limit is measured in text lines so that it follows the font in use: at a line height of
    // 15 the extent must exceed 420, far above the 100 of the empty view.
    EXPECT_GT(View().ScrollExtent().height(), 28 * View().fontMetrics().height());
}

// ---- calculating ----

// Inputs that give no error and no warning with the shipped tables.
void MakeClean(CZilvan& page) { page.m_dQs = 50; }

class Calculate : public FrameFixture {
protected:
    // The result is empty both without a window and with a window that has no lines, so the tests
    // check HasMessageWindow first.
    QString MessageText() const
    {
        // The lines the window shows, each followed by a newline.
        CMessageDlg* pDlg = m_pFrame->GetView().GetMessageWindow();
        QString text;
        if (pDlg)
            for (const std::string& line : pDlg->GetLines()) text += QString::fromStdString(line) + QLatin1Char('\n');
        return text;
    }
};

TEST_F(Calculate, ThisPageOpensTheMessagesAndACleanPageClosesThem)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2")});
    m_pFrame->show();
    Run(QStringLiteral("actionCalcPage"));  // W1 keeps a design shear force of 0
    ASSERT_TRUE(View().HasMessageWindow());
    // A page's block opens with its mark in brackets, followed by lines indented by two spaces.
    // Only the start is compared, which leaves the wording of the messages free.
    EXPECT_TRUE(MessageText().startsWith(QStringLiteral("[W1]\n  W:")));
    EXPECT_TRUE(Command(QStringLiteral("actionViewMessage"))->isChecked());
    // Nothing was edited before this point, so it is the calculation itself that sets the flag.
    EXPECT_TRUE(Doc().IsModified());

    MakeClean(*Doc().GetCurrentPage());
    Run(QStringLiteral("actionCalcPage"));
    EXPECT_FALSE(View().HasMessageWindow());
    EXPECT_FALSE(Command(QStringLiteral("actionViewMessage"))->isChecked());
    EXPECT_NE(Doc().GetCurrentPage()->m_nJudge1, 0) << "the results are in the page";
}

// Only the current page, W2, is made clean, so the messages must come from the pages around it.
TEST_F(Calculate, AllPagesListsEveryPageWithMessagesAndStaysOnThePage)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    MakeClean(*Doc().m_pCnt->m_listPage.GetAtIndex(1));
    Doc().OnJumpPage(1);
    Run(QStringLiteral("actionCalcAll"));

    ASSERT_TRUE(View().HasMessageWindow());
    const QString text = MessageText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("[W1]\n")));
    // The newline before the bracket shows that W3 starts on a line of its own, after the block of
    // W1.
    EXPECT_TRUE(text.contains(QStringLiteral("\n[W3]\n")));
    EXPECT_FALSE(text.contains(QStringLiteral("[W2]")));
    EXPECT_EQ(CurrentMark(), QStringLiteral("W2"));
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("2/3"));

    // W2 is clean already; with W1 and W3 clean too, the next run has nothing to list and must
    // close the window.
    for (CZilvan* pPage : {Doc().m_pCnt->m_listPage.GetAtIndex(0), Doc().m_pCnt->m_listPage.GetAtIndex(2)})
        MakeClean(*pPage);
    Run(QStringLiteral("actionCalcAll"));
    EXPECT_FALSE(View().HasMessageWindow());
}

// The same command works as a switch: the first run opens the window even with nothing to list,
// the second closes it.
TEST_F(Calculate, MessageCommandOpensAndClosesTheWindow)
{
    m_pFrame->show();
    Run(QStringLiteral("actionViewMessage"));
    ASSERT_TRUE(View().HasMessageWindow());
    EXPECT_TRUE(MessageText().isEmpty()) << "nothing calculated yet";
    EXPECT_TRUE(Command(QStringLiteral("actionViewMessage"))->isChecked());
    Run(QStringLiteral("actionViewMessage"));
    EXPECT_FALSE(View().HasMessageWindow());
}

}  // namespace
