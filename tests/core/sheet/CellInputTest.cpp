// The editors' text of a cell and the reading of what was typed into it.

#include "core/sheet/CellInput.h"

#include <gtest/gtest.h>

#include "core/model/ZilvanCnt.h"

namespace {

// One typed text with the cell it is typed into, and either the value read from it or the message
// that refuses it.
struct ReadCase {
    const char* name;
    CSheetCell::Value value;
    CellEdit nEdit;
    const char* text;
    std::optional<CCellInput> expected;  // none: refused with message
    const char* message;
};

// The cells in the table point at these variables, so their types choose the rule for reading.
// Their current values matter too: the "unchanged real" case depends on g_dReal.
int g_nInt = 3;
double g_dReal = 70.0 / 3;
std::string g_strText = "W1";

TEST(CellInput, TextsAreReadByTheRuleOfTheirKind)
{
    // 65 characters are fewer than 128 but take 130 bytes in CP932, so the refusal of this text as
    // a list name shows that the limit does not count characters. The same text passes in a plain
    // edit cell.
    std::string kanji;
    for (int i = 0; i < 65; ++i) kanji += "壁";
    const ReadCase cases[] = {
        {"integer", &g_nInt, CellEdit::Edit, " 12 ", 12, nullptr},
        {"integer limit", &g_nInt, CellEdit::Edit, "65535", 65535, nullptr},
        {"negative integer", &g_nInt, CellEdit::Edit, "-1", std::nullopt,
         "0 から 65535 までの整数を入力してください。"},
        {"integer too large", &g_nInt, CellEdit::Edit, "65536", std::nullopt,
         "0 から 65535 までの整数を入力してください。"},
        {"integer with a point", &g_nInt, CellEdit::Edit, "2.5", std::nullopt, "整数を入力してください。"},
        {"real", &g_dReal, CellEdit::Edit, "200", 200.0, nullptr},
        {"full-width real", &g_dReal, CellEdit::Edit, "１５０．５", 150.5, nullptr},
        {"letters", &g_dReal, CellEdit::Edit, "abc", std::nullopt, "数字を入力してください。"},
        {"empty real", &g_dReal, CellEdit::Edit, "", std::nullopt, "数字を入力してください。"},
        {"real too large", &g_dReal, CellEdit::Edit, "100000", std::nullopt,
         "-99999 から 99999 までの数字を入力してください。"},
        {"unchanged real", &g_dReal, CellEdit::Edit, "23.3333333333333", 70.0 / 3, nullptr},
        {"string", &g_strText, CellEdit::Edit, "耐震壁 W2", std::string("耐震壁 W2"), nullptr},
        {"long string", &g_strText, CellEdit::Edit, kanji.c_str(), kanji, nullptr},
        {"string not for the files", &g_strText, CellEdit::Edit, "W😀", std::nullopt,
         "「W😀」にはﾌｧｲﾙに保存できない文字が含まれています。"},
        {"list name", &g_strText, CellEdit::Concrete, "Fc240", std::string("Fc240"), nullptr},
        {"list name too long", &g_strText, CellEdit::BarShape, kanji.c_str(), std::nullopt,
         "128 文字以内で入力してください。"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The format is "%s" even for numbers, since reading goes by the value's type and the kind
        // of editor, not by the format.
        const CSheetCell cell(0, 0, 8, c.nEdit, 0, "%s", c.value);
        const ddx::CRead<CCellInput> read = ReadCellInput(cell, c.text);
        // Has to stop the test on a mismatch, because the next lines dereference both optionals.
        ASSERT_EQ(read.m_value.has_value(), c.expected.has_value()) << read.m_strMessage;
        if (c.expected)
            EXPECT_EQ(*read.m_value, *c.expected);
        else
            EXPECT_EQ(read.m_strMessage, c.message);
    }
}

TEST(CellInput, EditorsOpenWithTheValueAndHoldItExactly)
{
    const CSheetCell real(0, 0, 8, CellEdit::Edit, 0, "%7.1f", &g_dReal);
    EXPECT_EQ(CellEditText(real), "23.3333333333333");
    // The text shows 15 digits, fewer than 70.0 / 3 needs. Text equal to what the editor opened
    // with therefore returns the stored value instead of a parsed one, and closing an editor
    // without typing leaves the number as it was.
    EXPECT_TRUE(CellHolds(real, *ReadCellInput(real, CellEditText(real)).m_value)) << "no rounding to 15 digits";
    // The comparison is exact: the 15-digit number itself is a different double.
    EXPECT_FALSE(CellHolds(real, 23.3333333333333));

    int n = 100;
    const CSheetCell integer(0, 0, 8, CellEdit::Edit, 0, "%d", &n);
    EXPECT_EQ(CellEditText(integer), "100");
    // Writes through the pointer held by the cell, so n changes although the cell is const.
    WriteCell(integer, 250);
    EXPECT_EQ(n, 250);
    EXPECT_TRUE(CellHolds(integer, 250));

    std::string s = "D10";
    const CSheetCell name(0, 0, 8, CellEdit::BarShape, 0, "%s", &s);
    WriteCell(name, std::string("D13"));
    EXPECT_EQ(s, "D13");
}

TEST(CellInput, ListsOfferTheirTableAndShowTheEqualNameFirst)
{
    CZilvanCnt cnt;
    // The order is neither sorted nor by length, so the result shows that the list keeps table
    // order. D10 stands before D1 for the search below.
    for (const char* name : {"D10", "D13", "D1"})
        cnt.m_listBar.AddTail(std::make_unique<CBar>(name, 0, 11, 9.53, 0.71, 0.0));
    std::string s;
    const CSheetCell shape(0, 0, 8, CellEdit::BarShape, 0, "%s", &s);
    const std::vector<std::string> names = CellChoices(shape, cnt);
    EXPECT_EQ(names, (std::vector<std::string>{"D10", "D13", "D1"}));
    EXPECT_TRUE(CellChoices(CSheetCell(0, 0, 8, CellEdit::Edit, 0, "%s", &s), cnt).empty());

    // An equal name wins over an earlier one that merely begins with the text. Without an equal
    // name the first that begins with it is taken, so "D" gives 0. Empty text gives -1, although
    // it begins each name.
    EXPECT_EQ(FindChoice(names, "D1"), 2) << "the equal name, not D10 that begins with it";
    EXPECT_EQ(FindChoice(names, "D"), 0);
    EXPECT_EQ(FindChoice(names, "D2"), -1);
    EXPECT_EQ(FindChoice(names, ""), -1);
}

}  // namespace
