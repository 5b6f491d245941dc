/*
 * Puts typed text through the ddx readers and numbers through the formatters, and pins the values
 * together with the exact Japanese messages. A reader's result converts to bool: when true,
 * m_value holds the number or text, otherwise m_strMessage holds the message for the user. The
 * tables of readings are walked in loops that look at the bool before they dereference m_value,
 * and the input goes into the failure text so that a broken row can be found.
 */
#include "core/platform/DataExchange.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace {

struct RealCase {
    const char* text;
    bool bAccepted;
    double dValue;
};

TEST(DataExchange, ReadsRealsByTheNumberRule)
{
    const RealCase cases[] = {
        {"200", true, 200},   {" \t-12.5\t ", true, -12.5},
        {"+3", true, 3},      {"0", true, 0},
        {"0.0", true, 0},     {"00.25", true, 0.25},
        {".5", true, 0.5},    {"5.", true, 5},
        {"1e3", true, 1000},  {"2.5E-1", true, 0.25},
        {"0e7", true, 0},     {"１２３．５", true, 123.5},  // typed with the input method on
        {"－４", true, -4},   {"ー４。５", true, -4.5},
        {"　７　", true, 7},  {"", false, 0},
        {"  ", false, 0},     {"-0", false, 0},  // reads as zero, does not begin with 0
        {".0", false, 0},     {" +0.0", false, 0},
        {"1e-400", false, 0},  // underflows to zero
        {"abc", false, 0},    {"12a", false, 0},
        {"1 2", false, 0},    {"1,5", false, 0},
        {"--1", false, 0},    {"1e", false, 0},
        {"e5", false, 0},     {".", false, 0},
        {"inf", false, 0},    {"nan", false, 0},
        {"0x1p3", false, 0},  {"0x10", false, 0},
    };
    for (const RealCase& c : cases) {
        // Without a range, a zero result counts only when the text, blanks trimmed, begins with
        // the digit 0: "0e7" passes, while "-0", ".0" and "1e-400" get the same message as "abc".
        ddx::CRead<double> read = ddx::ReadReal(c.text);
        EXPECT_EQ(static_cast<bool>(read), c.bAccepted) << c.text;
        if (read) {
            // The exact comparison of doubles holds because the expected values, such as 123.5 and
            // 0.25, are exact in binary.
            EXPECT_EQ(*read.m_value, c.dValue) << c.text;
        } else {
            EXPECT_EQ(read.m_strMessage, "数字を入力してください。") << c.text;
        }
    }
}

TEST(DataExchange, RealsOutsideTheRangeGetTheRangeMessage)
{
    EXPECT_EQ(*ddx::ReadReal("99999", ddx::kRealMin, ddx::kRealMax).m_value, 99999);
    EXPECT_EQ(*ddx::ReadReal("-99999", ddx::kRealMin, ddx::kRealMax).m_value, -99999);
    // "1e400" overflows a double, yet it must get the range message like "100000", not the one for
    // text that is no number.
    for (const char* text : {"100000", "-99999.5", "1e308", "1e400", "-1e400"}) {
        ddx::CRead<double> read = ddx::ReadReal(text, ddx::kRealMin, ddx::kRealMax);
        EXPECT_FALSE(read) << text;
        EXPECT_EQ(read.m_strMessage, "-99999 から 99999 までの数字を入力してください。") << text;
    }
    EXPECT_EQ(ddx::ReadReal("x", 0, 1).m_strMessage, "数字を入力してください。");
}

TEST(DataExchange, TheDecimalPointIsAPointInEveryLocale)
{
    const char* pOld = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale may overwrite the string the pointer leads to.
    const std::string old = pOld ? pOld : "C";
    // If neither locale is installed, setlocale returns null and changes nothing, so the checks
    // below then run in the locale that was set before.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(*ddx::ReadReal("2.5").m_value, 2.5);
    EXPECT_FALSE(ddx::ReadReal("2,5"));
    EXPECT_EQ(ddx::FormatReal(2.5), "2.5");
    std::setlocale(LC_NUMERIC, old.c_str());
}

