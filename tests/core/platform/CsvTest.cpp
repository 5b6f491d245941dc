// CSV as spreadsheets write it and read it: quoting, lines and their numbers,
// empty rows, and the text in UTF-8 (with or without its mark) or cp932.

#include "core/platform/Csv.h"

#include <gtest/gtest.h>

#include "support/Bytes.h"
#include "support/CsvRows.h"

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
        EXPECT_EQ(out, line);
        // What is written reads back as it was.
        std::vector<csv::CRecord> records = CsvRows(out);
        ASSERT_EQ(records.size(), 1u) << line;
        EXPECT_EQ(records[0].m_fields, fields) << line;
    }
}

TEST(Csv, ReadsRowsWithTheirLineNumbersAndPassesOverEmptyOnes)
{
    // Empty lines and a spreadsheet's empty rows (separators only, quoted
    // empty fields too) are no rows; a row with one blank is one.
    const std::string text = "名称,Fc\r\n\r\nA,1\n\"B\nC\",2\n,,,\r\nD,\n,\n\"\",\n , \n";
    csv::CReader reader(text);
    const struct {
        std::size_t nLine;
        Fields fields;
    } expected[] = {
        {1, {"名称", "Fc"}}, {3, {"A", "1"}}, {4, {"B\nC", "2"}}, {7, {"D", ""}}, {10, {" ", " "}},
    };
    csv::CRecord record;
    for (const auto& row : expected) {
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(record.m_nLine, row.nLine);
        EXPECT_EQ(record.m_fields, row.fields);
    }
    EXPECT_FALSE(reader.Next(record));
}

TEST(Csv, ALastLineWithoutBreakAndAnOpenQuote)
{
    EXPECT_EQ(CsvRows("a,b").at(0).m_fields, (Fields{"a", "b"}));
    EXPECT_TRUE(CsvRows("").empty());
    EXPECT_TRUE(CsvRows(",,\r\n,\r\n").empty());
    try {
        CsvRows("a\nb,\"open\nstill");
        FAIL() << "an open quote must be refused";
    } catch (const csv::CCsvException& e) {
        EXPECT_EQ(e.m_nLine, 2u);
    }
}

TEST(Csv, TextIsUtf8WithOrWithoutItsMarkElseCp932)
{
    const std::string utf8 = "名称,種類\r\nFc210,普通\r\n";
    // The same text as cp932, what spreadsheets write by default in Japan.
    const std::string cp932 = Bytes({0x96, 0xBC, 0x8F, 0xCC}) + ",\x8E\xED\x97\xDE\r\nFc210,\x95\x81\x92\xCA\r\n";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8 with its mark", std::string(csv::kBom) + utf8},
        {"UTF-8 without it", utf8},
        {"cp932", cp932},
    };
    std::string converted;
    for (const auto& c : cases) EXPECT_EQ(csv::DecodeFile(c.bytes, converted), utf8) << c.what;
    EXPECT_EQ(csv::DecodeFile("plain,ascii\r\n", converted), "plain,ascii\r\n");

    // Bytes that are neither: no cp932 character (0x80, 0xA0, 0xFD), a lead
    // byte cut off, and cp932 behind a UTF-8 mark.
    for (const std::string& bytes :
         {Bytes({'A', 0x80}), Bytes({0xA0, ','}), Bytes({0xFD}), Bytes({'x', 0x96}), std::string(csv::kBom) + cp932}) {
        try {
            csv::DecodeFile(bytes, converted);
            ADD_FAILURE() << "read: " << bytes;
        } catch (const csv::CCsvException& e) {
            EXPECT_EQ(e.m_nLine, 0u);
            EXPECT_STREQ(e.what(), "文字コードが UTF-8 でもシフトJIS (cp932) でもありません。");
        }
    }
}

}  // namespace
