/*
 * Checks how a policy file's CP932 bytes become the UTF-8 lines shown in print, and how
 * program-made lines are added behind them. PolicyFileLines is tested on bytes in memory,
 * ReadPolicyText on files in a test folder, and a last test runs the shipped texts through both
 * conversions. The tests turn their UTF-8 literals into CP932 first, because the 255-byte limit of
 * one read counts CP932 bytes.
 */
#include "core/print/PolicyText.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/platform/Cp932.h"
#include "support/Bytes.h"
#include "support/FileBytes.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

const std::string kGravity = "・入力単位　　重力単位";
const std::string kSI = "・入力単位　　ＳＩ単位";
// Expected when the rate formula argument is 0; with 1 the text without r3 is expected.
const std::string kFormula594 = "・耐力低減率　r = min(r1, r2, r3)";
const std::string kFormulaRC = "・耐力低減率　r = min(r1, r2)";

}  // namespace

TEST(PolicyText, FileTextSplitsIntoShownLines)
{
    const std::string a255(255, 'a');
    const std::string b45(45, 'b');
    struct Case {
        const char* what;
        std::string utf8;
        Lines expected;
    };
    // The newline uses one byte of a read and comes out as a blank, so "一\n二" gives "一 " with the
    // blank and "二" without. The semicolon test applies to each chunk, not to each source line,
    // which is why a chunk starting at byte 256 can vanish.
    const Case cases[] = {
        {"empty file", "", {}},
        {"comment then text", ";note\n計算方針\n", {"計算方針 "}},
        {"last line without newline", "一\n二", {"一 ", "二"}},
        {"empty line keeps a blank", "\n\n", {" ", " "}},
        {"carriage returns of the line ends go", "一\r\n二\r\n", {"一 ", "二 "}},
        {"a semicolon later in the line is text", " ;x\n", {" ;x "}},
        {"300 bytes give 255 and 45", a255 + b45 + "\n", {a255, b45 + " "}},
        {"the second chunk can be a comment", a255 + ";" + b45 + "\n", {a255}},
        {"255 bytes then the newline alone", a255 + "\n", {a255, " "}},
        // 254 bytes and a double-byte character: the character starts the next chunk.
        {"no character is split", std::string(254, 'a') + "明朝\n", {std::string(254, 'a'), "明朝 "}},
    };
    for (const Case& c : cases) EXPECT_EQ(PolicyFileLines(Cp932(c.utf8)), c.expected) << c.what;
}

TEST(PolicyText, LineOfDoubleByteCharactersSplitsBetweenCharacters)
{
    // 130 characters of two bytes: 127 fill 254 bytes, the other 3 follow.
    std::string line, first;
    for (int n = 0; n < 130; ++n) line += "字";
    for (int n = 0; n < 127; ++n) first += "字";
    EXPECT_EQ(PolicyFileLines(Cp932(line + "\n")), (Lines{first, "字字字 "}));
}

class PolicyTextFiles : public ::testing::Test {
protected:
    void Write(const char* name, const std::string& utf8) { WriteBytes(dir / name, Cp932(utf8)); }

    CTestFolder m_folder;
    // Must stay declared after m_folder: members are initialised in declaration order, and this
    // one asks the folder for its path.
    const fs::path dir = m_folder.Path();
};

TEST_F(PolicyTextFiles, NoFileGivesTheThreeProgramLines)
{
    // The empty string that separates file text from program lines stays even when there is no
    // file text before it.
    EXPECT_EQ(ReadPolicyText(dir, 0, 0, 0), (Lines{"", kGravity, kFormula594}));
    EXPECT_EQ(ReadPolicyText(dir / "missing", 1, 1, 1), (Lines{"", kSI, kFormulaRC}));
}

TEST_F(PolicyTextFiles, FileOfTheChosenUnitsThenTheInputUnitsAndFormula)
{
    Write("計算方針.txt", ";gravity\n重力の方針\n");
    Write("計算方針SI.txt", ";SI\nＳＩの方針\n");
    struct Case {
        int nFileSI;
        int nInputSI;
        int nRateFormula;
        Lines expected;
    };
    // The first number picks the file and the second the unit line, independently, so the mixed
    // rows would fail if one flag served both.
    const Case cases[] = {
        {0, 0, 0, {"重力の方針 ", "", kGravity, kFormula594}},
        {1, 1, 1, {"ＳＩの方針 ", "", kSI, kFormulaRC}},
        // Printing in SI from gravity input: the SI file, the gravity input.
        {1, 0, 0, {"ＳＩの方針 ", "", kGravity, kFormula594}},
        {0, 1, 1, {"重力の方針 ", "", kSI, kFormulaRC}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadPolicyText(dir, c.nFileSI, c.nInputSI, c.nRateFormula), c.expected)
            << c.nFileSI << c.nInputSI << c.nRateFormula;
    }
}

TEST_F(PolicyTextFiles, UnreadablePathGivesNoFileLines)
{
    // The path then exists but cannot be read as a file, and the result must equal that of a
    // missing file.
    fs::create_directories(PolicyFilePath(dir, 0));  // a folder where the file should be
    EXPECT_EQ(ReadPolicyText(dir, 0, 0, 0), (Lines{"", kGravity, kFormula594}));
}

// The shipped texts: every line fits one read and survives the build's conversion.
TEST(PolicyText, ShippedTextsAreConvertedWhole)
{
    for (int nSI = 0; nSI < 2; ++nSI) {
        const fs::path source = PolicyFilePath(fs::path(ZILVAN_DATA_SOURCE_DIR) / "policy", nSI);
        const std::string utf8 = ReadBytes(source);
        ASSERT_FALSE(utf8.empty()) << source;
        ASSERT_TRUE(cp932::IsEncodable(utf8)) << source;

        const std::string built = ReadBytes(PolicyFilePath(ZILVAN_PROGRAM_DIR, nSI));
        // Converting back to UTF-8 and comparing the whole text finds a lost or replaced character
        // anywhere in the copy.
        EXPECT_EQ(cp932::ToUtf8(built), utf8) << "converted copy of " << source;

        const Lines lines = PolicyFileLines(built);
        ASSERT_FALSE(lines.empty());
        for (const std::string& line : lines) {
            EXPECT_NE(line.back(), '\n');
            // The length includes the blank that stands for the newline. A chunk of 255 bytes
            // could be the first part of a longer line, so the bound is strict.
            EXPECT_LT(cp932::ByteLength(line), 255u) << line;  // one read per line
        }
    }
}
