// The wall list: its cells as the screen shows them, sorting, the verdict
// filter, repeated marks and the rows as text for a spreadsheet.

#include "core/output/WallList.h"

#include <gtest/gtest.h>

#include "support/CalcProject.h"

namespace {

// Four pages, one for each of the verdicts OK, none, NG and error, with one mark used twice.
// Expected rows are mostly given by the "No." column, which counts pages from 1 in the order SetUp
// adds them.
class WallList : public CalcProject {
protected:
    // W1 calculated (OK), W2 never calculated, W1 again with Qs 200 (NG),
    // W4 stopped on an error.
    void SetUp() override
    {
        CalcProject::SetUp();
        UseWorkedExample();
        m_page.m_strMark = "W1";
        // Add() works on a copy, so m_page stays uncalculated and the two pages copied from it
        // below start without results.
        Add(m_page, true);
        CZilvan blank;
        blank.m_strMark = "W2";
        Add(blank, false);
        CZilvan ng = m_page;
        // Four times the Qs of W1 gives QD 400.00 against 100.00 and a ratio of 2.921 against
        // 0.730. The other thickness makes this the only row that stands apart when sorting by t.
        ng.m_dQs = 200;
        ng.m_dThickness = 180;
        Add(ng, true);
        CZilvan error = m_page;
        error.m_strMark = "W4";
        error.m_strConcrete = "Fc999";
        Add(error, true);
    }
    void Add(CZilvan page, bool bCalculate)
    {
        if (bCalculate) m_cnt.CheckWall(page);
        m_cnt.m_listPage.AddTail(std::make_unique<CZilvan>(page));
    }
    // Reads by row as displayed, not by page, so the texts come in the order that the sort and the
    // filter leave.
    std::vector<std::string> Column(const CWallList& list, EWallColumn e)
    {
        std::vector<std::string> texts;
        for (std::size_t r = 0; r < list.GetRowCount(); ++r) texts.push_back(list.CellText(r, e));
        return texts;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(WallList, RowsShowEachPageInTheInputUnits)
{
    const CWallList list(m_cnt.m_listPage);
    ASSERT_EQ(list.GetRowCount(), 4u);
    const struct {
        EWallColumn e;
        const char* header;
        Texts texts;
    } columns[] = {
        {EWallColumn::number, "No.", {"1", "2", "3", "4"}},
        {EWallColumn::mark, "符号", {"W1", "W2", "W1", "W4"}},
        {EWallColumn::thickness, "t(mm)", {"150.0", "150.0", "180.0", "150.0"}},
        {EWallColumn::QD, "QD(t)", {"100.00", "-", "400.00", "-"}},
        {EWallColumn::Q1, "Q1(t)", {"73.50", "-", "88.20", "-"}},
        {EWallColumn::ratio, "検定比", {"0.730", "-", "2.921", "-"}},
        {EWallColumn::verdict, "判定", {"OK", "-", "NG", "エラー"}},
        {EWallColumn::errors, "ｴﾗｰ", {"0", "0", "0", "1"}},
        {EWallColumn::warnings, "ﾜｰﾆﾝｸﾞ", {"0", "0", "1", "0"}},
    };
    for (const auto& c : columns) {
        EXPECT_EQ(CWallList::Header(c.e), c.header);
        EXPECT_EQ(Column(list, c.e), c.texts) << c.header;
    }
    // Header() is static and follows the units in force at the call, so the list need not be built
    // again for the label to change.
    UseUnits(1);
    EXPECT_EQ(CWallList::Header(EWallColumn::Q2), "Q2(kN)");
}

TEST_F(WallList, SortsByAnyColumnBothWaysWithTiesInPageOrder)
{
    CWallList list(m_cnt.m_listPage);
    // Pages 1 and 3 share the mark W1 and stay in the order 1, 3 in both directions: descending is
    // not the ascending order reversed. The cases run on one list, so each sort must also be
    // independent of the order the one before it left.
    const struct {
        EWallColumn e;
        bool bDescending;
        Texts numbers;
    } cases[] = {
        {EWallColumn::mark, false, {"1", "3", "2", "4"}},
        {EWallColumn::mark, true, {"4", "2", "1", "3"}},
        {EWallColumn::thickness, true, {"3", "1", "2", "4"}},
        {EWallColumn::QD, false, {"2", "4", "1", "3"}},       // "-" is 0
        {EWallColumn::ratio, true, {"3", "1", "2", "4"}},     // no ratio last
        {EWallColumn::verdict, false, {"2", "1", "3", "4"}},  // -, OK, NG, エラー
        {EWallColumn::number, true, {"4", "3", "2", "1"}},
    };
    for (const auto& c : cases) {
        list.Sort(c.e, c.bDescending);
        EXPECT_EQ(Column(list, EWallColumn::number), c.numbers) << CWallList::Header(c.e) << c.bDescending;
    }
    // No column means page order again, here after a sort that had turned it round.
    list.Sort(std::nullopt, false);
    EXPECT_EQ(Column(list, EWallColumn::number), (Texts{"1", "2", "3", "4"}));
}

TEST_F(WallList, FilterKeepsThePagesOfOneVerdictAndFollowsARefresh)
{
    CWallList list(m_cnt.m_listPage);
    // One list goes through all filters in turn, so each must choose from all pages and not from
    // the rows the last one left. A filter that no page meets gives an empty list.
    const struct {
        EWallFilter eFilter;
        Texts numbers;
    } cases[] = {
        {EWallFilter::ng, {"3"}},
        {EWallFilter::error, {"4"}},
        {EWallFilter::outOfScope, {}},
        {EWallFilter::uncalculated, {"2"}},
        {EWallFilter::all, {"1", "2", "3", "4"}},
    };
    for (const auto& c : cases) {
        list.SetFilter(c.eFilter);
        EXPECT_EQ(Column(list, EWallColumn::number), c.numbers) << static_cast<int>(c.eFilter);
    }
    list.SetFilter(EWallFilter::uncalculated);
    list.Sort(EWallColumn::number, true);
    // Page 0 has been calculated and is hidden by this filter, so it has no row.
    EXPECT_FALSE(list.RowOfPage(0));
    m_cnt.m_listPage.GetAtIndex(0)->m_bUncalculated = true;  // W1 changed
    // The list does not follow a changed page until Refresh(), which keeps the filter and the
    // sort: page 1 joins page 2, in descending order.
    list.Refresh();
    EXPECT_EQ(Column(list, EWallColumn::number), (Texts{"2", "1"}));
    // Both indexes count from 0, and the two calls go opposite ways: page 0 (No. 1) is in row 1,
    // and row 0 holds page 1 (No. 2).
    EXPECT_EQ(list.RowOfPage(0), 1u);
    EXPECT_EQ(list.PageIndex(0), 1u);
}

TEST_F(WallList, MarksOfMoreThanOnePageAreKnown)
{
    CWallList list(m_cnt.m_listPage);
    std::vector<bool> repeated;
    for (std::size_t r = 0; r < list.GetRowCount(); ++r) repeated.push_back(list.IsRepeatedMark(r));
    EXPECT_EQ(repeated, (std::vector<bool>{true, false, true, false}));
    // Renaming one of the two W1 pages also clears the flag of the other, whose own mark has not
    // changed.
    m_cnt.m_listPage.GetAtIndex(2)->m_strMark = "W3";
    list.Refresh();
    EXPECT_FALSE(list.IsRepeatedMark(0));
}

TEST_F(WallList, RowsCopiedAsTabSeparatedLinesUnderTheHeader)
{
    // A tab inside a mark would push the cells after it one column to the right when pasted, so it
    // is copied as a blank.
    m_cnt.m_listPage.GetAtIndex(1)->m_strMark = "W2\tX";
    CWallList list(m_cnt.m_listPage);
    list.Sort(EWallColumn::number, true);
    // The numbers are rows as displayed: in the order 4, 3, 2, 1, rows 0 and 2 are the pages 4 and
    // 2.
    EXPECT_EQ(list.CopyText({0, 2}), "No.\t符号\tt(mm)\tL(mm)\tH(mm)\tQD(t)\tQ1(t)\tQ2(t)\t検定比\t判定\tｴﾗｰ\tﾜｰﾆﾝｸﾞ\n"
                                     "4\tW4\t150.0\t7000.0\t3000.0\t-\t-\t-\t-\tエラー\t1\t0\n"
                                     "2\tW2 X\t150.0\t7000.0\t3000.0\t-\t-\t-\t-\t-\t0\t0\n");
}

}  // namespace
