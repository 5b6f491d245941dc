// The trace of the wall check: the values it used, filled by the check
// itself, in the calculation's units (cm, cm2, kg/cm2 or N/cm2, t or kN).

#include <bit>
#include <cmath>
#include <functional>

#include "core/calc/WallTrace.h"
#include "core/document/TableFile.h"
#include "support/CalcProject.h"
#include "support/RandomProject.h"

namespace {

// Runs the wall check with a CWallTrace attached and compares what the check recorded with values
// worked out by hand and with the results on the page. The fixture supplies m_cnt, which does the
// calculation, and m_page, the wall it works on; CheckWall writes its results into the page and,
// when given a pointer, its intermediate values into the trace. Trace fields are optionals, so an
// empty one means the calculation stopped before that value. The tests cover one full example, the
// branches and caps, early stops, and random walls checked with and without a trace.
class WallTraceTest : public CalcProject {
protected:
    CWallTrace Trace()
    {
        CWallTrace trace;
        m_cnt.CheckWall(m_page, &trace);
        return trace;
    }
};

// The worked example, value by value.
TEST_F(WallTraceTest, WorkedExampleValueByValue)
{
    UseWorkedExample();
    const CWallTrace trace = Trace();
    // The numbers hang together: Qw = 1.42/300 x 3000 x 15 x 650 = 138450 kg, or 138.45 t, and r =
    // 2/3 makes Q0 = 92.3. Qa = 2/3 x (138.45 + 2 x 33.4884375) = 136.95125. A change to one
    // expected value therefore usually moves others.
    const struct {
        const char* what;
        std::optional<double> got;
        double want;
    } values[] = {
        {"Fc", trace.m_dFc, 210},
        {"fs", trace.m_dFs, 10.5},
        {"ft", trace.m_dFt, 3000},
        {"wft of the wall bars", trace.m_dWft, 3000},
        {"wft of the hoops", trace.m_dHoopWft, 3000},
        {"r", trace.m_dR, 1.0 - 100.0 / 300.0},
        {"aw", trace.m_dAw, 1.42},
        {"ps", trace.m_dPs, 1.42 / 300},
        {"ps used", trace.m_dPsUsed, 1.42 / 300},
        {"Qa", trace.m_dQa, 136.95125},
        {"QD/Qa", trace.m_dRatio, 100 / 136.95125},
        {"Q0 = r Qw", trace.m_dQ0, 92.3},
        {"l = L'", trace.m_dL, 650},
        {"h = H'", trace.m_dH, 250},
        {"lo2 = lo", trace.m_dLo2, 100},
        {"ho2 = ho", trace.m_dHo2, 100},
        {"aV", trace.m_dAV, 1.27},
        {"aH", trace.m_dAH, 1.27},
        {"aD", trace.m_dAD, 1.27},
    };
    for (const auto& v : values) {
        // Dereferencing an empty optional is undefined, so the test stops here and names the value
        // that was not reached.
        ASSERT_TRUE(v.got) << v.what;
        EXPECT_NEAR(*v.got, v.want, 1e-9) << v.what;
    }
    // r3 = 1 - 100/300 = 0.667 is below r2 = 1 - sqrt(10000/210000) = 0.782, so it is the one
    // used.
    EXPECT_EQ(trace.m_eGoverning, EReductionFactor::r3);
    EXPECT_EQ(trace.m_eQ0From, EOpeningForce::rQw);
    for (const CColumnTrace& column : trace.m_columns) {
        // Both columns share one set of expected values. j is 7/8 of d, 7/8 x 45 = 39.375, and pw
        // = 1.42 / (50 x 10) = 0.00284, which lies between the limits and is used unchanged.
        const struct {
            const char* what;
            std::optional<double> got;
            double want;
        } col[] = {
            {"b", column.m_dB, 50},           {"D", column.m_dD, 50},        {"d", column.m_dDepth, 45},
            {"j", column.m_dJ, 39.375},       {"pw", column.m_dPw, 0.00284}, {"pw used", column.m_dPwUsed, 0.00284},
            {"Qc", column.m_dQc, 33.4884375},
        };
        for (const auto& v : col) {
            ASSERT_TRUE(v.got) << v.what;
            EXPECT_NEAR(*v.got, v.want, 1e-9) << v.what;
        }
    }
    EXPECT_STREQ(TraceUnits(0).pszStress, "kg/cm2");
    EXPECT_STREQ(TraceUnits(1).pszForce, "kN");
}

// Each choice the calculation makes, as the trace names it.
TEST_F(WallTraceTest, ChoicesAndCaps)
{
    m_cnt.m_listBar.AddTail(std::make_unique<CBar>("D13x4", 0, 14, 12.7, 1.27, 4.0));
    using Setup = std::function<void(CZilvan&, CZilvanCnt&)>;
    using Check = std::function<void(const CWallTrace&)>;
    const struct {
        const char* what;
        Setup setup;
        Check check;
    } cases[] = {
        {"r1 governs",
         [](CZilvan& p, CZilvanCnt&) {
             p.m_dOpeningWidth = 5000;
             p.m_dOpeningHeight = 100;
         },
         [](const CWallTrace& t) { EXPECT_EQ(t.m_eGoverning, EReductionFactor::r1); }},
        {"r2 governs without r3",
         [](CZilvan& p, CZilvanCnt& c) {
             p.m_dOpeningWidth = p.m_dOpeningHeight = 1000;
             // The opening gives r3 = 0.667 under formula 0, which would govern; formula 1 leaves
             // r3 out, so r2 = 0.782 is next.
             c.m_nRateFormula = 1;
         },
         [](const CWallTrace& t) {
             EXPECT_EQ(t.m_eGoverning, EReductionFactor::r2);
             EXPECT_NEAR(*t.m_dR, 1 - std::sqrt(10000.0 / 210000), 1e-12);
         }},
        {"Q1 OK: Q0 = QD over L and H", [](CZilvan& p, CZilvanCnt&) { p.m_dQs = 20; },
         [](const CWallTrace& t) {
             // QD is twice Qs, 2 x 20 = 40. Here the full 700 and 300 are expected, where the
             // worked example has the inner 650 and 250.
             EXPECT_EQ(t.m_eQ0From, EOpeningForce::QD);
             EXPECT_EQ(*t.m_dQ0, 40);
             EXPECT_EQ(*t.m_dL, 700);
             EXPECT_EQ(*t.m_dH, 300);
         }},
        {"Q1 NG, r Qw not larger: Q0 = Q1",
         [](CZilvan& p, CZilvanCnt&) {
             p.m_dOpeningWidth = p.m_dOpeningHeight = 1000;
             p.m_dQs = 50;
             // The wide pitch makes r Qw small: 2/3 x 1.42/(15 x 45) x 3000 x 15 x 650 is about 41
             // t, below Q1 = 73.5 t.
             p.m_nWallBarPitch = 450;
         },
         [](const CWallTrace& t) {
             EXPECT_EQ(t.m_eQ0From, EOpeningForce::Q1);
             EXPECT_NEAR(*t.m_dQ0, 73.5, 1e-9);
         }},
        {"ps over 1.2 %", [](CZilvan& p, CZilvanCnt&) { p.m_nWallBarPitch = 78; },
         [](const CWallTrace& t) {
             // 1.42 / 117 is about 0.01214, just over the limit. The trace keeps both the computed
             // ratio and the capped one.
             EXPECT_NEAR(*t.m_dPs, 1.42 / (15 * 7.8), 1e-12);
             EXPECT_EQ(*t.m_dPsUsed, 0.012);
         }},
        {"pw over 1.2 % and under 0.2 %",
         [](CZilvan& p, CZilvanCnt&) {
             p.m_nHoopCount = {4, 2};
             p.m_nHoopPitch = {50, 200};
             p.m_strHoopBar[0] = "D13";
         },
         [](const CWallTrace& t) {
             // Column 1 has 5.08 / 250 = 0.0203 and is cut to 0.012. Column 2 has 0.00142, under
             // the lower limit, and counts as 0 rather than being raised to it.
             EXPECT_NEAR(*t.m_columns[0].m_dPw, 4 * 1.27 / (5 * 50.0), 1e-12);
             EXPECT_EQ(*t.m_columns[0].m_dPwUsed, 0.012);
             EXPECT_NEAR(*t.m_columns[1].m_dPw, 0.00142, 1e-12);
             EXPECT_EQ(*t.m_columns[1].m_dPwUsed, 0);
         }},
        {"opening sizes typed in",
         [](CZilvan& p, CZilvanCnt&) {
             p.m_dOpeningWidth2 = 800;
             p.m_dOpeningHeight2 = 0;
             p.m_dOpeningHeight = 600;
         },
         [](const CWallTrace& t) {
             // The typed width of 800 mm wins, while a height of 0 counts as not typed and falls
             // back to the opening's own 600 mm.
             EXPECT_EQ(*t.m_dLo2, 80);
             EXPECT_EQ(*t.m_dHo2, 60);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // gtest runs SetUp once per test, not per row, so the loop calls it itself. The formula
        // goes back to 0 because the r2 row leaves it at 1.
        SetUp();
        m_cnt.m_nRateFormula = 0;
        CZilvan page;
        c.setup(page, m_cnt);
        CWallTrace trace;
        m_cnt.CheckWall(page, &trace);
        c.check(trace);
    }
}

// What the calculation did not reach stays empty; a trace used before is
// emptied first.
TEST_F(WallTraceTest, ValuesNotReachedAreEmpty)
{
    UseWorkedExample();
    CWallTrace trace;
    m_cnt.CheckWall(m_page, &trace);
    // Proves the trace was full beforehand; otherwise the empty fields below would show nothing
    // about clearing.
    ASSERT_TRUE(trace.m_dAD);

    // A stop on input errors: nothing.
    m_page.m_dThickness = 0;
    m_cnt.CheckWall(m_page, &trace);
    EXPECT_FALSE(trace.m_dFs);
    EXPECT_FALSE(trace.m_dQa);
    EXPECT_FALSE(trace.m_columns[0].m_dB);
    EXPECT_FALSE(trace.m_dQ0);

    // An error at column 2: column 1 complete, column 2 up to its sizes.
    m_page.m_dThickness = 150;
    m_page.m_nHoopPitch = {100, 0};
    m_cnt.CheckWall(m_page, &trace);
    EXPECT_TRUE(trace.m_columns[0].m_dQc);
    EXPECT_TRUE(trace.m_columns[1].m_dJ);
    EXPECT_FALSE(trace.m_columns[1].m_dPw);
    EXPECT_FALSE(trace.m_columns[1].m_dQc);
    EXPECT_TRUE(trace.m_dQ0) << "Q0 is formed before the stop";
}

// Asking for the trace changes nothing the calculation writes, and the
// trace agrees with the page: the same code path, not a second one.
TEST_F(WallTraceTest, TracedCalculationGivesTheSameResults)
{
    // Random walls over the shipped tables, under SI units.
    g_bSIUnit = 1;
    const std::filesystem::path dir(ZILVAN_PROGRAM_DIR);
    ASSERT_TRUE(ReadTableFile(dir / ConcreteTableName(1), m_cnt.m_listConcrete));
    ASSERT_TRUE(ReadTableFile(dir / BarRawTableName(1), m_cnt.m_listBarRaw));
    ASSERT_TRUE(ReadTableFile(dir / BarShapeTableName(), m_cnt.m_listBar));
    for (CZilvan& page : random_project::RandomPages(2000, 1, 7)) {
        // Copied before either check runs, so both start from the same input and neither sees the
        // other's results.
        CZilvan traced = page;
        CWallTrace trace;
        m_cnt.CheckWall(page);
        m_cnt.CheckWall(traced, &trace);
        // Comparing bit patterns is stricter than ==: it tells 0.0 from -0.0 and accepts a NaN
        // that is the same on both sides.
        const auto bits = [](const CZilvan& p) {
            std::vector<std::uint64_t> v;
            for (double d : {p.m_dR1, p.m_dR2, p.m_dR3, p.m_dPs, p.m_dQD, p.m_dQ1, p.m_dQc[0], p.m_dQc[1], p.m_dQw,
                             p.m_dQ2, p.m_dTv, p.m_dTh, p.m_dTd, p.m_dAtV, p.m_dAtH, p.m_dAtD, p.m_dAtDPrime})
                v.push_back(std::bit_cast<std::uint64_t>(d));
            for (int n : {p.m_nJudge1, p.m_nJudge2, p.m_nBarCountV, p.m_nBarCountH, p.m_nBarCountD})
                v.push_back(static_cast<std::uint64_t>(n));
            return v;
        };
        ASSERT_EQ(bits(traced), bits(page)) << page.m_strMark;
        ASSERT_EQ(traced.m_arrErrors, page.m_arrErrors);
        ASSERT_EQ(traced.m_arrWarnings, page.m_arrWarnings);
        for (int i = 0; i < 2; ++i) {
            // The check may stop early on a random page, and then the trace holds no value to
            // compare.
            if (trace.m_columns[i].m_dQc) {
                EXPECT_EQ(*trace.m_columns[i].m_dQc, page.m_dQc[i]);
            }
        }
        // Qa is the larger of the two capacities; in the worked example that is 136.95125 against
        // Q1 = 73.5.
        if (trace.m_dQa) {
            EXPECT_EQ(*trace.m_dQa, std::max(page.m_dQ1, page.m_dQ2));
        }
    }
}

}  // namespace
