// The results as CSV: the header of the sheet's labels and, per page, the
// sheet's values as shown, the judgements, the joined messages, and the
// wall's verdict with its ratio.

#include "core/output/ResultCsv.h"

#include <gtest/gtest.h>

#include "core/platform/Csv.h"
#include "support/CalcProject.h"
#include "support/CsvRows.h"

namespace {

class ResultCsv : public CalcProject {
protected:
    // The lines of the CSV, parsed back.
    std::vector<std::vector<std::string>> Lines()
    {
        const std::string text = MakeResultCsv(m_cnt);
        EXPECT_EQ(text.substr(0, 3), csv::kBom);
        std::vector<std::vector<std::string>> lines;
        for (csv::CRecord& record : CsvRows(text)) lines.push_back(std::move(record.m_fields));
        return lines;
    }
    // The field of a line under the header's column.
    static std::string Field(const std::vector<std::vector<std::string>>& lines, std::size_t nLine,
                             const std::string& column)
    {
        const std::vector<std::string>& header = lines.front();
        const auto it = std::find(header.begin(), header.end(), column);
        if (it == header.end()) return "(no column " + column + ")";
        return lines.at(nLine).at(static_cast<std::size_t>(it - header.begin()));
    }
    void AddPage(const CZilvan& page) { m_cnt.m_listPage.AddTail(std::make_unique<CZilvan>(page)); }
};

TEST_F(ResultCsv, HeaderNamesEverySheetValueOnce)
{
    const std::vector<std::string> header = ResultCsvHeader();
    ASSERT_EQ(header.size(), 57u);
    EXPECT_EQ(header.front(), "符号");
    EXPECT_EQ(header[header.size() - 4], "ｴﾗｰ");
    EXPECT_EQ(header[header.size() - 3], "ﾜｰﾆﾝｸﾞ");
    EXPECT_EQ(header[header.size() - 2], "判定");
    EXPECT_EQ(header.back(), "QD/Qa");
    std::vector<std::string> sorted = header;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a header twice";
    for (const char* force : {"Qs(t)", "柱1 Qc(t)", "Tv(t)"})
        EXPECT_NE(std::find(header.begin(), header.end(), force), header.end()) << force;
    UseUnits(1);
    EXPECT_EQ(ResultCsvHeader()[16], "Qs(kN)");
}

TEST_F(ResultCsv, OneLinePerPageWithTheSheetsTextsAndMessages)
{
    m_page.m_strMark = "W1, 通り芯A";
    m_page.m_dOpeningWidth = m_page.m_dOpeningHeight = 1000;
    m_page.m_dQs = 50;
    m_cnt.CheckWall(m_page);
    m_page.m_arrErrors = {"E one", "E two"};
    m_page.m_arrWarnings = {"W one"};
    AddPage(m_page);
    CZilvan blank;
    blank.m_strMark = "W2";
    AddPage(blank);
    CZilvan worked = m_page;
    worked.m_strMark = "W3";
    m_cnt.CheckWall(worked);
    AddPage(worked);
    worked.m_strMark = "W4";
    worked.m_bUncalculated = true;  // changed since it was calculated
    AddPage(worked);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines) EXPECT_EQ(line.size(), 57u);
    struct Case {
        const char* column;
        const char* w1;
        const char* w2;
    };
    const Case cases[] = {
        {"符号", "W1, 通り芯A", "W2"},
        {"壁厚 t(mm)", "150.0", "150.0"},
        {"lo (1)", "1000.0", "0.0"},  // an input shows its 0
        {"Qs(t)", "50.00", "0.00"},
        {"QD = n･Qs", "100.00", "-"},  // a result of 0 shows "-"
        {"Q1", "73.50", "-"},
        {"Q1 判定", "NG", "-"},
        {"柱2 帯筋 本数", "2", "2"},
        {"柱1 帯筋", "D10", "D10"},
        {"壁配筋", "D10@200(D)", "D10@200(D)"},
        {"ｴﾗｰ", "E one / E two", ""},
        {"ﾜｰﾆﾝｸﾞ", "W one", ""},
        {"判定", "エラー", "-"},
        {"QD/Qa", "-", "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Field(lines, 1, c.column), c.w1) << c.column;
        EXPECT_EQ(Field(lines, 2, c.column), c.w2) << c.column;
    }
    // Q1 NG and Q2 OK: the wall is OK, QD/Qa = 100 / 136.95.
    EXPECT_EQ(Field(lines, 3, "判定"), "OK");
    EXPECT_EQ(Field(lines, 3, "QD/Qa"), "0.730");
    EXPECT_EQ(Field(lines, 4, "Q2 判定"), "OK") << "the results stay";
    EXPECT_EQ(Field(lines, 4, "判定"), "-");
    EXPECT_EQ(Field(lines, 4, "QD/Qa"), "-");
}

TEST_F(ResultCsv, FormulaWithoutR3LeavesItsColumnEmpty)
{
    m_cnt.m_nRateFormula = 1;
    m_page.m_dOpeningWidth = m_page.m_dOpeningHeight = 1000;
    m_cnt.CheckWall(m_page);
    AddPage(m_page);
    const auto lines = Lines();
    EXPECT_EQ(Field(lines, 1, "r3"), "");
    EXPECT_NE(Field(lines, 1, "r1"), "-");
    EXPECT_EQ(lines[1].size(), 57u);
}

TEST_F(ResultCsv, EmptyProjectGivesTheHeaderOnly) { EXPECT_EQ(Lines().size(), 1u); }

}  // namespace
