// The example projects beside the program open with the shipped tables and
// calculate without errors; the worked example gives its known numbers; the
// CSV of their results imports back, and the sample CSV updates the office
// building.

#include <gtest/gtest.h>

#include <cmath>

#include "core/document/WallImport.h"
#include "core/output/ResultCsv.h"
#include "support/DocTestSupport.h"
#include "support/PageInputs.h"

namespace fs = std::filesystem;

namespace {

// Runs the shipped example projects through the whole path of a document: open, calculate, write
// the results as CSV and import a CSV again. Each test gets the shipped tables in its own program
// folder and opens its example with OpenAndCalculate. The unit system is a global that follows the
// opened file, and the import tests pass it on to ReadWallImport.
class ShippedExamples : public DocTest {
protected:
    void SetUp() override
    {
        DocTest::SetUp();
        // Both pairs of material tables are needed, since the examples use both unit systems; the
        // bar shapes have one table for both. copy_file throws if the target is already there.
        for (const char* name : {"ConcRaw.tbl", "ConcRawSI.tbl", "BarRaw.tbl", "BarRawSI.tbl", "BarShape.tbl"})
            fs::copy_file(fs::path(ZILVAN_PROGRAM_DIR) / name, m_progDir / name);
    }

    // Returns the document with all its pages calculated. A failed open is reported by name but
    // does not stop the caller: ASSERT cannot be used in a function that returns a value.
    CZilvanDoc& OpenAndCalculate(const char* name)
    {
        CZilvanDoc& doc = StartNew();
        EXPECT_TRUE(doc.OnOpenDocument(fs::path(ZILVAN_DATA_SOURCE_DIR) / "examples" / name)) << name;
        doc.OnCalcAll();
        return doc;
    }
};

TEST_F(ShippedExamples, EveryExampleCalculatesWithoutErrors)
{
    struct Case {
        const char* name;
        int bSI;
        std::size_t nPages;
    } cases[] = {
        {"worked-example.zlv", 0, 1},
        {"office-building.zlv", 0, 6},
        {"office-building-si.zlv", 1, 6},
    };
    for (const Case& c : cases) {
        CZilvanDoc& doc = OpenAndCalculate(c.name);
        // Nothing in the loop sets the unit system, so the change from 0 to 1 at the third example
        // has to come from opening it.
        EXPECT_EQ(g_bSIUnit, c.bSI) << c.name;
        EXPECT_EQ(doc.m_pCnt->m_listPage.GetCount(), c.nPages) << c.name;
        for (const CZilvan& page : doc.m_pCnt->m_listPage) {
            EXPECT_TRUE(page.m_arrErrors.empty()) << c.name << " " << page.m_strMark;
            EXPECT_NE(page.m_nJudge1, 0) << c.name << " " << page.m_strMark;
            EXPECT_NE(page.m_nJudge2, 0) << c.name << " " << page.m_strMark;
        }
        EXPECT_TRUE(m_host.m_arrMessages.empty()) << c.name;
    }
}

TEST_F(ShippedExamples, WorkedExampleWithTheShippedTables)
{
    CZilvanDoc& doc = OpenAndCalculate("worked-example.zlv");
    const CZilvan& p = *doc.GetCurrentPage();
    struct Case {
        const char* what;
        // The tolerance is half a unit of the last decimal given: 0.8571 may be off by 5e-5,
        // 100.00 by 5e-3.
        double got, want, tol;
    } cases[] = {
        {"r1", p.m_dR1, 0.8571, 5e-5},  {"r2", p.m_dR2, 0.7818, 5e-5},       {"r3", p.m_dR3, 0.6667, 5e-5},
        {"QD", p.m_dQD, 100.00, 5e-3},  {"Q1", p.m_dQ1, 73.50, 5e-3},        {"Ps", p.m_dPs, 0.473, 5e-4},
        {"Qw", p.m_dQw, 138.45, 5e-3},  {"Qc1", p.m_dQc[0], 33.49, 5e-3},    {"Qc2", p.m_dQc[1], 33.49, 5e-3},
        {"Q2", p.m_dQ2, 136.95, 5e-3},  {"Tv", p.m_dTv, 8.39, 5e-3},         {"Th", p.m_dTh, 11.83, 5e-3},
        {"Td", p.m_dTd, 10.04, 5e-3},   {"atV", p.m_dAtV, 2.797, 5e-4},      {"atH", p.m_dAtH, 3.944, 5e-4},
        {"atD", p.m_dAtD, 3.347, 5e-4}, {"at'", p.m_dAtDPrime, 4.278, 5e-4},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.want, c.tol) << c.what;
    // Q1 73.50 falls short of QD 100.00, which gives 2. Q2 is r3 x (Qw + Qc1 + Qc2) = 0.6667 x
    // (138.45 + 33.49 + 33.49) = 136.95 and covers QD, which gives 1.
    EXPECT_EQ(p.m_nJudge1, 2);
    EXPECT_EQ(p.m_nJudge2, 1);
    EXPECT_EQ(p.m_nBarCountV, 3);
    EXPECT_EQ(p.m_nBarCountH, 4);
    EXPECT_EQ(p.m_nBarCountD, 0);
    EXPECT_TRUE(p.m_arrWarnings.empty());
    EXPECT_TRUE(doc.m_arrMessageText.empty());
}

// Into a copy whose inputs are all the defaults of a new page, the CSV of
// the results gives every input back, bit for bit.
TEST_F(ShippedExamples, TheResultCsvImportsBackIntoACopy)
{
    for (const char* name : {"worked-example.zlv", "office-building.zlv", "office-building-si.zlv"}) {
        SCOPED_TRACE(name);
        CZilvanDoc& doc = OpenAndCalculate(name);
        // Made before the pages are blanked, while they still hold the inputs to be recovered.
        const std::string csv = MakeResultCsv(*doc.m_pCnt);
        std::vector<std::string> inputs;
        for (CZilvan& page : doc.m_pCnt->m_listPage) {
            inputs.push_back(InputBits(page));
            CZilvan blank(g_bSIUnit);
            blank.m_strMark = page.m_strMark;
            // A pitch that no example should hold, so one the import failed to set cannot pass as
            // right by being the default.
            blank.m_nWallBarPitch = 9999;
            page = blank;
        }
        std::optional<CWallImport> import = ReadWallImport(csv, *doc.m_pCnt, g_bSIUnit);
        ASSERT_TRUE(import);
        EXPECT_TRUE(import->m_refused.empty());
        EXPECT_TRUE(import->m_warnings.empty());
        // Checked before the import is moved into ApplyWallImport, after which its contents can no
        // longer be relied on.
        EXPECT_EQ(import->m_nUpdated, inputs.size());
        EXPECT_TRUE(doc.ApplyWallImport(std::move(*import)));
        std::size_t i = 0;
        // The saved inputs are matched by position, so the import must also leave the pages in
        // their order.
        for (const CZilvan& page : doc.m_pCnt->m_listPage) EXPECT_EQ(InputBits(page), inputs[i++]) << page.m_strMark;
    }
}

TEST_F(ShippedExamples, TheSampleCsvUpdatesTheShearsOfTheOfficeBuilding)
{
    CZilvanDoc& doc = OpenAndCalculate("office-building.zlv");
    const std::string csv = ReadBytes(fs::path(ZILVAN_DATA_SOURCE_DIR) / "examples" / "walls-import.csv");
    std::optional<CWallImport> import = ReadWallImport(csv, *doc.m_pCnt, g_bSIUnit);
    ASSERT_TRUE(import);
    EXPECT_TRUE(import->m_refused.empty());
    EXPECT_TRUE(import->m_warnings.empty());
    EXPECT_TRUE(import->m_ignored.empty());
    EXPECT_EQ(import->m_nUpdated, 6u);
    EXPECT_TRUE(doc.ApplyWallImport(std::move(*import)));
    std::vector<double> qs;
    for (const CZilvan& page : doc.m_pCnt->m_listPage) {
        qs.push_back(page.m_dQs);
        // OpenAndCalculate had calculated every page, so the flag shows that the import made the
        // old results invalid.
        EXPECT_TRUE(page.m_bUncalculated) << page.m_strMark;
    }
    // The shears are in page order. Each has an exact binary value (33.5, 64.5), so they can be
    // compared without a tolerance.
    EXPECT_EQ(qs, (std::vector<double>{33.5, 49, 64.5, 76, 128, 46}));
}

}  // namespace
