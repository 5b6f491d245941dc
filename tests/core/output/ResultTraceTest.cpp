// The trace of stored results (the check run again on a copy, taken only
// when it gives the stored results) and its values in an output's units.

#include "core/output/ResultTrace.h"

#include <gtest/gtest.h>

#include "support/CalcProject.h"

namespace {

class ResultTrace : public CalcProject {
protected:
    std::optional<CWallTrace> Stored()
    {
        m_cnt.BeginCalculation();
        return TraceOfStoredResults(m_cnt, m_page, m_scratch);
    }
    CZilvan m_scratch;
};

TEST_F(ResultTrace, IsTheCalculationsOwnWhileTheResultsStand)
{
    UseWorkedExample();
    EXPECT_FALSE(Stored()) << "never calculated";
    CWallTrace calculated;
    m_cnt.CheckWall(m_page, &calculated);
    const CZilvan before = m_page;
    const std::optional<CWallTrace> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->m_dR, calculated.m_dR);
    EXPECT_EQ(stored->m_dQ0, calculated.m_dQ0);
    EXPECT_EQ(stored->m_columns[1].m_dJ, calculated.m_columns[1].m_dJ);
    EXPECT_EQ(m_page.m_dQ1, before.m_dQ1) << "the page itself is not calculated";

    m_page.m_strMark = "W9";  // an input no result depends on
    m_page.m_bUncalculated = true;
    EXPECT_TRUE(Stored()) << "the mark plays no part";
    m_page.m_dQs = 60;  // the results no longer follow from the inputs
    EXPECT_FALSE(Stored());
    EXPECT_EQ(m_page.m_dQs, 60);
    EXPECT_EQ(m_page.m_dQD, before.m_dQD);
}

TEST_F(ResultTrace, ErrorPageHasTheTraceOfWhatItReached)
{
    m_page.m_strConcrete = "Fc999";
    m_cnt.CheckWall(m_page);
    const std::optional<CWallTrace> stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->m_dFs);
}

TEST_F(ResultTrace, ValuesGoIntoTheOutputsUnits)
{
    CWallTrace trace;
    trace.m_dFs = 10.5;  // per cm2
    trace.m_dQ0 = 92.3;  // t or kN
    trace.m_dL = 650;    // cm
    trace.m_dR = 0.5;
    trace.m_columns[0].m_dJ = 39.375;
    trace.m_columns[0].m_dPwUsed = 0.00284;
    struct Case {
        int nInput, nOutput;
        double fs, Q0;
    };
    const Case cases[] = {
        {0, 0, 10.5, 92.3},
        {0, 1, 10.5 * 9.80665 / 100, 92.3 * 9.80665},  // kg/cm2 to N/mm2, t to kN
        {1, 1, 0.105, 92.3},                           // N/cm2 to N/mm2
        {1, 0, 10.5 / 9.80665, 92.3 / 9.80665},
    };
    for (const Case& c : cases) {
        const CWallTrace out = TraceInOutputUnits(trace, c.nInput, c.nOutput);
        EXPECT_DOUBLE_EQ(*out.m_dFs, c.fs) << c.nInput << c.nOutput;
        EXPECT_DOUBLE_EQ(*out.m_dQ0, c.Q0) << c.nInput << c.nOutput;
        EXPECT_DOUBLE_EQ(*out.m_dL, 6500);
        EXPECT_DOUBLE_EQ(*out.m_columns[0].m_dJ, 393.75);
        EXPECT_EQ(out.m_dR, 0.5) << "ratios stay";
        EXPECT_EQ(out.m_columns[0].m_dPwUsed, 0.00284);
        EXPECT_FALSE(out.m_dFc) << "what the check did not reach stays empty";
    }
    EXPECT_STREQ(OutputTraceUnits(1).pszStress, "N/mm2");
    EXPECT_STREQ(OutputTraceUnits(0).pszForce, "t");
}

}  // namespace
