// The message window: its lines, the jump from a header line and from any
// line, the line where the selection starts, closing through the view,
// where it opens, and its lines on a project of many pages.

#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <algorithm>

#include "ui/support/FrameFixture.h"
#include "ui/view/MessageDlg.h"

namespace {

TEST(JumpKey, IsTheFirstRunWithoutBrackets)
{
    struct {
        const char* line;
        const char* key;
    } cases[] = {
        {"[W12]", "W12"},
        {"[耐震壁A]", "耐震壁A"},
        {"  E:コンクリート材質が未定義です", "  E:コンクリート材質が未定義です"},
        {"  W:値[注]", "  W:値"},
        {"]][W3][x]", "W3"},
        {"[]", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CMessageDlg::JumpKey(c.line), c.key) << c.line;
}

class MessageWindow : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W2")});
        m_pFrame->show();
        Doc().OnJumpPage(0);
        Run(QStringLiteral("actionCalcAll"));  // every page has a design shear force of 0
        ASSERT_TRUE(View().HasMessageWindow());
    }
    CMessageDlg& Dlg() { return *View().GetMessageWindow(); }
    QTableView& List() { return *Dlg().GetList(); }
    QModelIndex Row(int nRow) { return List().model()->index(nRow, 0); }
    QString Shown(int nRow) { return Row(nRow).data().toString(); }

    // The row of the line that is exactly text, or -1.
    int RowOf(const std::string& text)
    {
        const CMessageLines& lines = Dlg().GetLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == text) return static_cast<int>(i);
        return -1;
    }
    // Makes the line current as a click does, nothing else selected.
    void PutCaretOn(int nRow)
    {
        ASSERT_GE(nRow, 0);
        List().setCurrentIndex(Row(nRow));
    }
    // Selects the lines from nAnchor to nCaret as a drag does.
    void Select(int nAnchor, int nCaret)
    {
        List().setCurrentIndex(Row(nAnchor));
        List().selectionModel()->select(QItemSelection(Row(std::min(nAnchor, nCaret)), Row(std::max(nAnchor, nCaret))),
                                        QItemSelectionModel::ClearAndSelect);
        List().selectionModel()->setCurrentIndex(Row(nCaret), QItemSelectionModel::NoUpdate);
    }
    void Jump()
    {
        QTest::mouseClick(Dlg().GetJumpButton(), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    void DoubleClick(int nRow)
    {
        List().scrollTo(Row(nRow));
        const QPoint pt = List().visualRect(Row(nRow)).center();
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, pt);
        QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, pt);
        QCoreApplication::processEvents();
    }
};

TEST_F(MessageWindow, ShowsEachLineOfTheMessages)
{
    const CMessageLines& lines = Doc().m_arrMessageText;
    ASSERT_EQ(List().model()->rowCount(), int(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Shown(int(i)).toStdString(), lines[i]);
    EXPECT_EQ(Shown(0), QStringLiteral("[W1]"));
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("メッセージ"));
}

TEST_F(MessageWindow, JumpOnAHeaderLineShowsTheFirstPageOfThatMark)
{
    struct {
        const char* line;
        const char* mark;
        int nCurrent;
    } cases[] = {
        {"[W3]", "W3", 2},
        {"[W2]", "W2", 1},  // two pages are marked W2: the first of them
        {"[W1]", "W1", 0},
    };
    for (const auto& c : cases) {
        PutCaretOn(RowOf(c.line));
        const int nBefore = Doc().GetCurrentIndex();
        QTest::mouseClick(Dlg().GetJumpButton(), Qt::LeftButton);
        EXPECT_EQ(Doc().GetCurrentIndex(), nBefore) << "the jump is queued";
        QCoreApplication::processEvents();
        EXPECT_EQ(CurrentMark().toStdString(), c.mark) << c.line;
        EXPECT_EQ(Doc().GetCurrentIndex(), c.nCurrent) << c.line;
        EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("%1/4").arg(c.nCurrent + 1));
    }
    EXPECT_TRUE(View().HasMessageWindow()) << "the window stays with its lines";
}

TEST_F(MessageWindow, DoubleClickOnAnyLineShowsThePageItBelongsTo)
{
    // Each line of W3's block: its header and its message lines.
    const int nHeader = RowOf("[W3]");
    ASSERT_GE(nHeader, 0);
    for (int nRow = nHeader; nRow < List().model()->rowCount() && (nRow == nHeader || Shown(nRow).startsWith(' '));
         ++nRow) {
        SCOPED_TRACE(Shown(nRow).toStdString());
        Doc().OnJumpPage(0);
        DoubleClick(nRow);
        EXPECT_EQ(CurrentMark(), QStringLiteral("W3"));
    }
}

TEST_F(MessageWindow, JumpOnAMessageLineDoesNothing)
{
    Doc().OnJumpPage(2);
    PutCaretOn(1);
    Jump();
    EXPECT_EQ(Doc().GetCurrentIndex(), 2);
}

