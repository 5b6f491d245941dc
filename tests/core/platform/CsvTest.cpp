/*
 * Checks that CSV lines are quoted where needed and parse back to the same fields, and that
 * records carry the line number they start on.
 */
#include "platform/Csv.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

TEST(Csv, QuotesOnlyTheFieldsThatNeedIt)
{
    const std::pair<Fields, const char*> cases[] = {
        {{"Fc210", "210", ""}, "Fc210,210,\r\n"},
        {{"a,b", "say \"hi\"", "two\nlines"}, "\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\"\r\n"},
        {{" lead", "trail\t", "mid dle"}, "\" lead\",\"trail\t\",mid dle\r\n"},
        {{"ｺﾝｸﾘｰﾄ材質"}, "ｺﾝｸﾘｰﾄ材質\r\n"},
    };
    for (const auto& [fields, line] : cases) {
        std::string out;
        csv::AppendLine(out, fields);
        // Commas, quotes, line breaks and blanks at either end call for quotes, while a blank
        // inside does not.
        EXPECT_EQ(out, line);
        // What is written reads back as it was.
        std::vector<csv::CRecord> records = csv::Parse(out);
        ASSERT_EQ(records.size(), 1u) << line;
        EXPECT_EQ(records[0].m_fields, fields) << line;
    }
}

TEST(Csv, ParsesLinesWithTheirNumbers)
{
    const std::string text = std::string(csv::kBom) + "名称,Fc\r\n\r\nA,1\n\"B\nC\",2\nD,\n,\n";
    std::vector<csv::CRecord> records = csv::Parse(text);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].m_nLine, 1u);
    EXPECT_EQ(records[0].m_fields, (Fields{"名称", "Fc"}));
    EXPECT_EQ(records[1].m_nLine, 3u);
    EXPECT_EQ(records[1].m_fields, (Fields{"A", "1"}));
    EXPECT_EQ(records[2].m_nLine, 4u);
    EXPECT_EQ(records[2].m_fields, (Fields{"B\nC", "2"}));
    EXPECT_EQ(records[3].m_nLine, 6u);
    EXPECT_EQ(records[3].m_fields, (Fields{"D", ""}));
    EXPECT_EQ(records[4].m_fields, (Fields{"", ""}));
}

TEST(Csv, ALastLineWithoutBreakAndAnOpenQuote)
{
    EXPECT_EQ(csv::Parse("a,b").at(0).m_fields, (Fields{"a", "b"}));
    EXPECT_TRUE(csv::Parse("").empty());
    try {
        csv::Parse("a\nb,\"open\nstill");
        FAIL() << "an open quote must be refused";
    } catch (const csv::CCsvException& e) {
        EXPECT_EQ(e.m_nLine, 2u);
    }
}

}  // namespace
