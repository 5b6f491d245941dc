// The page number format: exactly one integer conversion, applied as printf
// applies it, and every other format refused before it reaches a formatter.

#include "core/print/PageFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PageFormat, AppliesItsOneIntegerConversionWithFlagsAndWidth)
{
    struct Case {
        const char* format;
        std::int64_t n;
        const char* expected;
    };
    const Case cases[] = {
        {"-%d-", 1, "-1-"},
        {"-%d-", 12, "-12-"},
        {"No.%03d", 7, "No.007"},
        {"[%-4d]", 12, "[12  ]"},
        {"[%4d]", 12, "[  12]"},
        {"%+d", 5, "+5"},
        {"% d", 5, " 5"},
        {"%.3d", 5, "005"},
        {"%5.3d", 5, "  005"},
        {"%i", 42, "42"},
        {"%u", 42, "42"},
        {"%x/%%", 255, "ff/%"},
        {"%#X", 255, "0XFF"},
        {"%#o", 8, "010"},
        {"%#d", 5, "5"},  // "#" means nothing to a decimal number
        {"%d%%", 50, "50%"},
        {"%%%d%%", 3, "%3%"},
        {"第%dページ", 5, "第5ページ"},
        {"%d", 2147483648LL, "2147483648"},  // beyond int: the first number plus the papers
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsPageFormatValid(c.format)) << c.format;
        EXPECT_EQ(FormatPageNumber(c.format, c.n), c.expected) << c.format;
    }
}

TEST(PageFormat, WidthAndPrecisionAreKeptWithinTwoDigits)
{
    EXPECT_EQ(FormatPageNumber("%100d", 1), std::string(98, ' ') + "1");
    EXPECT_EQ(FormatPageNumber("%0123456789012345678901234567890d", 1), std::string(98, '0') + "1");
    EXPECT_EQ(FormatPageNumber("%.500d", 1), std::string(98, '0') + "1");
    EXPECT_EQ(FormatPageNumber("%99d", 1).size(), 99u);
}

TEST(PageFormat, FormatsWithoutExactlyOneIntegerConversionAreRefused)
{
    const char* const refused[] = {
        "",      "page",  "100%%", "%%d",        // no conversion
        "%d %d", "%d-%i", "-%d-%",               // two, or a second one cut short
        "%s",    "%5.2f", "%c",    "%n",  "%p",  // another kind
        "%ld",   "%lld",  "%hd",   "%zd",        // a length of another argument type
        "%*d",   "%.*d",  "%1$d",                // arguments the format would read
        "%",     "%-",    "%05",   "%.",         // cut short
        "%D",    "% ",
    };
    for (const char* format : refused) {
        EXPECT_FALSE(IsPageFormatValid(format)) << format;
        EXPECT_EQ(FormatPageNumber(format, 1), "") << format;
    }
}

}  // namespace
