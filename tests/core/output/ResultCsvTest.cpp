// The results as CSV: the header of the sheet's labels with their units
// and, per page, the sheet's values as numbers (empty where the sheet shows
// "-"), the judgements, the joined messages, the wall's verdict with its
// ratio, and Qa and the trace's strengths and r.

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
        // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns one.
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
        // A missing label gives a text that equals no expected value, so EXPECT_EQ fails and
        // prints which column was not found, where reading past the header would be undefined.
        if (it == header.end()) return "(no column " + column + ")";
        // at() throws for a line that is not there or is shorter than the header, and the test
        // fails instead of reading outside the vectors.
        return lines.at(nLine).at(static_cast<std::size_t>(it - header.begin()));
    }
    // The list gets its own copy. CheckWall must therefore run on a page before it is added; what
    // is done to the argument afterwards does not reach the CSV.
    void AddPage(const CZilvan& page) { m_cnt.m_listPage.AddTail(std::make_unique<CZilvan>(page)); }
};

TEST_F(ResultCsv, HeaderNamesEveryValueOnceWithItsUnit)
{
    const std::vector<std::string> header = ResultCsvHeader();
    ASSERT_EQ(header.size(), 63u);
    EXPECT_EQ(header.front(), "符号");
    // The last ten columns are compared as a run, so their order is fixed too; the labels below
    // are only looked for anywhere in the header.
    const std::vector<std::string> tail(header.end() - 10, header.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"ｴﾗｰ", "ﾜｰﾆﾝｸﾞ", "判定", "QD/Qa", "Qa(t)", "fs(kg/cm2)", "ft(kg/cm2)",
                                              "wft(kg/cm2)", "r", "採用 r"}));
    std::vector<std::string> sorted = header;
    // Sorting brings equal labels side by side, where adjacent_find sees them. A label used twice
    // would hide the second column from Field(), which stops at the first match.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a header twice";
    for (const char* named : {"壁厚 t(mm)", "L(mm)", "ho (2)(mm)", "柱1 帯筋 ﾋﾟｯﾁ(mm)", "Qs(t)", "QD(t)", "Q1(t)",
                              "柱1 Qc(t)", "Tv(t)", "Tv at(cm2)", "at'(cm2)", "Ps(%)"})
        EXPECT_NE(std::find(header.begin(), header.end(), named), header.end()) << named;
    // The labels carry the units in force at the call, so the header is made again after the
    // switch: Qs(t) becomes Qs(kN).
    UseUnits(1);
    const std::vector<std::string> si = ResultCsvHeader();
    for (const char* named : {"Qs(kN)", "Q2(kN)", "Qa(kN)", "fs(N/mm2)", "wft(N/mm2)"})
        EXPECT_NE(std::find(si.begin(), si.end(), named), si.end()) << named;
}

