/*
 * Builds sheets from a default page and checks the cells that come out: text, place, edit code, id
 * and the page field each editable value points at. Layout checks go through RowsOf, which folds
 * the cell list into one comparable record per row. Cells hold pointers into the page, so some
 * tests change a field after a build and read the texts again without rebuilding. The unit tests
 * set the global g_bSIUnit and the output units, then check whether force cells point at the page
 * or at converted copies owned by the sheet. The fixture resets that global around each test, so a
 * case may leave it changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/model/Globals.h"
#include "core/model/Zilvan.h"
#include "core/model/ZilvanCnt.h"
#include "core/sheet/Sheet.h"
#include "support/SheetFixture.h"

namespace {

// One row of a built sheet: texts joined by '|', cells as x+width, edit codes.
struct Row {
    std::string texts;
    std::string geometry;
    std::string edits;
};

// Cells are appended in list order and not sorted by x, so the strings also pin the order in which
// the build adds the cells of a row. Texts are formatted here, at the time of the call, from the
// values the cells point at.
std::map<int, Row> RowsOf(const CSheet& sheet)
{
    std::map<int, Row> rows;
    for (const CSheetCell& cell : sheet.m_listCells) {
        Row& row = rows[cell.m_nY];
        // Texts alone can't tell whether this is the row's first cell, because a cell may have an
        // empty text. Geometry is filled by every cell, so it decides: cells "" and "-" give "|-",
        // not "-". The separator must be picked before either string grows.
        const char* sep = row.texts.empty() && row.geometry.empty() ? "" : "|";
        row.texts += sep + cell.GetCellText();
        row.geometry +=
            (row.geometry.empty() ? "" : " ") + std::to_string(cell.m_nX) + "+" + std::to_string(cell.m_nWidth);
        row.edits += (row.edits.empty() ? "" : " ") + std::to_string(static_cast<int>(cell.m_nEdit));
    }
    return rows;
}

// Returns a pointer into the sheet's own list, so it must not be used after the next BuildSheet,
// which refills that list. Cells that can't be edited have negative ids, so look up ids from 0 on.
// Callers that dereference the result directly rely on the id being there.
const CSheetCell* CellWithId(const CSheet& sheet, int nId)
{
    for (const CSheetCell& cell : sheet.m_listCells)
        if (cell.m_nId == nId) return &cell;
    return nullptr;
}

// Address a cell's value points at, whatever its kind.
const void* Target(const CSheetCell& cell)
{
    // Erasing the type lets string, double and int fields be compared in one table of addresses.
    // Each alternative of the variant has to be a pointer for this to compile.
    return std::visit([](auto p) { return static_cast<const void*>(p); }, cell.m_value);
}

using SheetTest = SheetFixture;

TEST_F(SheetTest, ScreenSheetOfDefaultPage)
{
    // With kInputUnits the last argument has no effect: it asks for 1, yet the force labels below
    // read (t), because g_bSIUnit is 0.
    sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 1);
    // A row spans 32 columns, labels in 0 to 15 and values in 16 to 31. Row 17 splits its value
    // half as 3+5+3+5 for two pairs of count and bar. Edit code 0 marks a plain cell; the
    // judgement cells of rows 13 and 21 have code 14 but are not among the editable cells that get
    // ids.
    const std::map<int, Row> expected = {
        {0, {" 符号|W", "0+16 16+16", "0 10"}},
        {1, {" ｺﾝｸﾘｰﾄ材質|Fc210", "0+16 16+16", "0 11"}},
        {2, {" 壁筋| 柱帯筋|SD295|SD295", "0+8 8+8 16+8 24+8", "0 0 12 12"}},
        {3, {" 壁厚 t(mm)|  150.0", "0+16 16+16", "0 10"}},
        {4, {" L (mm)| H| 7000.0| 3000.0", "0+8 8+8 16+8 24+8", "0 0 10 10"}},
        {5, {" L'| H'| 6500.0| 2500.0", "0+8 8+8 16+8 24+8", "0 0 10 10"}},
        {6, {" lo (1)| ho (1)|    0.0|    0.0", "0+8 8+8 16+8 24+8", "0 0 10 10"}},
        {7, {" r1| r2|-|-", "0+8 8+8 16+8 24+8", "0 0 0 0"}},
        {8, {" r3||-|", "0+8 8+8 16+8 24+8", "0 0 0 0"}},
        {9, {" 壁配筋|D10@200(D)", "0+16 16+16", "0 1"}},
        {10, {" Ps(%)|-", "0+16 16+16", "0 0"}},
        {11, {" Qs(t)| 倍率 n|   0.00|  2.000", "0+8 8+8 16+8 24+8", "0 0 10 10"}},
        {12, {" QD = n･Qs|-", "0+16 16+16", "0 0"}},
        {13, {" Q1| 判定|-|-", "0+8 8+8 16+8 24+8", "0 0 0 14"}},
        {14, {" 柱 B(mm)|  500.0|  500.0", "0+16 16+8 24+8", "0 10 10"}},
        {15, {" 柱 D|  500.0|  500.0", "0+16 16+8 24+8", "0 10 10"}},
        {16, {" 柱 dt|   50.0|   50.0", "0+16 16+8 24+8", "0 10 10"}},
        {17, {" 帯筋 本数|2|D10|2|D10", "0+16 16+3 19+5 24+3 27+5", "0 10 13 10 13"}},
        {18, {" 帯筋 ﾋﾟｯﾁ(mm)|100|100", "0+16 16+8 24+8", "0 10 10"}},
        {19, {" Qc(t)|-|-", "0+16 16+8 24+8", "0 0 0"}},
        {20, {" Qw|-", "0+16 16+16", "0 0"}},
        {21, {" Q2| 判定|-|-", "0+8 8+8 16+8 24+8", "0 0 0 14"}},
        {22, {" lo (2)| ho (2)|    0.0|    0.0", "0+8 8+8 16+8 24+8", "0 0 10 10"}},
        {23, {" Tv(t)| at(cm2)|-|-", "0+8 8+8 16+8 24+8", "0 0 0 0"}},
        {24, {" Th| at|-|-", "0+8 8+8 16+8 24+8", "0 0 0 0"}},
        {25, {" Td| at|-|-", "0+8 8+8 16+8 24+8", "0 0 0 0"}},
        {26, {" 縦筋| 横筋|-|D13|-|D13", "0+8 8+8 16+3 19+5 24+3 27+5", "0 0 0 13 0 13"}},
        {27, {" 斜筋| at'|-|D13|-", "0+8 8+8 16+3 19+5 24+8", "0 0 0 13 0"}},
    };
    const std::map<int, Row> actual = RowsOf(sheet);
    // The loop walks the expected rows, so without this check an extra row in the sheet would go
    // unnoticed.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [y, row] : expected) {
        SCOPED_TRACE("row " + std::to_string(y));
        // Stops with the row named in the trace; at() would throw on a missing row instead.
        ASSERT_TRUE(actual.count(y));
        EXPECT_EQ(actual.at(y).texts, row.texts);
        EXPECT_EQ(actual.at(y).geometry, row.geometry);
        EXPECT_EQ(actual.at(y).edits, row.edits);
    }
}

// What a build must yield for one rate formula with or without the label half.
struct CountCase {
    int formula;
    ESheetLabels labels;
    std::size_t rows;
    std::size_t cells;
    std::size_t texts;  // Text cells: the labels, and the empty value cell of the r3 row
};

class SheetCountTest : public SheetTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(SheetCountTest, RowsCellsAndIds)
{
    // The formula is read from cnt during the build, so it has to be set first.
    const CountCase& c = GetParam();
    cnt.m_nRateFormula = c.formula;
    sheet.BuildSheet(&page, cnt, c.labels, kInputUnits, 0);
    EXPECT_EQ(RowsOf(sheet).size(), c.rows);
    EXPECT_EQ(sheet.m_listCells.GetCount(), c.cells);

    std::size_t nTexts = 0;
    // Starts beyond the sheet's 32 columns, so that the first cell already replaces it.
    int nMinX = 100;
    std::vector<int> ids;
    for (const CSheetCell& cell : sheet.m_listCells) {
        if (cell.GetValueKind() == CellValue::Text) ++nTexts;
        // Text cells have alignment 0, all other kinds 1.
        EXPECT_EQ(cell.m_nAlign, cell.GetValueKind() == CellValue::Text ? 0 : 1);
        // Compares two truth values: a cell has an id exactly when it is editable.
        EXPECT_EQ(cell.m_nId >= 0, cell.IsEditable());
        if (cell.m_nId >= 0) ids.push_back(cell.m_nId);
        nMinX = std::min(nMinX, cell.m_nX);
        if (c.labels == kValuesOnly) {
            // Without labels the value half moves left by 16 columns, so no cell may reach past
            // column 16. The minimum x of 0 checked below shows that it really starts at the left
            // edge.
            EXPECT_LE(cell.m_nX + cell.m_nWidth, 16);
        }
    }
    EXPECT_EQ(nTexts, c.texts);
    EXPECT_EQ(nMinX, 0);
    // Editable cells are numbered 0 to 30 in list order, under either formula.
    ASSERT_EQ(ids.size(), 31u);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(ids[i], i);
    EXPECT_EQ(sheet.m_nNextCellId, 31);
}

// Formula 1 drops the r3 row. With labels that removes four cells (97 to 93), three of them Text
// (44 to 41); with values only it removes two (54 to 52), one of them Text. Leaving out the labels
// under formula 0 removes 97 - 54 = 43 cells, all Text: 44 - 1 = 43.
INSTANTIATE_TEST_SUITE_P(Cases, SheetCountTest,
                         ::testing::Values(CountCase{0, kWithLabels, 28, 97, 44}, CountCase{1, kWithLabels, 27, 93, 41},
                                           CountCase{0, kValuesOnly, 28, 54, 1}, CountCase{1, kValuesOnly, 27, 52, 0}));

// Rows 0 to 7 stay where they are and each later row moves up by one: the wall bar row from 9 to
// 8, the last row from 27 to 26.
TEST_F(SheetTest, FormulaOneMovesTheRowsBelowR3Up)
{
    cnt.m_nRateFormula = 1;
    sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 0);
    const std::map<int, Row> rows = RowsOf(sheet);
    EXPECT_EQ(rows.at(7).texts, " r1| r2|-|-");
    EXPECT_EQ(rows.at(8).texts, " 壁配筋|D10@200(D)");
    EXPECT_EQ(rows.at(26).texts, " 斜筋| at'|-|D13|-");
}

TEST_F(SheetTest, EditableCellsAreBoundToTheirFields)
{
    sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 0);
    // The index in this table is the expected cell id, so the order is that of the list, left to
    // right within a row. Row 17, for example, takes ids 20 to 23: count and bar of the first
    // column, then of the second. Inserting an editable cell shifts all ids after it.
    const std::vector<const void*> fields = {&page.m_strMark,
                                             &page.m_strConcrete,
                                             &page.m_strWallBarMaterial,
                                             &page.m_strHoopMaterial,
                                             &page.m_dThickness,
                                             &page.m_dLength,
                                             &page.m_dHeight,
                                             &page.m_dClearLength,
                                             &page.m_dClearHeight,
                                             &page.m_dOpeningWidth,
                                             &page.m_dOpeningHeight,
                                             &page.m_strWallBarText,
                                             &page.m_dQs,
                                             &page.m_dFactorN,
                                             &page.m_dColumnB[0],
                                             &page.m_dColumnB[1],
                                             &page.m_dColumnD[0],
                                             &page.m_dColumnD[1],
                                             &page.m_dColumnDt[0],
                                             &page.m_dColumnDt[1],
                                             &page.m_nHoopCount[0],
                                             &page.m_strHoopBar[0],
                                             &page.m_nHoopCount[1],
                                             &page.m_strHoopBar[1],
                                             &page.m_nHoopPitch[0],
                                             &page.m_nHoopPitch[1],
                                             &page.m_dOpeningWidth2,
                                             &page.m_dOpeningHeight2,
                                             &page.m_strVertBar,
                                             &page.m_strHorzBar,
                                             &page.m_strDiagBar};
    for (int i = 0; i < static_cast<int>(fields.size()); ++i) {
        SCOPED_TRACE("id " + std::to_string(i));
        const CSheetCell* pCell = CellWithId(sheet, i);
        ASSERT_NE(pCell, nullptr);
        EXPECT_EQ(Target(*pCell), fields[i]);
    }
}

TEST_F(SheetTest, EditsAndResultsShowWithoutRebuild)
{
    sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 0);
    *CellWithId(sheet, 4)->GetReal() = 180;
    // Writes through the cell's pointer, so the page's mark changes at once.
    CellWithId(sheet, 0)->SetString("W3");
    EXPECT_EQ(page.m_dThickness, 180);
    EXPECT_EQ(page.m_strMark, "W3");

    // Results are set on the page directly, as a calculation would leave them. The rows read below
    // must show them through the pointers of the earlier build.
    page.m_dR1 = 0.85;
    page.m_dQ1 = 123.456;
    page.m_nJudge1 = 1;
    page.m_nJudge2 = 2;
    // One column is left at zero to show that a zero result reads "-", while a zero input such as
    // Qs is written out as 0.00.
    page.m_dQc = {12.5, 0};
    page.m_nBarCountV = 4;
    page.m_dAtDPrime = 1.5;
    // Has to follow the changes, since the texts are made in this call. The judgement reads "-"
    // for 0, "OK" for 1 and "NG" for 2.
    const std::map<int, Row> rows = RowsOf(sheet);
    EXPECT_EQ(rows.at(0).texts, " 符号|W3");
    EXPECT_EQ(rows.at(3).texts, " 壁厚 t(mm)|  180.0");
    EXPECT_EQ(rows.at(7).texts, " r1| r2| 0.8500|-");
    EXPECT_EQ(rows.at(13).texts, " Q1| 判定| 123.46|OK");
    EXPECT_EQ(rows.at(19).texts, " Qc(t)|  12.50|-");
    EXPECT_EQ(rows.at(21).texts, " Q2| 判定|-|NG");
    EXPECT_EQ(rows.at(26).texts, " 縦筋| 横筋|4|D13|-|D13");
    EXPECT_EQ(rows.at(27).texts, " 斜筋| at'|-|D13|  1.500");
}

TEST_F(SheetTest, BuildRecomputesTheWallBarText)
{
    page.m_strWallBar2 = "D13";
    page.m_nArrangement = 2;
    // With the text cleared, whatever the cell shows afterwards must have been composed by the
    // build from sizes, pitch and arrangement.
    page.m_strWallBarText.clear();
    sheet.BuildSheet(&page, cnt, kValuesOnly, kInputUnits, 0);
    EXPECT_EQ(page.m_strWallBarText, "D10･D13@200(T)");
    EXPECT_EQ(CellWithId(sheet, 11)->GetCellText(), "D10･D13@200(T)");
}

TEST_F(SheetTest, NoPageLeavesTheSheetEmpty)
{
    // Output in SI from gravity input fills the list of converted values too, so that both lists
    // have something for the second build to remove.
    sheet.BuildSheet(&page, cnt, kWithLabels, kOutputUnits, 1);
    ASSERT_FALSE(sheet.m_listCells.IsEmpty());
    ASSERT_FALSE(sheet.m_listOutputValues.IsEmpty());
    sheet.BuildSheet(nullptr, cnt, kWithLabels, kInputUnits, 0);
    EXPECT_TRUE(sheet.m_listCells.IsEmpty());
    EXPECT_TRUE(sheet.m_listOutputValues.IsEmpty());
}

// One pairing of input units, sheet kind and output units, with the texts and number of
// conversions it must give.
struct UnitCase {
    const char* name;
    int inputSI;
    ESheetUnits units;
    // Matters for kOutputUnits; a kInputUnits sheet follows inputSI whatever stands here.
    int outputUnits;
    // Stored on the page in the input units, so the same force is 10 in gravity units and 98.0665
    // in SI.
    double qs;
    const char* qsRow;      // row 11
    const char* qcLabel;    // row 19, first cell
    const char* tvLabel;    // row 23, first cell
    std::size_t converted;  // converted forces of the build
};

class SheetUnitTest : public SheetTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(SheetUnitTest, ForcesInTheUnitsShown)
{
    const UnitCase& c = GetParam();
    g_bSIUnit = c.inputSI;
    page.m_dQs = c.qs;
    sheet.BuildSheet(&page, cnt, kWithLabels, c.units, c.outputUnits);
    const std::map<int, Row> rows = RowsOf(sheet);
    EXPECT_EQ(rows.at(11).texts, c.qsRow);
    EXPECT_EQ(rows.at(19).texts.substr(0, rows.at(19).texts.find('|')), c.qcLabel);
    EXPECT_EQ(rows.at(23).texts.substr(0, rows.at(23).texts.find('|')), c.tvLabel);
    EXPECT_EQ(sheet.m_listOutputValues.GetCount(), c.converted);
    // Conversion must leave the page's own value alone, to the last bit.
    EXPECT_EQ(page.m_dQs, c.qs);
    // Without conversion the force cell points at the page itself.
    EXPECT_EQ(CellWithId(sheet, 12)->GetReal() == &page.m_dQs, c.converted == 0);
}

// Only a kOutputUnits sheet whose units differ from the input converts: 10 t x 9.80665 = 98.0665,
// shown as 98.1, and 98.0665 / 9.80665 gives back 10.00. SI forces show one decimal, gravity
// forces two.
INSTANTIATE_TEST_SUITE_P(Cases, SheetUnitTest,
                         ::testing::Values(UnitCase{"GravityScreen", 0, kInputUnits, 1, 10,
                                                    " Qs(t)| 倍率 n|  10.00|  2.000", " Qc(t)", " Tv(t)", 0},
                                           UnitCase{"SIScreen", 1, kInputUnits, 0, 98.0665,
                                                    " Qs(kN)| 倍率 n|   98.1|  2.000", " Qc(kN)", " Tv(kN)", 0},
                                           UnitCase{"GravityPrintedInSI", 0, kOutputUnits, 1, 10,
                                                    " Qs(kN)| 倍率 n|   98.1|  2.000", " Qc(kN)", " Tv(kN)", 10},
                                           UnitCase{"SIPrintedInGravity", 1, kOutputUnits, 0, 98.0665,
                                                    " Qs(t)| 倍率 n|  10.00|  2.000", " Qc(t)", " Tv(t)", 10},
                                           UnitCase{"GravityPrintedInGravity", 0, kOutputUnits, 0, 10,
                                                    " Qs(t)| 倍率 n|  10.00|  2.000", " Qc(t)", " Tv(t)", 0},
                                           UnitCase{"SIPrintedInSI", 1, kOutputUnits, 1, 30,
                                                    " Qs(kN)| 倍率 n|   30.0|  2.000", " Qc(kN)", " Tv(kN)", 0}),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

TEST_F(SheetTest, ConvertedForcesAreCopiesFreedByTheNextBuild)
{
    page.m_dQs = 10;
    page.m_dQ1 = 5;
    sheet.BuildSheet(&page, cnt, kWithLabels, kOutputUnits, 1);
    // Valid until the second build below, after which the cell is looked up again.
    const CSheetCell* pQs = CellWithId(sheet, 12);
    EXPECT_DOUBLE_EQ(*pQs->GetReal(), 98.0665);
    EXPECT_EQ(page.m_dQs, 10);

    // An edit of the copy does not reach the page; a later change of the page
    // does not reach the copy.
    *pQs->GetReal() = 1;
    EXPECT_EQ(page.m_dQs, 10);
    page.m_dQ1 = 7;
    const std::map<int, Row> rows = RowsOf(sheet);
    // Q1 was 5 when copied: 5 x 9.80665 = 49.03, shown as 49.0. The page's 7 would have read 68.6.
    EXPECT_EQ(rows.at(13).texts, " Q1| 判定|   49.0|-");

    sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 1);
    EXPECT_TRUE(sheet.m_listOutputValues.IsEmpty());
    EXPECT_EQ(CellWithId(sheet, 12)->GetReal(), &page.m_dQs);
    EXPECT_EQ(RowsOf(sheet).at(13).texts, " Q1| 判定|   7.00|-");
}

struct OutputValueCase {
    int inputSI;
    int outputUnits;
    double value;
    // Multiplies the conversion factor. Into SI the value is multiplied by both, into gravity
    // units divided by both.
    double scale;
    double expected;
};

class OutputValueTest : public SheetTest, public ::testing::WithParamInterface<OutputValueCase> {};

TEST_P(OutputValueTest, ConvertsWithTheScale)
{
    const OutputValueCase& c = GetParam();
    g_bSIUnit = c.inputSI;
    // Must come before OutputValue, which converts according to the units chosen here.
    EXPECT_EQ(sheet.BeginOutputUnits(kOutputUnits, c.outputUnits), c.outputUnits);
    double d = c.value;
    const double* p = sheet.OutputValue(&d, c.scale);
    // A different address shows that the result is a copy, held in the sheet's list, and d keeps
    // its value.
    ASSERT_NE(p, &d);
    EXPECT_DOUBLE_EQ(*p, c.expected);
    EXPECT_EQ(d, c.value);
    EXPECT_EQ(sheet.m_listOutputValues.GetCount(), 1u);
}

// With scale 2: 10 x 9.80665 x 2 = 196.133, and 98.0665 / (9.80665 x 2) = 5. The sign is kept.
INSTANTIATE_TEST_SUITE_P(Cases, OutputValueTest,
                         ::testing::Values(OutputValueCase{0, 1, 10, 1.0, 98.0665},
                                           OutputValueCase{0, 1, 10, 2.0, 196.133},
                                           OutputValueCase{1, 0, 98.0665, 1.0, 10},
                                           OutputValueCase{1, 0, 98.0665, 2.0, 5},
                                           OutputValueCase{0, 1, -3, 1.0, -29.41995}));

TEST_F(SheetTest, BeginOutputUnitsChoosesTheUnitsShown)
{
    for (int nInput : {0, 1}) {
        g_bSIUnit = nInput;
        for (int nOutput : {0, 1}) {
            EXPECT_EQ(sheet.BeginOutputUnits(kInputUnits, nOutput), nInput);
            double d = 1;
            // The same pointer back means that nothing was converted or stored, which is why the
            // list is still empty at the end.
            EXPECT_EQ(sheet.OutputValue(&d, 1.0), &d);
            // Coming last in the pass, this leaves output units chosen, so the next pass also
            // checks that kInputUnits switches back.
            EXPECT_EQ(sheet.BeginOutputUnits(kOutputUnits, nOutput), nOutput);
        }
    }
    EXPECT_TRUE(sheet.m_listOutputValues.IsEmpty());
}

}  // namespace
