/*
 * Checks how the cells of a sheet and the policy text beside them are drawn and measured. A
 * recording canvas stores each call as a line of text, so the tests compare coordinates, colours,
 * fonts and their order. DrawSheetAt places cells on a character grid and returns the far edge,
 * DrawSheetView adds the policy lines right of the cells through DrawFixedPitchText, and
 * CalcScrollSizes gives the size for the same layout. The expected numbers rest on a default font
 * of 8 by 16 pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/model/Globals.h"
#include "core/model/Zilvan.h"
#include "core/model/ZilvanCnt.h"
#include "core/platform/Cp932.h"
#include "core/sheet/Sheet.h"
#include "core/sheet/SheetDrawing.h"
#include "support/PrintFonts.h"
#include "support/RecordingCanvas.h"
#include "support/SheetFixture.h"

namespace {

using SheetDrawingTest = SheetFixture;

TEST(SheetDrawing, CellRectOnTheGrid)
{
    double d = 0;
    const CSheetCell cell(16, 3, 8, CellEdit::Edit, 0, "%7.1f", &d);
    // Column 16 * 8 is 128 and row 3 * 16 is 48. The right side is 128 + 8 * 8 + 1 = 193 and the
    // bottom 48 + 16 + 1 = 65; the extra pixel makes neighbours share a border line.
    EXPECT_EQ(CellRect(cell, 0, 0, 8, 16), (CRect{128, 48, 193, 65}));
    // With an origin the grid is shifted, not scaled: 100 + 16 * 10 is 260 and 50 + 3 * 20 is 110.
    EXPECT_EQ(CellRect(cell, 100, 50, 10, 20), (CRect{260, 110, 341, 131}));
    // The right neighbour starts on this cell's last column of pixels.
    const CSheetCell next(24, 3, 8, CellEdit::Edit, 1, "%7.1f", &d);
    EXPECT_EQ(CellRect(next, 0, 0, 8, 16).left, CellRect(cell, 0, 0, 8, 16).right - 1);
}

TEST_F(SheetDrawingTest, CellsFramedAlignedAndColoured)
{
    int nJudgeOk = 1;
    int nJudgeNg = 2;
    int nJudgeNone = 0;
    double dResult = 0;
    std::string strMark = "W1";
    // The leading blank belongs to the label and is drawn, so the recorded call has two blanks
    // before the text.
    sheet.AddCell(0, 0, 16, CellEdit::None, "%s", " 符号");
    sheet.AddCell(16, 0, 16, CellEdit::Edit, "%s", &strMark);
    sheet.AddCell(0, 1, 8, CellEdit::Judge, "%s", &nJudgeOk);
    sheet.AddCell(8, 1, 8, CellEdit::Judge, "%s", &nJudgeNg);
    sheet.AddCell(16, 1, 8, CellEdit::Judge, "%s", &nJudgeNone);
    sheet.AddCell(24, 1, 8, CellEdit::None, "%7.2f", &dResult);

    CRecordingCanvas canvas;
    const CPoint edge = DrawSheetAt(canvas, sheet.m_listCells, 0, 0, 8, 16, true);
    // Each cell gives a frame, then a colour, then its text, in list order. Blue marks the
    // editable cell and red the NG judge, and frames overlap by one pixel.
    const std::vector<std::string> expected = {
        "frame 0,0,129,17",    "color 0,0,0",   "left 0,0,129,17  符号",
        "frame 128,0,257,17",  "color 0,0,255", "centre 128,0,257,17 W1",
        "frame 0,16,65,33",    "color 0,0,0",   "centre 0,16,65,33 OK",
        "frame 64,16,129,33",  "color 255,0,0", "centre 64,16,129,33 NG",
        "frame 128,16,193,33", "color 0,0,0",   "centre 128,16,193,33 -",
        "frame 192,16,257,33", "color 0,0,0",   "centre 192,16,257,33 -",
    };
    EXPECT_EQ(canvas.m_calls, expected);
    // The edge is the plain grid end, 32 * 8 by 2 * 16, without the extra pixel that the last
    // frames reach to.
    EXPECT_EQ(edge, (CPoint{256, 32}));
}

TEST_F(SheetDrawingTest, PrintedSheetIsBlackAtItsOrigin)
{
    // An NG judge would be red on the screen, so this value makes the test for black meaningful.
    page.m_nJudge1 = 2;
    sheet.BuildSheet(&page, cnt, kValuesOnly, kOutputUnits, 0);
    CRecordingCanvas canvas;
    const CPoint edge = DrawSheetAt(canvas, sheet.m_listCells, 300, 40, 9, 18, false);
    // Without colours, black is set once ahead of the first cell instead of once for each cell.
    EXPECT_EQ(canvas.Calls("color"), std::vector<std::string>{"color 0,0,0"});
    EXPECT_EQ(canvas.m_calls.front(), "color 0,0,0");
    // The values-only sheet is 16 characters wide and 28 lines high.
    EXPECT_EQ(edge, (CPoint{300 + 16 * 9, 40 + 28 * 18}));
    EXPECT_EQ(canvas.Calls("frame").front(), "frame 300,40,445,59");
    EXPECT_EQ(canvas.Calls("frame").size(), sheet.m_listCells.GetCount());
}

TEST_F(SheetDrawingTest, NoCellsDrawNothing)
{
    CRecordingCanvas canvas;
    // With no cells the edge is 0,0 and not the origin 50,60 that was passed in.
    EXPECT_EQ(DrawSheetAt(canvas, sheet.m_listCells, 50, 60, 8, 16, true), (CPoint{0, 0}));
    EXPECT_TRUE(canvas.m_calls.empty());
}

TEST_F(SheetDrawingTest, EditableCellsBlueLabelsAndResultsBlack)
{
    page.m_nJudge1 = 1;
    page.m_nJudge2 = 2;
    sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 0);
    CRecordingCanvas canvas;
    DrawSheetAt(canvas, sheet.m_listCells, 0, 0, 8, 16, true);

    const std::vector<std::string> colors = canvas.Calls("color");
    // The loop walks cells and colour calls side by side with one index, so the counts must agree
    // before colors[i] is read.
    ASSERT_EQ(colors.size(), sheet.m_listCells.GetCount());
    std::size_t i = 0;
    for (const CSheetCell& cell : sheet.m_listCells) {
        SCOPED_TRACE(cell.GetCellText());
        const char* expected = cell.IsEditable() ? "color 0,0,255" : "color 0,0,0";
        // A Judge cell is red when its text is NG. With judge values 1 and 2 that happens once, as
        // the count at the end confirms.
        if (cell.m_nEdit == CellEdit::Judge && cell.GetCellText() == "NG") expected = "color 255,0,0";
        EXPECT_EQ(colors[i++], expected);
    }
    EXPECT_EQ(canvas.Calls("color 0,0,255").size(), 31u);
    EXPECT_EQ(canvas.Calls("color 255,0,0").size(), 1u);
}

struct FixedPitchCase {
    const char* name;
    const char* text;
    std::vector<std::string> calls;
};

class FixedPitchTest : public ::testing::TestWithParam<FixedPitchCase> {};

TEST_P(FixedPitchTest, OneCharacterAtATime)
{
    CRecordingCanvas canvas;
    // Each character is drawn by its own call, and x advances by the width of 6 for each byte the
    // character has in CP932. So 入 advances 12, while ｺ advances 6 although it has three bytes in
    // UTF-8. Bytes that form no whole character are drawn singly and advance 6 each, so broken
    // text neither stops the loop nor reads past the end.
    DrawFixedPitchText(canvas, 100, 20, 6, GetParam().text);
    EXPECT_EQ(canvas.m_calls, GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedPitchTest,
    ::testing::Values(FixedPitchCase{"Empty", "", {}},
                      FixedPitchCase{"SingleByte",
                                     "r = 1",
                                     {"text 100,20 r", "text 106,20  ", "text 112,20 =", "text 118,20  ",
                                      "text 124,20 1"}},
                      FixedPitchCase{"DoubleByte", "・入力", {"text 100,20 ・", "text 112,20 入", "text 124,20 力"}},
                      FixedPitchCase{"HalfWidthKana", "ｺﾝ2", {"text 100,20 ｺ", "text 106,20 ﾝ", "text 112,20 2"}},
                      FixedPitchCase{"Mixed", "耐a", {"text 100,20 耐", "text 112,20 a"}},
                      // A byte that starts no character, and a character cut at the end.
                      FixedPitchCase{"BrokenBytes",
                                     "a\xff\xe5\x85",
                                     {"text 100,20 a", "text 106,20 \xff", "text 112,20 \xe5", "text 118,20 \x85"}}),
    [](const ::testing::TestParamInfo<FixedPitchCase>& info) { return std::string(info.param.name); });

TEST(FixedPitch, PolicyLinesSpanTheirCp932Width)
{
    struct Line {
        const char* text;
        int bytes;
    };
    // The first line has 11 double-byte characters, 22 bytes. The second has 7 of them and 19
    // single-byte ones, 33 bytes.
    for (const Line& line : {Line{"・入力単位　　重力単位", 22}, Line{"・耐力低減率　r = min(r1, r2, r3)", 33}}) {
        CRecordingCanvas canvas;
        DrawFixedPitchText(canvas, 0, 0, 10, line.text);
        // The last character ends at bytes * w.
        const std::string last = canvas.m_calls.back();
        // Skips "text " and reads up to the comma. The character then starts after the next blank;
        // for the second line that is ")" at 320, ending at 330.
        const int x = std::stoi(last.substr(5));
        const std::string ch = last.substr(last.find(' ', 5) + 1);
        EXPECT_EQ(x + static_cast<int>(cp932::ByteLength(ch)) * 10, line.bytes * 10) << line.text;
    }
}

TEST_F(SheetDrawingTest, ScreenPutsThePolicyTextRightOfTheCells)
{
    sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 0);
    const std::vector<std::string> policy = {"ab", "", "・c"};
    CRecordingCanvas canvas(144);
    // 144 dpi is twice 72, so the 12-point font becomes 24 high for the policy text, while the
    // cells keep the default font's grid.
    DrawSheetView(canvas, sheet.m_listCells, policy, MakeFontForDevice(PrintFontOfHeight(-16), canvas.GetLogPixelsY()));

    // Cells on the default font's grid: 8 wide, 16 high.
    EXPECT_EQ(canvas.m_calls.front(), "font default");
    EXPECT_EQ(canvas.Calls("frame").size(), 97u);
    EXPECT_EQ(canvas.Calls("frame")[1], "frame 128,0,257,17");
    EXPECT_EQ(canvas.Calls("frame").back(), "frame 192,432,257,449");
    // Policy lines in the print font made for 144 dpi (24 high, 12 wide,
    // 25 a line), from x = 32 * 8 + 8.
    EXPECT_EQ(canvas.Calls("font"), (std::vector<std::string>{"font default", "font -24 ＭＳ 明朝", "font default"}));
    // The empty second line draws nothing but still takes its 25 pixels, so the third line is at
    // 50. Its ・ is two bytes wide, 2 * 12, which puts c at 288.
    EXPECT_EQ(canvas.Calls("text"),
              (std::vector<std::string>{"text 264,0 a", "text 276,0 b", "text 264,50 ・", "text 288,50 c"}));
    const auto itFont = std::find(canvas.m_calls.begin(), canvas.m_calls.end(), "font -24 ＭＳ 明朝");
    ASSERT_NE(itFont, canvas.m_calls.end());
    // The colour has to be set again after the font change; otherwise the policy text would take
    // the colour of whichever cell was drawn last.
    EXPECT_EQ(*(itFont + 1), "color 0,0,0");
}

TEST_F(SheetDrawingTest, ScreenWithoutPageShowsOnlyThePolicyText)
{
    sheet.BuildSheet(nullptr, cnt, kWithLabels, kInputUnits, 0);
    CRecordingCanvas canvas;
    DrawSheetView(canvas, sheet.m_listCells, {"x"}, MakeFontForDevice(PrintFontOfHeight(-16), canvas.GetLogPixelsY()));
    EXPECT_TRUE(canvas.Calls("frame").empty());
    // With no cells the edge is 0, and the gap of 8 alone gives x.
    EXPECT_EQ(canvas.Calls("text"), std::vector<std::string>{"text 8,0 x"});
}

// Without a page, the expected size is fixed at 100 by 100, whatever the policy text.
struct ScrollCase {
    const char* name;
    bool page;
    int formula;
    std::vector<std::string> policy;
    int dpi;
    CSize expected;
};

// Takes the parameter through WithParamInterface because the fixture already derives from the test
// base class; TestWithParam would bring that base in a second time.
class ScrollSizeTest : public SheetDrawingTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollSizeTest, CellsAndPolicyTextWithMargin)
{
    const ScrollCase& c = GetParam();
    cnt.m_nRateFormula = c.formula;
    sheet.BuildSheet(c.page ? &page : nullptr, cnt, kWithLabels, kInputUnits, 0);
    CRecordingCanvas canvas(c.dpi);
    EXPECT_EQ(CalcScrollSizes(canvas, sheet.m_listCells, c.policy, MakeFontForDevice(PrintFontOfHeight(-16), c.dpi)),
              c.expected);
    // Measuring may end without touching the canvas. If it did select a font, the default one must
    // be back at the end, or later drawing would use the print font.
    if (!canvas.m_calls.empty()) {
        EXPECT_EQ(canvas.m_calls.back(), "font default");
    }
}

// Default font 8 by 16: the 28-row sheet ends at 257, 449; the print font at
// 96 dpi is 6 by 13, at 144 dpi 12 by 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollSizeTest,
    ::testing::Values(
        ScrollCase{"NoPage", false, 0, {"・入力単位　　重力単位"}, 96, {100, 100}},
        ScrollCase{"CellsOnly", true, 0, {}, 96, {257 + 12, 449 + 26}},
        ScrollCase{"FormulaOne", true, 1, {}, 96, {257 + 12, 433 + 26}},
        ScrollCase{"PolicyWider", true, 0, {"ab", "・入力単位　　重力単位"}, 96, {257 + 6 + 22 * 6 + 12, 449 + 26}},
        ScrollCase{"PolicyTaller", true, 0, std::vector<std::string>(40, "a"), 96, {257 + 6 + 6 + 12, 40 * 13 + 26}},
        ScrollCase{"HighResolution", true, 0, {"abc"}, 144, {257 + 12 + 36 + 24, 449 + 50}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return std::string(info.param.name); });

}  // namespace