TEST_F(MessageWindow, JumpTakesTheLineWhereTheSelectionStarts)
{
    // The header of W3 has the last message line of W2 above it and its own
    // first message line below.
    const int nHeader = RowOf("[W3]");
    ASSERT_TRUE(nHeader > 0 && nHeader + 1 < List().model()->rowCount());
    struct {
        const char* name;
        int nAnchor;       // line where the selection was begun, from the header
        int nCaret;        // line the caret was dragged to
        const char* mark;  // page shown afterwards
    } cases[] = {
        {"down from the header", 0, +1, "W3"},
        {"up into the header", +1, 0, "W3"},
        {"down into the header", -1, 0, "W1"},
    };
    for (const auto& c : cases) {
        Doc().OnJumpPage(0);
        Select(nHeader + c.nAnchor, nHeader + c.nCaret);
        Jump();
        EXPECT_EQ(CurrentMark().toStdString(), c.mark) << c.name;
    }
}

TEST_F(MessageWindow, LongLinesScrollSidewaysWhole)
{
    const std::string longLine =
        "  W:" + std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z');
    Doc().m_arrMessageText = {"[W1]", longLine};
    Dlg().RefreshText();
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(1).toStdString(), longLine) << "the line is one line of the list";
    EXPECT_GT(List().horizontalScrollBar()->maximum(), 0) << "the list scrolls to its end";
    EXPECT_EQ(List().visualRect(Row(0)).height(), List().visualRect(Row(1)).height());
}

// The window shows the lines it was given: a print (or anything else) that
// rebuilds the document's lines afterwards leaves them alone.
TEST_F(MessageWindow, KeepsTheLinesItTookUntilRefreshed)
{
    const CMessageLines taken = Dlg().GetLines();
    Doc().GetCurrentPage()->m_strMark = "W9";
    Doc().UpdateMessageText();
    ASSERT_NE(Doc().m_arrMessageText, taken);
    EXPECT_EQ(Dlg().GetLines(), taken);
    EXPECT_EQ(Shown(0), QStringLiteral("[W1]"));
    Dlg().RefreshText();
    EXPECT_EQ(Shown(0), QStringLiteral("[W9]"));
}

TEST_F(MessageWindow, CancelEscapeAndCloseBoxLetTheViewCloseIt)
{
    const std::function<void(CMessageDlg&)> ways[] = {
        [](CMessageDlg& dlg) { QTest::mouseClick(dlg.GetCancelButton(), Qt::LeftButton); },
        [](CMessageDlg& dlg) { QTest::keyClick(dlg.GetList(), Qt::Key_Escape); },
        [](CMessageDlg& dlg) { dlg.close(); },
    };
    for (const auto& close : ways) {
        if (!View().HasMessageWindow()) Run(QStringLiteral("actionViewMessage"));
        close(Dlg());
        EXPECT_TRUE(View().HasMessageWindow()) << "the window does not close itself";
        QCoreApplication::processEvents();
        EXPECT_FALSE(View().HasMessageWindow());
        EXPECT_FALSE(Command(QStringLiteral("actionViewMessage"))->isChecked());
    }
}

TEST_F(MessageWindow, OpensCentredFirstThenWhereItWasLast)
{
    const QRect frame = m_pFrame->frameGeometry();
    const QRect first = Dlg().frameGeometry();
    EXPECT_LE(std::abs(first.center().x() - frame.center().x()), 2);
    EXPECT_LE(std::abs(first.center().y() - frame.center().y()), 2);
    EXPECT_EQ(Dlg().minimumSize(), Dlg().maximumSize()) << "fixed size";
    const QSize size = Dlg().size();

    Dlg().move(first.topLeft() + QPoint(37, 23));
    const QPoint moved = Dlg().pos();
    Run(QStringLiteral("actionViewMessage"));
    Run(QStringLiteral("actionViewMessage"));
    EXPECT_EQ(Dlg().pos(), moved);
    EXPECT_EQ(Dlg().size(), size);
}

TEST_F(MessageWindow, PageCommandsLeaveItsLinesAlone)
{
    const CMessageLines before = Dlg().GetLines();
    Run(QStringLiteral("actionPageNext"));
    Run(QStringLiteral("actionPageInsert"));
    Run(QStringLiteral("actionPageLast"));
    EXPECT_EQ(Dlg().GetLines(), before);
}

// 30,000 pages of two lines each: the lines near the end are reached, shown
// and jumped from as those at the start are.
TEST_F(MessageWindow, JumpsAndSelectionOnAProjectOfManyPages)
{
    constexpr int kPages = 30000;
    MakeManyPages(kPages);
    CZilvanDoc& doc = Doc();
    doc.ShowCurrentPage();
    Run(QStringLiteral("actionCalcAll"));
    ASSERT_EQ(List().model()->rowCount(), 2 * kPages) << "a header and one warning a page";
    EXPECT_EQ(List().currentIndex().row(), 0) << "the window starts at its first line";

    const int nHeader = RowOf("[W29000]");
    ASSERT_EQ(nHeader, 2 * 28999);
    // Selected from its warning line up into the header: that page.
    List().scrollTo(Row(nHeader + 1));
    Select(nHeader + 1, nHeader);
    Jump();
    EXPECT_EQ(doc.GetCurrentIndex(), 28999);
    EXPECT_TRUE(List().viewport()->rect().intersects(List().visualRect(Row(nHeader))));
    // The last line, a warning, belongs to the last page.
    DoubleClick(2 * kPages - 1);
    EXPECT_EQ(doc.GetCurrentIndex(), kPages - 1);
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("%1/%1").arg(kPages));
    // A warning line alone does nothing.
    PutCaretOn(3);
    Jump();
    EXPECT_EQ(doc.GetCurrentIndex(), kPages - 1);
}

}  // namespace
