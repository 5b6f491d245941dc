/*
 * Checks the text, judge number, value kind and alignment that a CSheetCell gives for what it
 * shows. A cell is built with a format and either a label or a pointer to a variable, and
 * GetCellText formats the variable's content at the time of the call. The table covers the choice
 * between a formatted value and a dash, and the single tests cover empty strings, alignment and
 * later changes of the variable.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/sheet/SheetCell.h"

namespace {

struct CellTextCase {
    const char* name;
    CellEdit edit;
    const char* format;
    double real;  // used by Real cells
    int integer;  // used by Int and Judge cells
    // Chooses which kind of value the cell is given, and is also the kind that GetValueKind must
    // return.
    CellValue kind;
    const char* expected;
    // Expected judge number: the raw integer for Judge cells, 0 for the others.
    int judge;
};

class CellTextTest : public ::testing::TestWithParam<CellTextCase> {};

TEST_P(CellTextTest, ShowsFormattedValueOrDash)
{
    const CellTextCase& c = GetParam();
    double d = c.real;
    int n = c.integer;
    std::string s = "SD295";
    CSheetCell::Value value;
    // Except for the label, the cell receives the address of a local variable, so these locals
    // must live as long as the cell.
    switch (c.kind) {
    case CellValue::Text: value = "label"; break;
    case CellValue::Int: value = &n; break;
    case CellValue::Real: value = &d; break;
    case CellValue::String: value = &s; break;
    }
    const CSheetCell cell(0, 0, 8, c.edit, -1, c.format, value);
    // A start value that no case expects, so a cell that leaves the judge number unset fails.
    int nJudge = -99;
    EXPECT_EQ(cell.GetCellText(&nJudge), c.expected);
    EXPECT_EQ(nJudge, c.judge);
    EXPECT_EQ(cell.GetValueKind(), c.kind);
}

// Result cells show a dash when the absolute value is below 1e-10: -9e-11 gives "-", while 1e-10
// itself gives " 0.0000". Input cells show their zero, so that it can be seen and edited. The
// width in a format is a minimum, so 12345678.0 takes ten characters under %7.1f. Judge shows OK
// for 1, NG for 2 and a dash otherwise, yet hands back the raw number, such as 7. The names become
// test names and must be unique and without blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellTextTest,
    ::testing::Values(
        CellTextCase{"RealResultZero", CellEdit::None, "%7.4f", 0.0, 0, CellValue::Real, "-", 0},
        CellTextCase{"RealResultNearZero", CellEdit::None, "%7.2f", -9e-11, 0, CellValue::Real, "-", 0},
        CellTextCase{"RealResultAtZeroBound", CellEdit::None, "%7.4f", 1e-10, 0, CellValue::Real, " 0.0000", 0},
        CellTextCase{"RealResult", CellEdit::None, "%7.2f", 123.456, 0, CellValue::Real, " 123.46", 0},
        CellTextCase{"RealInputZero", CellEdit::Edit, "%7.1f", 0.0, 0, CellValue::Real, "    0.0", 0},
        CellTextCase{"RealInputNegative", CellEdit::Edit, "%7.1f", -2.5, 0, CellValue::Real, "   -2.5", 0},
        CellTextCase{"RealWiderThanFormat", CellEdit::Edit, "%7.1f", 12345678.0, 0, CellValue::Real, "12345678.0", 0},
        CellTextCase{"IntResultZero", CellEdit::None, "%d", 0.0, 0, CellValue::Int, "-", 0},
        CellTextCase{"IntResult", CellEdit::None, "%d", 0.0, 3, CellValue::Int, "3", 0},
        CellTextCase{"IntInputZero", CellEdit::Edit, "%d", 0.0, 0, CellValue::Int, "0", 0},
        CellTextCase{"IntInputNegative", CellEdit::Edit, "%d", 0.0, -1, CellValue::Int, "-1", 0},
        CellTextCase{"JudgeNone", CellEdit::Judge, "%s", 0.0, 0, CellValue::Int, "-", 0},
        CellTextCase{"JudgeOk", CellEdit::Judge, "%s", 0.0, 1, CellValue::Int, "OK", 1},
        CellTextCase{"JudgeNg", CellEdit::Judge, "%s", 0.0, 2, CellValue::Int, "NG", 2},
        CellTextCase{"JudgeUnknown", CellEdit::Judge, "%s", 0.0, 7, CellValue::Int, "-", 7},
        CellTextCase{"JudgeNegative", CellEdit::Judge, "%s", 0.0, -1, CellValue::Int, "-", -1},
        CellTextCase{"Label", CellEdit::None, "%s", 0.0, 0, CellValue::Text, "label", 0},
        CellTextCase{"StringInList", CellEdit::BarMaterial, "%s", 0.0, 0, CellValue::String, "SD295", 0}),
    [](const ::testing::TestParamInfo<CellTextCase>& info) { return std::string(info.param.name); });

TEST(SheetCell, EmptyStringShowsEmptyNotDash)
{
    std::string s;
    const CSheetCell cell(0, 0, 16, CellEdit::Edit, 0, "%s", &s);
    // The dash for zero results has no counterpart for strings: an empty one stays empty.
    EXPECT_EQ(cell.GetCellText(), "");
}

TEST(SheetCell, LabelsLeftAndValuesCentred)
{
    int n = 0;
    double d = 0;
    std::string s;
    EXPECT_EQ(CSheetCell(0, 0, 8, CellEdit::None, -1, "%s", " 符号").m_nAlign, 0);
    EXPECT_EQ(CSheetCell(0, 0, 8, CellEdit::Edit, 0, "%d", &n).m_nAlign, 1);
    // A result that cannot be edited is still centred (1), so the alignment follows the kind of
    // value and not the kind of editor; only the literal label is left-aligned (0).
    EXPECT_EQ(CSheetCell(0, 0, 8, CellEdit::None, -1, "%7.1f", &d).m_nAlign, 1);
    EXPECT_EQ(CSheetCell(0, 0, 8, CellEdit::Concrete, 0, "%s", &s).m_nAlign, 1);
}

TEST(SheetCell, ShowsTheFieldAsItIsNow)
{
    double d = 0;
    int nJudge = 0;
    const CSheetCell real(0, 0, 8, CellEdit::None, -1, "%7.2f", &d);
    const CSheetCell judge(0, 0, 8, CellEdit::Judge, -1, "%s", &nJudge);
    EXPECT_EQ(real.GetCellText(), "-");
    EXPECT_EQ(judge.GetCellText(), "-");
    // The cells are not rebuilt after this change. They keep addresses, so a recalculated field
    // shows without making the sheet again.
    d = 12.5;
    nJudge = 2;
    EXPECT_EQ(real.GetCellText(), "  12.50");
    EXPECT_EQ(judge.GetCellText(), "NG");
}

}  // namespace
