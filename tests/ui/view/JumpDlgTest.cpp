// The jump dialog: the marks in page order with the current one selected,
// the arrows that reorder the project at once, OK and Cancel.

#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "ui/support/FrameFixture.h"
#include "ui/view/JumpDlg.h"

namespace {

// Drives the jump dialog through the real frame command and checks both what its list shows and
// what the project holds once it has closed. A test fills the project with marked pages, then
// hands a lambda to RunJump; the lambda runs while the modal dialog is open, so checks on the
// dialog belong inside it and checks on the document after it. Row numbers equal page indexes,
// both counted from 0, while the page indicator counts from 1. Moves are written to the project at
// once, which is why the order is expected to survive Cancel too.
class JumpDialog : public FrameFixture {
protected:
    // Runs the jump command; act works the dialog while it is open and ends it.
    void RunJump(const std::function<void(CJumpDlg&)>& act)
    {
        RunModal<CJumpDlg>(QStringLiteral("actionPageJump"), act);
    }
    static QStringList Entries(CJumpDlg& dlg)
    {
        // Reads column 0 through the model, so the result has the rows in the order the list shows
        // them, rows scrolled out of sight included.
        QStringList entries;
        const QAbstractItemModel* pModel = dlg.GetList()->model();
        for (int i = 0; i < pModel->rowCount(); ++i) entries.append(pModel->index(i, 0).data().toString());
        return entries;
    }
    static void SetCurrentRow(CJumpDlg& dlg, int nRow)
    {
        dlg.GetList()->setCurrentIndex(dlg.GetList()->model()->index(nRow, 0));
    }
    static int CurrentRow(CJumpDlg& dlg) { return dlg.GetList()->currentIndex().row(); }
    static void Click(QPushButton* pButton) { QTest::mouseClick(pButton, Qt::LeftButton); }
    static QPushButton* Button(CJumpDlg& dlg, const QString& text)
    {
        // The caption must match exactly, half-width kana included; with no such button the result
        // is nullptr.
        for (QPushButton* pButton : dlg.findChildren<QPushButton*>())
            if (pButton->text() == text) return pButton;
        return nullptr;
    }
};

TEST_F(JumpDialog, ListsTheMarksWithTheCurrentPageSelectedByItsIndex)
{
    MakePages({QStringLiteral("W10"), QStringLiteral("W1"), QStringLiteral("W2")});
    // Index 1 is the second page, W1. W10 stands before it on purpose: a search by the beginning
    // of the mark would stop at row 0.
    Doc().OnJumpPage(1);
    RunJump([](CJumpDlg& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("ジャンプと移動"));
        EXPECT_EQ(Entries(dlg), (QStringList{"W10", "W1", "W2"}));
        EXPECT_EQ(CurrentRow(dlg), 1) << "W1 itself, not W10 that begins with it";
    });
    EXPECT_EQ(CurrentMark(), QStringLiteral("W1"));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(JumpDialog, EachMarkHasItsVerdictBesideIt)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    CPageList& pages = Doc().m_pCnt->m_listPage;
    for (CZilvan& page : pages) {
        page.m_dOpeningWidth = page.m_dOpeningHeight = 1000;
        page.m_dQs = 50;
    }
    // Ten times the load of the other pages, enough to turn this one from OK to NG.
    pages.GetAtIndex(1)->m_dQs = 500;
    Doc().OnCalcAll();
    // Set after OnCalcAll, since a calculation gives the page a verdict again. With the load of
    // the first page it would read OK; the flag makes it "-".
    pages.GetAtIndex(2)->m_bUncalculated = true;
    RunJump([](CJumpDlg& dlg) {
        QStringList verdicts;
        const QAbstractItemModel* pModel = dlg.GetList()->model();
        for (int i = 0; i < pModel->rowCount(); ++i) verdicts.append(pModel->index(i, 1).data().toString());
        EXPECT_EQ(verdicts, (QStringList{"OK", "NG", "-"}));
        const QRect mark = dlg.GetList()->visualRect(pModel->index(0, 0));
        const QRect verdict = dlg.GetList()->visualRect(pModel->index(0, 1));
        // QRect::right() is left + width - 1, so the next column starts at right() + 1 when no gap
        // lies between.
        EXPECT_EQ(verdict.left(), mark.right() + 1) << "beside the mark";
        EXPECT_LE(verdict.right(), dlg.GetList()->viewport()->width()) << "both within the list";
    });
}

TEST_F(JumpDialog, OkShowsTheSelectedPage)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    RunJump([](CJumpDlg& dlg) {
        SetCurrentRow(dlg, 2);
        Click(Button(dlg, QStringLiteral("OK")));
        // Checked inside the lambda: the click itself has to hide the dialog, before the modal
        // loop returns.
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(CurrentMark(), QStringLiteral("W3"));
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("3/3"));
    // Going to another page is not a change of the project.
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(JumpDialog, DoubleClickOnAMarkIsOk)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    RunJump([](CJumpDlg& dlg) {
        QTableView* pList = dlg.GetList();
        const QRect rc = pList->visualRect(pList->model()->index(1, 0));
        // The events go to the viewport because visualRect gives viewport coordinates. Row 1 is
        // W2, not the page current at the start, so the double click has to carry its own row.
        QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, rc.center());
        QTest::mouseDClick(pList->viewport(), Qt::LeftButton, {}, rc.center());
        EXPECT_FALSE(dlg.isVisible());
    });
    EXPECT_EQ(CurrentMark(), QStringLiteral("W2"));
}

