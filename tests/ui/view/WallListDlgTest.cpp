// The wall list window: opened from the 表示 menu, one row per page with its
// verdict, sorting by a header's click, the verdict filter, Enter and a
// double click showing the page, Ctrl+C, following every change of the
// project (an undo among them), and its place kept in the settings.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>

#include "ui/support/FrameFixture.h"
#include "ui/view/WallListDlg.h"
#include "ui/view/WallListModel.h"

namespace {

// Opens the wall list over a project of four pages, one for each of four verdicts, and checks the
// table against the document as either of them changes. SetUp calculates the pages and opens the
// window; the tests then work its header, filter, keys and mouse, or run frame commands, and read
// the cells back through the view's model. Rows are therefore in the order shown, after sorting
// and filtering, and a page is recognised by its number column. The window is modeless, so the
// frame's commands run while it is open.
class WallListWindow : public FrameFixture {
protected:
    // W1 OK, W2 NG, W3 with an error, W1 again not calculated since it changed.
    void SetUp() override
    {
        FrameFixture::SetUp();
        MakePages({QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W1")});
        for (CZilvan& page : Doc().m_pCnt->m_listPage) {
            page.m_dOpeningWidth = page.m_dOpeningHeight = 1000;
            page.m_dQs = 50;
        }
        // Page takes an index from 0: this is the page with number 2. Its load is ten times that
        // of the others, which makes it NG.
        Page(1).m_dQs = 500;
        Page(2).m_strConcrete = "Fc999";
        Doc().OnCalcAll();
        // After OnCalcAll, because calculating the page would give it a verdict again. It is
        // otherwise like the first page and reads OK once calculated.
        Page(3).m_bUncalculated = true;
        // The preparation must not count as a change: a later test checks that showing a page
        // leaves the project unmodified.
        Doc().SetModifiedFlag(false);
        m_pFrame->show();
        Run(QStringLiteral("actionViewWallList"));
        // A fatal failure in SetUp skips the test body, so Dlg() can dereference the pointer
        // without a check of its own.
        ASSERT_NE(m_pFrame->GetWallList(), nullptr);
    }
    CZilvan& Page(int n) { return *Doc().m_pCnt->m_listPage.GetAtIndex(n); }
    CWallListDlg& Dlg() { return *m_pFrame->GetWallList(); }
    QTableView& List() { return *Dlg().GetList(); }
    QStringList Column(EWallColumn e)
    {
        QStringList texts;
        // The model of the view, so a sort or a filter shows in the order and the number of the
        // texts.
        const QAbstractItemModel* pModel = List().model();
        for (int r = 0; r < pModel->rowCount(); ++r)
            texts.append(pModel->index(r, static_cast<int>(e)).data().toString());
        return texts;
    }
    void ClickHeader(EWallColumn e)
    {
        QHeaderView* pHeader = List().horizontalHeader();
        // The middle of the section, away from its edges, where a press would start resizing the
        // column. The position is relative to the viewport and so allows for sideways scrolling.
        const int x =
            pHeader->sectionViewportPosition(static_cast<int>(e)) + pHeader->sectionSize(static_cast<int>(e)) / 2;
        QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, {}, QPoint(x, pHeader->height() / 2));
    }
    void SetCurrentRow(int nRow) { List().setCurrentIndex(List().model()->index(nRow, 0)); }
};

TEST_F(WallListWindow, OpensFromTheViewMenuWithARowPerPage)
{
    EXPECT_TRUE(Dlg().isVisible());
    EXPECT_FALSE(Dlg().isModal());
    EXPECT_EQ(Dlg().windowTitle(), QStringLiteral("壁一覧"));
    EXPECT_EQ(Command(QStringLiteral("actionViewWallList"))->statusTip(),
              QStringLiteral("全ページの判定を一覧表示します。"));
    m_pFrame->UpdateCommandUI();
    EXPECT_TRUE(Command(QStringLiteral("actionViewWallList"))->isChecked());
    QStringList headers;
    for (int c = 0; c < kWallColumnCount; ++c) headers.append(List().model()->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(headers, (QStringList{"No.", "符号", "t(mm)", "L(mm)", "H(mm)", "QD(t)", "Q1(t)", "Q2(t)", "検定比",
                                    "判定", "ｴﾗｰ", "ﾜｰﾆﾝｸﾞ"}));
    EXPECT_EQ(Column(EWallColumn::verdict), (QStringList{"OK", "NG", "エラー", "-"}));
    // The ratio grows with the load: 50 gives 0.730 and 500 gives 7.302. A page with an error or
    // without a calculation has no ratio and shows "-".
    EXPECT_EQ(Column(EWallColumn::ratio), (QStringList{"0.730", "7.302", "-", "-"}));
    EXPECT_EQ(Column(EWallColumn::errors), (QStringList{"0", "0", "1", "0"}));
    // W1 on two pages: the warning colour; NG in red.
    const QAbstractItemModel* pModel = List().model();
    // Column 1 is the mark and column 9 the verdict. W1 stands on the first and last pages and
    // gets a colour of its own; W2 occurs once and has none.
    EXPECT_TRUE(pModel->index(0, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_FALSE(pModel->index(1, 1).data(Qt::ForegroundRole).isValid());
    EXPECT_EQ(pModel->index(1, 9).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(List().currentIndex().row(), 0) << "the current page's row";

    Run(QStringLiteral("actionViewWallList"));  // again: it closes
    // Closing only hides the window: the frame still hands out the object that is asked here.
    EXPECT_FALSE(Dlg().isVisible());
}

TEST_F(WallListWindow, HeaderClickSortsAndAFilterKeepsOneVerdict)
{
    ClickHeader(EWallColumn::ratio);
    // Ascending, with the pages without a ratio before 0.730 and 7.302.
    EXPECT_EQ(Column(EWallColumn::number), (QStringList{"3", "4", "1", "2"}));
    ClickHeader(EWallColumn::ratio);
    // Pages 3 and 4 tie and keep their page order in both directions; simply reversing the rows
    // would give 2, 1, 4, 3.
    EXPECT_EQ(Column(EWallColumn::number), (QStringList{"2", "1", "3", "4"}));
    ClickHeader(EWallColumn::mark);
    EXPECT_EQ(Column(EWallColumn::mark), (QStringList{"W1", "W1", "W2", "W3"}));

    QComboBox& filter = *Dlg().GetFilter();
    const QStringList choices{"すべて", "NG", "エラー", "適用範囲外", "未計算"};
    for (int i = 0; i < filter.count(); ++i) EXPECT_EQ(filter.itemText(i), choices[i]);
    // The filter works on top of the sort by mark that is still in force. Entry 1 leaves the NG
    // page, entry 4 the uncalculated one, and entry 0 brings all four back.
    filter.setCurrentIndex(1);
    EXPECT_EQ(Column(EWallColumn::number), (QStringList{"2"}));
    filter.setCurrentIndex(4);
    EXPECT_EQ(Column(EWallColumn::number), (QStringList{"4"}));
    filter.setCurrentIndex(0);
    EXPECT_EQ(Column(EWallColumn::number).size(), 4);
}

TEST_F(WallListWindow, EnterAndADoubleClickShowThePage)
{
    ClickHeader(EWallColumn::ratio);  // rows 3, 4, 1, 2
    // Row 3 of the sorted list is page number 2, index 1 in the document. Taking the row for the
    // page index would show the fourth page instead.
    SetCurrentRow(3);
    QTest::keyClick(List().viewport(), Qt::Key_Return);
    // Lets posted events run before the document is asked for its current page.
    QApplication::processEvents();
    EXPECT_EQ(Doc().GetCurrentIndex(), 1);
    EXPECT_EQ(m_pFrame->PageIndicatorText(), QStringLiteral("2/4"));
    // Row 0 is page number 3, so the document has to end at index 2 while the list stays at row 0.
    const QRect rc = List().visualRect(List().model()->index(0, 1));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, rc.center());
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, {}, rc.center());
    QApplication::processEvents();
    EXPECT_EQ(Doc().GetCurrentIndex(), 2);
    EXPECT_EQ(List().currentIndex().row(), 0) << "the list keeps the page shown selected";
    EXPECT_FALSE(Doc().IsModified()) << "showing a page changes nothing";
}

TEST_F(WallListWindow, CtrlCCopiesTheSelectedRowsWithTheHeader)
{
    // A row still selected from opening would be copied as well and add a line to the count below.
    List().clearSelection();
    // Select without Clear adds to the selection, so the second call keeps the first row; Rows
    // widens the one cell to its whole row.
    List().selectionModel()->select(List().model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    List().selectionModel()->select(List().model()->index(2, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Emptied first, so that text left from before cannot pass for the copy.
    QApplication::clipboard()->clear();
    QTest::keyClick(List().viewport(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    // Each line ends with a line feed, so the split leaves an empty fourth piece after the last
    // row.
    ASSERT_EQ(lines.size(), 4);  // the header, two rows, the last line end
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("No.\t符号\tt(mm)")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2\tW2\t150.0\t")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("\tエラー\t1\t0")));
}

TEST_F(WallListWindow, FollowsEveryChangeOfTheProjectAndItsUndo)
{
    Doc().OnJumpPage(3);
    Run(QStringLiteral("actionCalcPage"));
    // Only the last verdict changes, from "-" to OK; the undo has to bring the uncalculated state
    // back into the list.
    EXPECT_EQ(Column(EWallColumn::verdict), (QStringList{"OK", "NG", "エラー", "OK"}));
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Column(EWallColumn::verdict), (QStringList{"OK", "NG", "エラー", "-"}));
    Run(QStringLiteral("actionPageCopy"));
    EXPECT_EQ(Column(EWallColumn::mark), (QStringList{"W1", "W2", "W3", "W1", "W1"}));
    // The copy comes after the page it was made from, here at the end, and becomes the current
    // page, which the list selects.
    EXPECT_EQ(List().currentIndex().row(), 4);
    // The answer is set before the command, because the question comes up while the command runs.
    Answer(QMessageBox::Ok);
    Run(QStringLiteral("actionPageDelete"));
    // The first undo brings the deleted copy back, making five pages; the second takes back the
    // copying itself, leaving four.
    Run(QStringLiteral("actionEditUndo"));
    Run(QStringLiteral("actionEditUndo"));
    EXPECT_EQ(Column(EWallColumn::number).size(), 4);
    // A new project, the changes not saved: its one page.
    Answer(QMessageBox::No);
    Run(QStringLiteral("actionFileNew"));
    EXPECT_EQ(Column(EWallColumn::mark), (QStringList{"W"}));
}

TEST_F(WallListWindow, PlaceAndSizeAreKeptInTheSettings)
{
    Dlg().setGeometry(120, 140, 640, 300);
    // Read back after setGeometry, so the comparison uses the size the window really took.
    const QSize size = Dlg().size();
    ExitAndReopen();
    // The frame was made anew, so the list has to be opened again, and Dlg() now returns another
    // window than the one resized above.
    Run(QStringLiteral("actionViewWallList"));
    EXPECT_EQ(Dlg().size(), size);
    EXPECT_FALSE(m_pProfile->GetProfileString("WallList", "Geometry", "").empty());
}

}  // namespace