TEST_F(ResultCsv, NumbersAsNumbersAndEmptyWhereTheSheetShowsADash)
{
    // The comma in the mark has to be quoted in the CSV. Unquoted, it would split the mark in two
    // and shift the fields after it.
    m_page.m_strMark = "W1, 通り芯A";
    m_page.m_strWallBar2 = "D13";  // two sizes: the sheet's own "･" between them
    UseWorkedExample();
    CZilvan worked = m_page;
    m_cnt.CheckWall(worked);
    AddPage(worked);  // calculated
    CZilvan blank;
    blank.m_strMark = "W2";
    AddPage(blank);  // never calculated
    // The copy keeps the results worked out for Qs 50. The CSV therefore shows the new input 200
    // beside the old QD 100.00, but leaves out the verdict, the ratio and the trace, which would
    // not belong to that input.
    CZilvan stale = worked;
    stale.m_strMark = "W3";
    stale.m_dQs = 200;
    stale.m_bUncalculated = true;  // changed since it was calculated
    AddPage(stale);
    // Copied from m_page, which was itself never calculated, so no earlier results are left in it
    // when the check stops.
    CZilvan error = m_page;
    error.m_strMark = "W4";
    error.m_strConcrete = "Fc999";
    m_cnt.CheckWall(error);
    AddPage(error);  // stopped on an error

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    for (const auto& line : lines) EXPECT_EQ(line.size(), 63u);
    struct Case {
        const char* column;
        const char* calculated;
        const char* blank;
        const char* stale;
        const char* error;
    };
    const Case cases[] = {
        {"符号", "W1, 通り芯A", "W2", "W3", "W4"},
        {"壁厚 t(mm)", "150", "150", "150", "150"},   // inputs in the shortest form that reads back
        {"lo (1)(mm)", "1000", "0", "1000", "1000"},  // an input shows its 0
        {"Qs(t)", "50", "0", "200", "50"},
        {"QD(t)", "100.00", "", "100.00", ""},  // a result of 0: empty
        {"Q1(t)", "73.50", "", "73.50", ""},
        {"Q1 判定", "NG", "", "NG", ""},
        {"Q2 判定", "OK", "", "OK", ""},
        {"柱2 帯筋 本数", "2", "2", "2", "2"},
        {"壁配筋", "D10･D13@200(D)", "D10@200(D)", "D10･D13@200(D)", "D10･D13@200(D)"},
        {"ｴﾗｰ", "", "", "", "コンクリート材質が未定義です"},
        {"判定", "OK", "", "", "エラー"},
        {"QD/Qa", "0.577", "", "", ""},  // 100 / 173.35
        {"Qa(t)", "173.35", "", "173.35", ""},
        {"fs(kg/cm2)", "10.50", "", "", ""},  // only from a trace of the results stored
        {"ft(kg/cm2)", "3000.00", "", "", ""},
        {"wft(kg/cm2)", "3000.00", "", "", ""},
        {"r", "0.6667", "", "", ""},
        {"採用 r", "r3", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Field(lines, 1, c.column), c.calculated) << c.column;
        EXPECT_EQ(Field(lines, 2, c.column), c.blank) << c.column;
        EXPECT_EQ(Field(lines, 3, c.column), c.stale) << c.column;
        EXPECT_EQ(Field(lines, 4, c.column), c.error) << c.column;
    }
    // Covers the columns the table above does not name, where a dash would reach a spreadsheet as
    // text in a column of numbers.
    for (const auto& line : lines)
        for (const std::string& field : line) EXPECT_NE(field, "-");
}

TEST_F(ResultCsv, SiValuesAndTheMessagesJoined)
{
    UseUnits(1);
    UseWorkedExample();
    m_page.m_dQs = 490;
    m_cnt.CheckWall(m_page);
    // The messages are replaced after the check, so a new run no longer gives what is stored and
    // the trace columns stay empty. The errors put in by hand are enough to turn 判定 into エラー.
    m_page.m_arrErrors = {"E one", "E two"};
    m_page.m_arrWarnings = {"W one"};
    AddPage(m_page);
    const auto lines = Lines();
    EXPECT_EQ(Field(lines, 1, "ｴﾗｰ"), "E one / E two");
    EXPECT_EQ(Field(lines, 1, "ﾜｰﾆﾝｸﾞ"), "W one");
    EXPECT_EQ(Field(lines, 1, "Qs(kN)"), "490");
    EXPECT_EQ(Field(lines, 1, "判定"), "エラー");
    EXPECT_EQ(Field(lines, 1, "fs(N/mm2)"), "") << "messages not its own: no trace";
}

TEST_F(ResultCsv, SiTraceInNewtonsPerSquareMillimetre)
{
    UseUnits(1);
    UseWorkedExample();
    m_page.m_dQs = 490;
    m_cnt.CheckWall(m_page);
    AddPage(m_page);
    const auto lines = Lines();
    // Decimals change with the units: stresses have three here and two in kg/cm2 (10.50), forces
    // one here and two in t (73.50).
    EXPECT_EQ(Field(lines, 1, "fs(N/mm2)"), "1.050");
    EXPECT_EQ(Field(lines, 1, "ft(N/mm2)"), "295.000");
    EXPECT_EQ(Field(lines, 1, "Q1(kN)"), "735.0");
}

TEST_F(ResultCsv, FormulaWithoutR3LeavesItsColumnEmpty)
{
    // Set before CheckWall, since the formula decides which ratios the check works out.
    m_cnt.m_nRateFormula = 1;
    m_page.m_dOpeningWidth = m_page.m_dOpeningHeight = 1000;
    m_cnt.CheckWall(m_page);
    AddPage(m_page);
    const auto lines = Lines();
    EXPECT_EQ(Field(lines, 1, "r3"), "");
    EXPECT_NE(Field(lines, 1, "r1"), "-");
    // The r3 column is left empty, not dropped, so the line keeps as many fields as the header and
    // later columns stay under their labels.
    EXPECT_EQ(lines[1].size(), 63u);
}

TEST_F(ResultCsv, EmptyProjectGivesTheHeaderOnly) { EXPECT_EQ(Lines().size(), 1u); }

}  // namespace