TEST_F(JumpDialog, OkWithoutASelectionKeepsTheDialogOpen)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2")});
    RunJump([](CJumpDlg& dlg) {
        // clearSelection leaves the current index where it was, so row 0 is still current while
        // nothing is selected. OK has to go by the selection, or it would close here.
        dlg.GetList()->clearSelection();
        Click(Button(dlg, QStringLiteral("OK")));
        EXPECT_TRUE(dlg.isVisible());
    });
    EXPECT_EQ(CurrentMark(), QStringLiteral("W1"));
}

struct MoveCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    bool bOk;  // how the dialog ends
};

class JumpDialogMoves : public JumpDialog, public testing::WithParamInterface<MoveCase> {};

TEST_P(JumpDialogMoves, ThirdPageUpTwiceBecomesTheFirstAndCurrent)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4")});
    const bool bOk = GetParam().bOk;
    RunJump([bOk](CJumpDlg& dlg) {
        SetCurrentRow(dlg, 2);
        // The selection travels with the page: W3 goes from row 2 to row 1, so the second click
        // moves W3 again and not the W2 that took its old row.
        Click(dlg.GetUpButton());
        EXPECT_EQ(Entries(dlg), (QStringList{"W1", "W3", "W2", "W4"}));
        EXPECT_EQ(CurrentRow(dlg), 1);
        Click(dlg.GetUpButton());
        EXPECT_EQ(Entries(dlg), (QStringList{"W3", "W1", "W2", "W4"}));
        EXPECT_EQ(CurrentRow(dlg), 0);
        Click(Button(dlg, bOk ? QStringLiteral("OK") : QStringLiteral("ｷｬﾝｾﾙ")));
    });
    // The same for both endings: Cancel neither takes the moves back nor clears the modified flag,
    // and the moved page is the current one, now 1/4.
    EXPECT_EQ(Marks(), (QStringList{"W3", "W1", "W2", "W4"}));
    EXPECT_EQ(CurrentMark(), QStringLiteral("W3"));
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("1/4"));
    EXPECT_TRUE(Doc().IsModified());
}

INSTANTIATE_TEST_SUITE_P(Endings, JumpDialogMoves, testing::Values(MoveCase{"Ok", true}, MoveCase{"Cancel", false}),
                         [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

TEST_F(JumpDialog, ArrowsAtTheEndsDoNothing)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3")});
    RunJump([](CJumpDlg& dlg) {
        // Selecting a row does not show its page. Row 2 is selected last, yet W1 is still the
        // current page after the dialog.
        SetCurrentRow(dlg, 0);
        Click(dlg.GetUpButton());
        SetCurrentRow(dlg, 2);
        Click(dlg.GetDownButton());
        EXPECT_EQ(Entries(dlg), (QStringList{"W1", "W2", "W3"}));
        EXPECT_FALSE(dlg.IsMoved());
    });
    EXPECT_EQ(Marks(), (QStringList{"W1", "W2", "W3"}));
    EXPECT_EQ(CurrentMark(), QStringLiteral("W1"));
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(JumpDialog, DownMovesTheSelectedPageAfterItsNeighbour)
{
    MakePages({QStringLiteral("W1"), QStringLiteral("W10"), QStringLiteral("W2")});
    RunJump([](CJumpDlg& dlg) {
        SetCurrentRow(dlg, 0);
        Click(dlg.GetDownButton());
        EXPECT_EQ(Entries(dlg), (QStringList{"W10", "W1", "W2"}));
        EXPECT_EQ(CurrentRow(dlg), 1) << "the moved W1, not W10 that begins with it";
    });
    EXPECT_EQ(CurrentMark(), QStringLiteral("W1"));
    // The current page is followed by identity: W1 was at index 0 and is still current at index 1
    // after trading places with W10.
    EXPECT_EQ(Doc().GetCurrentIndex(), 1);
}

// 200,000 pages: the current page's mark is shown, and the arrows move it.
TEST_F(JumpDialog, ManyPagesOpenOnTheCurrentMarkAndMoveIt)
{
    // Static, because EXPECT_EQ binds its arguments by reference; a plain local would have to be
    // captured by the lambda.
    static constexpr int kPages = 200000;
    MakeManyPages(kPages);
    CZilvanDoc& doc = Doc();
    // Marks count from 1, so index 150000 is W150001. One step down trades it with W150002 and
    // puts it at index 150001, shown as 150002/200000.
    doc.OnJumpPage(150000);
    RunJump([](CJumpDlg& dlg) {
        QTableView* pList = dlg.GetList();
        EXPECT_EQ(pList->model()->rowCount(), kPages);
        EXPECT_EQ(CurrentRow(dlg), 150000);
        // The row has to be scrolled into view on opening, not merely be current.
        EXPECT_TRUE(pList->viewport()->rect().intersects(pList->visualRect(pList->currentIndex())));
        Click(dlg.GetDownButton());
        EXPECT_EQ(CurrentRow(dlg), 150001);
        EXPECT_EQ(pList->model()->index(150000, 0).data().toString(), QStringLiteral("W150002"));
        EXPECT_EQ(pList->model()->index(150001, 0).data().toString(), QStringLiteral("W150001"));
        Click(Button(dlg, QStringLiteral("OK")));
    });
    EXPECT_EQ(CurrentMark(), QStringLiteral("W150001"));
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("150002/200000"));
    EXPECT_TRUE(Doc().IsModified());
}

}  // namespace