struct IntCase {
    const char* text;
    long nMin;
    long nMax;
    const char* message;  // nullptr: accepted
    long nValue;
};

TEST(DataExchange, ReadsIntegersWithTheirRange)
{
    // Too many digits for a long is a range error, while "2.5" and "1e2" are no integers at all,
    // although 1e2 has a whole value.
    const IntCase cases[] = {
        {"200", 0, 65535, nullptr, 200},
        {" 0\t", 0, 65535, nullptr, 0},
        {"+7", 1, 9999, nullptr, 7},
        {"６５５３５", 0, 65535, nullptr, 65535},
        {"-1", 0, 65535, "0 から 65535 までの整数を入力してください。", 0},
        {"65536", 0, 65535, "0 から 65535 までの整数を入力してください。", 0},
        {"99999999999999999999999", 0, 65535, "0 から 65535 までの整数を入力してください。", 0},
        {"0", 1, 9999, "1 から 9999 までの整数を入力してください。", 0},
        {"10000", 1, 9999, "1 から 9999 までの整数を入力してください。", 0},
        {"", 0, 65535, "整数を入力してください。", 0},
        {"2.5", 0, 65535, "整数を入力してください。", 0},
        {"1e2", 0, 65535, "整数を入力してください。", 0},
        {"-", 0, 65535, "整数を入力してください。", 0},
        {"12 3", 0, 65535, "整数を入力してください。", 0},
    };
    for (const IntCase& c : cases) {
        ddx::CRead<long> read = ddx::ReadInt(c.text, c.nMin, c.nMax);
        if (!c.message) {
            // ASSERT leaves the test here, so m_value is not dereferenced when the read failed.
            ASSERT_TRUE(read) << c.text;
            EXPECT_EQ(*read.m_value, c.nValue) << c.text;
        } else {
            EXPECT_FALSE(read) << c.text;
            EXPECT_EQ(read.m_strMessage, c.message) << c.text;
        }
    }
}

TEST(DataExchange, TextsAreLimitedByTheirFileLength)
{
    EXPECT_TRUE(ddx::ReadText(std::string(128, 'a'), ddx::kListMaxChars));
    EXPECT_FALSE(ddx::ReadText(std::string(129, 'a'), ddx::kListMaxChars));
    // 64 double-byte characters are 128 bytes, 65 are too many.
    std::string kanji;
    // 壁 takes three bytes in UTF-8, so the string is 192 bytes long; it passes because the limit
    // counts the double-byte form.
    for (int i = 0; i < 64; ++i) kanji += "壁";
    EXPECT_TRUE(ddx::ReadText(kanji, ddx::kListMaxChars));
    ddx::CRead<std::string> read = ddx::ReadText(kanji + "壁", ddx::kListMaxChars);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.m_strMessage, "128 文字以内で入力してください。");
}

TEST(DataExchange, WritesDoublesWithFifteenDigits)
{
    // Fifteen significant digits: 70.0 / 3 keeps 2 before the point and 13 after it, and 0.1 is
    // written without trailing zeros.
    const std::pair<double, const char*> cases[] = {
        {200, "200"},       {0.1, "0.1"},
        {-99999, "-99999"}, {70.0 / 3, "23.3333333333333"},
        {1e20, "1e+20"},    {2.0 / 3 * 1e-5, "6.66666666666667e-06"},
    };
    for (const auto& [d, text] : cases) EXPECT_EQ(ddx::FormatReal(d), text);
    EXPECT_EQ(ddx::FormatInt(-12), "-12");
}

TEST(DataExchange, FoldsOnlyTheFormsOfNumbers)
{
    // The digit and the long vowel mark ー fold, while the full-width letter and the kanji stay.
    EXPECT_EQ(ddx::FoldWidth("Ｗ１ー壁"), "Ｗ1-壁");
    EXPECT_EQ(ddx::FoldWidth("ｺﾝｸﾘｰﾄ"), "ｺﾝｸﾘｰﾄ");  // half-width katakana stay
}

}  // namespace
