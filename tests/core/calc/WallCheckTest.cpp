// The wall section check: messages and their boundaries, the worked
// examples in both unit systems, the reduction formulas and the stop rules.

#include <cmath>
#include <functional>

#include "support/CalcProject.h"

namespace {

// The texts of the wall check, in the order they are raised.
const std::string kNoConcrete = "コンクリート材質が未定義です";
// Runs CheckWall on pages that differ from the default wall in a few fields and compares messages,
// capacities, judgements and bar counts with values worked out by hand. The fixture supplies the
// calculator m_cnt with its tables and the page m_page, which keeps its state from one Check() to
// the next within a test; the larger tables of cases build a fresh local page per row instead.
// Page sizes are in mm, the hand calculations in cm with t or kN. A judgement is 1 for OK, 2 for
// NG and 0 when none was made. The texts must match the raised messages byte for byte.
const std::string kNoWallBarMaterial = "壁筋材質が未定義です";
const std::string kNoWallBar = "壁筋が未定義です";
const std::string kNoOpeningBar = "開口補強筋が未定義です";
const std::string kWallSize = "壁寸法が異常です";
const std::string kClearSize = "壁内法寸法が異常です";
const std::string kOpeningSize = "開口寸法が異常です";
const std::string kThin12 = "壁厚が12cm未満です";
const std::string kThin30 = "壁厚が内法高さの1/30未満です";
const std::string kNeedsDouble = "壁厚が20cm以上のため複筋とする必要があります";
const std::string kPitch30 = "壁筋の間隔が30cmより大きい";
const std::string kPitch45 = "千鳥壁筋の間隔が45cmより大きい";
const std::string kFactorN = "倍率ｎが1.0未満です";
const std::string kQsZero = "設計せん断力Qsが0.0です";
const std::string kR2 = "開口低減率ｒ2が0.6より小さい";
const std::string kPsOver = "Psが1.2%以上です。1.2%として計算します";
const std::string kPsUnder = "Psが0.25%未満です";
const std::string kWeak = "壁耐力が不足しています";
const std::string kColumnUnder = "柱Pwが0.2%未満です";
const std::string kColumnPitch = "柱帯筋ピッチが異常です";
// Inputs the checks above do not cover.
const std::string kOpeningNegative = "開口寸法が負の値です";
const std::string kWallPitch = "壁筋ピッチが異常です";
const std::string kNotANumber = "入力値が異常です";
const std::string kSteelStress = "壁筋材質の許容応力度が異常です";
const std::string kOpeningBarArea = "開口補強筋の断面積が異常です";
const std::string kAbnormal = "計算結果が異常です";

using Strings = std::vector<std::string>;

class WallCheckTest : public CalcProject {
protected:
    ECheckResult Check() { return m_cnt.CheckWall(m_page); }

    // Gathers the numeric results of m_page in one vector, so that two runs can be compared as a
    // whole and bit for bit. Judgements and bar counts are not in it; a test that cares about them
    // has to compare them itself.
    std::vector<double> Results() const
    {
        const CZilvan& p = m_page;
        return {p.m_dR1, p.m_dR2, p.m_dR3, p.m_dPs, p.m_dQD,  p.m_dQ1,  p.m_dQc[0], p.m_dQc[1],   p.m_dQw,
                p.m_dQ2, p.m_dTv, p.m_dTh, p.m_dTd, p.m_dAtV, p.m_dAtH, p.m_dAtD,   p.m_dAtDPrime};
    }
};

// The base case for the numbers further down. Q1 = 15 cm x 700 cm x 10.5 kg/cm2 / 1000 = 110.25 t
// with r = 1, as there is no opening. Qs of 0 gives QD = 0, so both judgements are OK and no
// opening bar is needed; the warning does not stop the run.
TEST_F(WallCheckTest, DefaultPageRaisesOnlyTheZeroShearWarning)
{
    EXPECT_EQ(Check(), kCheckDone);
    EXPECT_EQ(m_page.m_arrErrors, Strings{});
    EXPECT_EQ(m_page.m_arrWarnings, Strings{kQsZero});
    EXPECT_DOUBLE_EQ(m_page.m_dR1, 1);
    EXPECT_DOUBLE_EQ(m_page.m_dR2, 1);
    EXPECT_DOUBLE_EQ(m_page.m_dR3, 1);
    EXPECT_DOUBLE_EQ(m_page.m_dQD, 0);
    EXPECT_DOUBLE_EQ(m_page.m_dQ1, 110.25);
    EXPECT_EQ(m_page.m_nJudge1, 1);
    EXPECT_EQ(m_page.m_nJudge2, 1);
    EXPECT_EQ(m_page.m_nBarCountV, 0);
    EXPECT_EQ(m_page.m_nBarCountH, 0);
    EXPECT_EQ(m_page.m_nBarCountD, 0);
}

TEST_F(WallCheckTest, WorkedExampleInGravityUnits)
{
    UseWorkedExample();
    EXPECT_EQ(Check(), kCheckDone);
    EXPECT_EQ(m_page.m_arrErrors, Strings{});
    EXPECT_EQ(m_page.m_arrWarnings, Strings{});
    // The opening is 100 by 100 cm in a wall of 700 by 300 cm: r1 = 1 - 100/700, r2 = 1 - sqrt(100
    // x 100 / (700 x 300)), r3 = 1 - 100/300. The smallest, r3, becomes r, so Q1 = 110.25 x 2/3 =
    // 73.5.
    EXPECT_NEAR(m_page.m_dR1, 0.857143, 1e-6);
    EXPECT_NEAR(m_page.m_dR2, 0.781782, 1e-6);
    EXPECT_NEAR(m_page.m_dR3, 0.666667, 1e-6);
    EXPECT_NEAR(m_page.m_dQD, 100.0, 1e-9);
    EXPECT_NEAR(m_page.m_dQ1, 73.50, 1e-9);
    EXPECT_EQ(m_page.m_nJudge1, 2);
    EXPECT_NEAR(m_page.m_dPs, 0.473333, 1e-6);
    EXPECT_NEAR(m_page.m_dQw, 138.45, 1e-9);
    EXPECT_NEAR(m_page.m_dQc[0], 33.488437, 1e-6);
    EXPECT_NEAR(m_page.m_dQc[1], 33.488437, 1e-6);
    // Q2 = r (Qw + both Qc) = 2/3 x (138.45 + 2 x 33.4884375). QD = 100 lies between Q1 = 73.5 and
    // this value, hence NG for the first judgement and OK for the second.
    EXPECT_NEAR(m_page.m_dQ2, 136.95125, 1e-6);
    EXPECT_EQ(m_page.m_nJudge2, 1);
    // Q1 is NG and r Qw = 2/3 x 138.45 = 92.3 is larger than Q1, so the opening is designed for Q0
    // = 92.3 with the clear sizes 650 and 250 cm: Tv = 92.3 x 100 / (2 x (650 - 100)) = 8.39.
    EXPECT_NEAR(m_page.m_dTv, 8.390909, 1e-6);
    EXPECT_NEAR(m_page.m_dTh, 11.833333, 1e-6);
    EXPECT_NEAR(m_page.m_dTd, 10.040916, 1e-6);
    // Areas are tension over ft: 8.390909 x 1000 / 3000 = 2.797 cm2.
    EXPECT_NEAR(m_page.m_dAtV, 2.796970, 1e-6);
    EXPECT_NEAR(m_page.m_dAtH, 3.944444, 1e-6);
    EXPECT_NEAR(m_page.m_dAtD, 3.346972, 1e-6);
    // Counts round up. With 1.27 cm2 per bar, 2.797 / 1.27 = 2.2 gives 3 and 3.944 / 1.27 = 3.1
    // gives 4.
    EXPECT_EQ(m_page.m_nBarCountV, 3);
    EXPECT_EQ(m_page.m_nBarCountH, 4);
    // What the upright and level bars lend to the diagonal: (3 x 1.27 + 4 x 1.27 - 2 x 1.42) /
    // sqrt(2) = 4.278 cm2, with the wall bar area of 1.42 taken off twice. It covers the 3.347 cm2
    // needed, so no diagonal bar remains. The rounded counts go in, not the areas needed, so a
    // change in rounding moves this value too.
    EXPECT_NEAR(m_page.m_dAtDPrime, 4.277996, 1e-6);
    EXPECT_EQ(m_page.m_nBarCountD, 0);
}

// The same wall under SI units: tables in N/mm2, forces in kN.
TEST_F(WallCheckTest, WorkedExampleInSIUnits)
{
    UseUnits(1);
    UseWorkedExample();
    m_page.m_dQs = 500;
    EXPECT_EQ(Check(), kCheckDone);
    EXPECT_EQ(m_page.m_arrWarnings, Strings{});
    EXPECT_NEAR(m_page.m_dQD, 1000.0, 1e-9);
    EXPECT_NEAR(m_page.m_dQ1, 735.0, 1e-9);
    EXPECT_EQ(m_page.m_nJudge1, 2);
    // 1.42 / (20 x 15) x 15 x 650 x 29500 / 1000, the steel stress taken in N/cm2 as the lengths
    // are in cm.
    EXPECT_NEAR(m_page.m_dQw, 1361.425, 1e-9);
    EXPECT_NEAR(m_page.m_dQc[0], 334.470937, 1e-6);
    EXPECT_NEAR(m_page.m_dQ2, 1353.577917, 1e-6);
    EXPECT_EQ(m_page.m_nJudge2, 1);
    EXPECT_NEAR(m_page.m_dTv, 82.510606, 1e-6);
    // Q0 is r Qw here too: 2/3 x 1361.425 = 907.6 kN, times 100 / 1100. The areas below equal
    // those in gravity units because Q0 is proportional to the steel stress, and dividing by ft
    // cancels it again: 82510.6 / 29500 = 2.797.
    EXPECT_NEAR(m_page.m_dAtV, 2.796970, 1e-6);
    EXPECT_NEAR(m_page.m_dAtH, 3.944444, 1e-6);
    EXPECT_EQ(m_page.m_nBarCountV, 3);
    EXPECT_EQ(m_page.m_nBarCountH, 4);
    EXPECT_EQ(m_page.m_nBarCountD, 0);
}

// Fc24 under SI units, where the current shear stress min(Fc/30, 0.49 +
// Fc/100) = 0.73 N/mm2 governs: fs = 1.095 N/mm2, 109.5 N/cm2 in the
// calculation. By hand: Q1 = (2/3) 15 700 109.5 / 1000 = 766.5 kN;
// Qc = 50 39.375 (1.5 109.5 + 0.5 29500 (0.00284 - 0.002)) / 1000
//    = 1968.75 176.64 / 1000 = 347.76 kN.
TEST_F(WallCheckTest, Fc24InSIUnitsTakesTheShearStressOfTheCurrentStandard)
{
    UseUnits(1);
    auto pConcrete = std::make_unique<CConcreteRaw>();
    pConcrete->m_strName = "Fc24";
    pConcrete->m_dFc = 24;
    m_cnt.m_listConcrete.AddTail(std::move(pConcrete));
    UseWorkedExample();
    m_page.m_strConcrete = "Fc24";
    m_page.m_dQs = 500;
    EXPECT_EQ(Check(), kCheckDone);
    EXPECT_DOUBLE_EQ(m_cnt.FindConcrete("Fc24")->GetShearAllowable(1) / 100, 1.095);
    EXPECT_NEAR(m_page.m_dQ1, 766.5, 1e-9);
    EXPECT_EQ(m_page.m_nJudge1, 2);
    EXPECT_NEAR(m_page.m_dQc[0], 347.76, 1e-9);
    EXPECT_NEAR(m_page.m_dQc[1], 347.76, 1e-9);
    // About 1371.3 kN. QD = 1000 kN lies above Q1 = 766.5 and below this, so the two judgements
    // differ as in the other worked examples.
    EXPECT_NEAR(m_page.m_dQ2, (1361.425 + 2 * 347.76) * 2 / 3, 1e-9);
    EXPECT_EQ(m_page.m_nJudge2, 1);
}

// r is read back from Q1 = r t L fs / 1000 (t L fs / 1000 = 110.25 here).
TEST_F(WallCheckTest, ReductionFormulas)
{
    const struct {
        int nFormula;
        double lo, ho;
        double dR;
    } cases[] = {
        {0, 1000, 1000, 1.0 - 100.0 / 300.0},                  // r3 smallest
        {1, 1000, 1000, 1.0 - std::sqrt(10000.0 / 210000.0)},  // r3 left out: r2
        {0, 5000, 100, 1.0 - 500.0 / 700.0},                   // r1 smallest
        {1, 5000, 100, 1.0 - 500.0 / 700.0},
        {0, 0, 0, 1.0},  // no opening
    };
    // For 5000 by 100 mm, r1 = 0.286 stands against r2 = 0.846 and r3 = 0.967, so leaving r3 out
    // changes nothing. For 1000 by 1000 mm it does: r goes from r3 = 0.667 to r2 = 0.782.
    for (const auto& c : cases) {
        m_cnt.m_nRateFormula = c.nFormula;
        m_page.m_dOpeningWidth = c.lo;
        m_page.m_dOpeningHeight = c.ho;
        // With 0 the second opening follows the first, so every row is checked with one opening
        // only.
        m_page.m_dOpeningWidth2 = m_page.m_dOpeningHeight2 = 0;
        Check();
        EXPECT_NEAR(m_page.m_dQ1 / 110.25, c.dR, 1e-12) << c.nFormula << " " << c.lo << " " << c.ho;
        EXPECT_NEAR(m_page.m_dR3, 1.0 - c.ho / 3000.0, 1e-12) << "r3 is stored either way";
    }
}

// Q0 and the lengths that go with it, read back from the tensions.
TEST_F(WallCheckTest, DesignForceOfTheOpening)
{
    const struct {
        const char* what;
        double dQs;
        int nPitch;
        double dTv, dTh, dTd;
    } cases[] = {
        {"Q1 OK: QD with L and H", 20, 200, 40.0 * 100 / 1200, 40.0 * 100 * 300 / (400.0 * 700),
         200.0 * 40 / (2 * std::sqrt(2.0) * 700)},
        {"Q1 NG, r Qw > Q1: r Qw with L' and H'", 50, 200, 92.3 * 100 / 1100, 92.3 * 100 * 250 / (300.0 * 650),
         200.0 * 92.3 / (2 * std::sqrt(2.0) * 650)},
        {"Q1 NG, r Qw <= Q1: Q1 with L and H", 50, 450, 73.5 * 100 / 1200, 73.5 * 100 * 300 / (400.0 * 700),
         200.0 * 73.5 / (2 * std::sqrt(2.0) * 700)},
    };
    // The divisors show which sizes were used: 2 (L - lo) = 1200 and 2 (H - ho) = 400 with the
    // full ones, 1100 and 300 with the clear ones. Pitch 450 brings Qw down to 138.45 x 200 / 450
    // = 61.5, so r Qw = 41.0 falls below Q1 = 73.5 and Q0 turns to Q1.
    for (const auto& c : cases) {
        // The helper sets a Qs of its own, so the values of the row have to go in after it.
        UseWorkedExample();
        m_page.m_dQs = c.dQs;
        m_page.m_nWallBarPitch = c.nPitch;
        EXPECT_EQ(Check(), kCheckDone) << c.what;
        EXPECT_NEAR(m_page.m_dTv, c.dTv, 1e-9) << c.what;
        EXPECT_NEAR(m_page.m_dTh, c.dTh, 1e-9) << c.what;
        EXPECT_NEAR(m_page.m_dTd, c.dTd, 1e-9) << c.what;
    }
}

// The design shear is the size of Qs whatever its sign.
TEST_F(WallCheckTest, NegativeShearGivesTheSameResults)
{
    UseWorkedExample();
    Check();
    const std::vector<double> positive = Results();
    m_page.m_dQs = -50;
    EXPECT_EQ(Check(), kCheckDone);
    EXPECT_NEAR(m_page.m_dQD, 100.0, 1e-9);
    // Compared without tolerance: the sign has to disappear without leaving even a rounding
    // difference. The judgement and a bar count follow apart because Results() leaves them out.
    EXPECT_EQ(Results(), positive);
    EXPECT_EQ(m_page.m_nJudge1, 2);
    EXPECT_EQ(m_page.m_nBarCountH, 4);
}

// r Qw equal to Q1 is not larger: Q0 = Q1 with L and H. With no opening for
// the reduction r is 1, and L = 7100, L' = 5250 make Qw and Q1 the same number.
TEST_F(WallCheckTest, DesignForceWhenBarsMatchTheConcreteExactly)
{
    m_page.m_dLength = 7100;
    m_page.m_dClearLength = 5250;
    m_page.m_dQs = 60;
    m_page.m_dOpeningWidth2 = 1000;
    m_page.m_dOpeningHeight2 = 1000;
    EXPECT_EQ(Check(), kCheckDone);
    // Both sides are 111.825: 15 x 710 x 10.5 / 1000 and 1.42 / 20 x 525 x 3. The match has to be
    // exact and ends the test otherwise, since a Qw larger by the last bit would select L' and H',
    // and Tv would be divided by 2 x (525 - 100) instead of 2 x (710 - 100). The second fatal
    // check matters as well: with Q1 OK, Q0 would be QD and the comparison would not be reached.
    ASSERT_EQ(m_page.m_dQw, m_page.m_dQ1);
    ASSERT_EQ(m_page.m_nJudge1, 2);
    const double Q0 = 111.825;
    EXPECT_NEAR(m_page.m_dTv, Q0 * 100 / (2 * 610.0), 1e-9);
    EXPECT_NEAR(m_page.m_dTh, Q0 * 100 * 300 / (2 * 200.0 * 710), 1e-9);
    EXPECT_NEAR(m_page.m_dTd, 200 * Q0 / (2 * std::sqrt(2.0) * 710), 1e-9);
}

// Vertical and horizontal bars that supply more than the diagonal needs
// leave no diagonal bar (the shortfall is not negative).
TEST_F(WallCheckTest, NoDiagonalBarsWhenTheOthersSupplyMore)
{
    // The 6.42 is the bar's area in cm2; it is the number that returns in the expected
    // m_dAtDPrime.
    m_cnt.m_listBar.AddTail(std::make_unique<CBar>("D29", 0, 33, 28.6, 6.42, 9.0));
    UseWorkedExample();
    m_page.m_dQs = 1;
    m_page.m_strVertBar = m_page.m_strHorzBar = "D29";
    m_page.m_strDiagBar = "D10";
    EXPECT_EQ(Check(), kCheckDone);
    // Qs = 1 gives QD = 2 and needs only about 0.06 cm2 upright, yet any need above 0 rounds up to
    // one whole bar.
    EXPECT_EQ(m_page.m_nBarCountV, 1);
    EXPECT_EQ(m_page.m_nBarCountH, 1);
    // About 7.07 cm2 supplied against less than 1 needed. The difference is negative, and rounding
    // it up unchecked would give a negative count.
    EXPECT_NEAR(m_page.m_dAtDPrime, (6.42 + 6.42 - 2 * 1.42) / std::sqrt(2.0), 1e-9);
    EXPECT_LT(m_page.m_dAtD, 1.0);
    EXPECT_EQ(m_page.m_nBarCountD, 0);
}

// Each message on both sides of its condition: the count of its text in its list.
TEST_F(WallCheckTest, MessageConditionsOnBothSides)
{
    using Setup = std::function<void(CZilvan&)>;
    const struct {
        const char* what;
        Setup setup;
        bool bError;
        const std::string& text;
        int nCount;
    } cases[] = {
        {"concrete name differs in case", [](CZilvan& p) { p.m_strConcrete = "fc210"; }, true, kNoConcrete, 1},
        {"concrete name with a blank", [](CZilvan& p) { p.m_strConcrete = "Fc210 "; }, true, kNoConcrete, 1},
        {"wall bar material missing", [](CZilvan& p) { p.m_strWallBarMaterial = ""; }, true, kNoWallBarMaterial, 1},
        {"wall bar 1 missing", [](CZilvan& p) { p.m_strWallBar1 = "D16"; }, true, kNoWallBar, 1},
        {"wall bar 2 missing is no error", [](CZilvan& p) { p.m_strWallBar2 = "D16"; }, true, kNoWallBar, 0},
        {"vertical opening bar missing", [](CZilvan& p) { p.m_strVertBar = ""; }, true, kNoOpeningBar, 1},
        {"horizontal opening bar missing", [](CZilvan& p) { p.m_strHorzBar = ""; }, true, kNoOpeningBar, 1},
        {"diagonal opening bar missing", [](CZilvan& p) { p.m_strDiagBar = ""; }, true, kNoOpeningBar, 1},
        {"all opening bars missing: once", [](CZilvan& p) { p.m_strVertBar = p.m_strHorzBar = p.m_strDiagBar = "X"; },
         true, kNoOpeningBar, 1},
        {"L 0", [](CZilvan& p) { p.m_dLength = 0; }, true, kWallSize, 1},
        {"H 0", [](CZilvan& p) { p.m_dHeight = 0; }, true, kWallSize, 1},
        {"t 0", [](CZilvan& p) { p.m_dThickness = 0; }, true, kWallSize, 1},
        {"t negative", [](CZilvan& p) { p.m_dThickness = -150; }, true, kWallSize, 1},
        {"t 1 mm", [](CZilvan& p) { p.m_dThickness = 1; }, true, kWallSize, 0},
        {"L' equal to L", [](CZilvan& p) { p.m_dClearLength = 7000; }, true, kClearSize, 1},
        {"L' just under L", [](CZilvan& p) { p.m_dClearLength = 6999; }, true, kClearSize, 0},
        {"H' equal to H", [](CZilvan& p) { p.m_dClearHeight = 3000; }, true, kClearSize, 1},
        {"H' just under H", [](CZilvan& p) { p.m_dClearHeight = 2999; }, true, kClearSize, 0},
        {"L' 0", [](CZilvan& p) { p.m_dClearLength = 0; }, true, kClearSize, 1},
        {"H' 0", [](CZilvan& p) { p.m_dClearHeight = 0; }, true, kClearSize, 1},
        {"lo equal to L'", [](CZilvan& p) { p.m_dOpeningWidth = 6500; }, true, kOpeningSize, 1},
        {"lo just under L'", [](CZilvan& p) { p.m_dOpeningWidth = 6499; }, true, kOpeningSize, 0},
        {"ho equal to H'", [](CZilvan& p) { p.m_dOpeningHeight = 2500; }, true, kOpeningSize, 1},
        {"ho just under H'", [](CZilvan& p) { p.m_dOpeningHeight = 2499; }, true, kOpeningSize, 0},
        {"t under 12 cm", [](CZilvan& p) { p.m_dThickness = 119.9; }, false, kThin12, 1},
        {"t 12 cm", [](CZilvan& p) { p.m_dThickness = 120; }, false, kThin12, 0},
        {"H'/30 equal to t",
         [](CZilvan& p) {
             // 4500 / 30 = 150 mm meets the default thickness exactly. The height is raised along
             // with H', because H' must stay below H or the size error would come instead.
             p.m_dHeight = 6000;
             p.m_dClearHeight = 4500;
         },
         false, kThin30, 0},
        {"H'/30 over t",
         [](CZilvan& p) {
             p.m_dHeight = 6000;
             p.m_dClearHeight = 4501;
         },
         false, kThin30, 1},
        {"t 20 cm single",
         [](CZilvan& p) {
             p.m_dThickness = 200;
             p.m_nArrangement = 0;
         },
         false, kNeedsDouble, 1},
        {"t under 20 cm single",
         [](CZilvan& p) {
             p.m_dThickness = 199;
             p.m_nArrangement = 0;
         },
         false, kNeedsDouble, 0},
        {"t 20 cm double", [](CZilvan& p) { p.m_dThickness = 200; }, false, kNeedsDouble, 0},
        {"pitch 300 double", [](CZilvan& p) { p.m_nWallBarPitch = 300; }, false, kPitch30, 0},
        {"pitch 301 double", [](CZilvan& p) { p.m_nWallBarPitch = 301; }, false, kPitch30, 1},
        {"pitch 301 single",
         [](CZilvan& p) {
             p.m_nWallBarPitch = 301;
             p.m_nArrangement = 0;
         },
         false, kPitch30, 1},
        {"pitch 301 staggered",
         [](CZilvan& p) {
             p.m_nWallBarPitch = 301;
             p.m_nArrangement = 2;
         },
         false, kPitch30, 0},
        {"pitch 450 staggered",
         [](CZilvan& p) {
             p.m_nWallBarPitch = 450;
             p.m_nArrangement = 2;
         },
         false, kPitch45, 0},
        {"pitch 451 staggered",
         [](CZilvan& p) {
             p.m_nWallBarPitch = 451;
             p.m_nArrangement = 2;
         },
         false, kPitch45, 1},
        {"pitch 451 double", [](CZilvan& p) { p.m_nWallBarPitch = 451; }, false, kPitch45, 0},
        {"n 1.0", [](CZilvan& p) { p.m_dFactorN = 1.0; }, false, kFactorN, 0},
        {"n under 1.0", [](CZilvan& p) { p.m_dFactorN = 0.99; }, false, kFactorN, 1},
        {"Qs 1e-10", [](CZilvan& p) { p.m_dQs = 1e-10; }, false, kQsZero, 0},
        {"Qs -9e-11", [](CZilvan& p) { p.m_dQs = -9e-11; }, false, kQsZero, 1},
        {"r2 0.78", [](CZilvan& p) { p.m_dOpeningWidth = p.m_dOpeningHeight = 1000; }, false, kR2, 0},
        {"r2 0.59",
         [](CZilvan& p) {
             // r2 = 1 - sqrt(240 x 150 / (700 x 300)) = 0.586.
             p.m_dOpeningWidth = 2400;
             p.m_dOpeningHeight = 1500;
         },
         false, kR2, 1},
        {"r2 0.6 exactly",
         [](CZilvan& p) {
             // 140 x 240 / (700 x 300) = 0.16, whose root is 0.4: r2 lands on the limit, which
             // still counts as within it. r3 is 0.2 here, so this row also shows that the message
             // looks at r2 and not at the smallest r.
             p.m_dOpeningWidth = 1400;
             p.m_dOpeningHeight = 2400;
         },
         false, kR2, 0},
        {"r3 0.2 but r2 1", [](CZilvan& p) { p.m_dOpeningHeight = 2400; }, false, kR2, 0},
        {"ps over 1.2 %", [](CZilvan& p) { p.m_nWallBarPitch = 78; }, false, kPsOver, 1},
        {"ps under 1.2 %", [](CZilvan& p) { p.m_nWallBarPitch = 79; }, false, kPsOver, 0},
        {"Ps 0.2504 %",
         [](CZilvan& p) {
             // One layer of 0.71 cm2 at 18.9 cm in 15 cm of wall gives 0.2504 %; a millimetre more
             // of pitch, in the next row, gives 0.2491 %. The 1.2 % rows above work the same way
             // with two layers: 1.2137 % at 78 mm and 1.1983 % at 79 mm.
             p.m_nArrangement = 0;
             p.m_nWallBarPitch = 189;
         },
         false, kPsUnder, 0},
        {"Ps 0.2491 %",
         [](CZilvan& p) {
             p.m_nArrangement = 0;
             p.m_nWallBarPitch = 190;
         },
         false, kPsUnder, 1},
        {"Q1 and Q2 NG", [](CZilvan& p) { p.m_dQs = 110; }, false, kWeak, 1},
        {"only Q1 NG", [](CZilvan& p) { p.m_dQs = 100; }, false, kWeak, 0},
        {"lo2 equal to L (Q1 OK)", [](CZilvan& p) { p.m_dOpeningWidth2 = 7000; }, true, kOpeningSize, 1},
        {"lo2 under L (Q1 OK)", [](CZilvan& p) { p.m_dOpeningWidth2 = 6999; }, true, kOpeningSize, 0},
        {"ho2 equal to H (Q1 OK)", [](CZilvan& p) { p.m_dOpeningHeight2 = 3000; }, true, kOpeningSize, 1},
        {"ho2 under H (Q1 OK)", [](CZilvan& p) { p.m_dOpeningHeight2 = 2999; }, true, kOpeningSize, 0},
        {"lo2 equal to L' (r Qw > Q1)",
         [](CZilvan& p) {
             // With lo = 1000 and ho = 0, r is r1 = 0.857: Q1 = 94.5 is under QD = 100 and r Qw =
             // 118.7 is larger than Q1. That selects the clear sizes, so the second opening is
             // limited by L' = 6500 and no longer by L = 7000.
             p.m_dQs = 50;
             p.m_dOpeningWidth = 1000;
             p.m_dOpeningWidth2 = 6500;
         },
         true, kOpeningSize, 1},
        {"lo2 under L' (r Qw > Q1)",
         [](CZilvan& p) {
             p.m_dQs = 50;
             p.m_dOpeningWidth = 1000;
             p.m_dOpeningWidth2 = 6499;
         },
         true, kOpeningSize, 0},
        {"ho2 equal to H' (r Qw > Q1)",
         [](CZilvan& p) {
             p.m_dQs = 50;
             p.m_dOpeningWidth = 1000;
             p.m_dOpeningHeight2 = 2500;
         },
         true, kOpeningSize, 1},
        {"lo2 over L' (r Qw <= Q1: L)",
         [](CZilvan& p) {
             // Pitch 450 gives r Qw = 52.7, under Q1 = 94.5, and the limit goes back to L. A width
             // of 6600 lies between L' and L, so it passes only if the full length is used.
             p.m_dQs = 50;
             p.m_dOpeningWidth = 1000;
             p.m_nWallBarPitch = 450;
             p.m_dOpeningWidth2 = 6600;
         },
         true, kOpeningSize, 0},
    };
    for (const auto& c : cases) {
        // A fresh page per row, so that a change made by one row cannot reach the next.
        CZilvan page;
        c.setup(page);
        m_cnt.CheckWall(page);
        // Only the text of the row is counted. The page may well carry others, such as the zero
        // shear warning wherever Qs stays at its default of 0. The "missing: once" row needs the
        // count rather than mere presence: three unknown bars raise a single message.
        EXPECT_EQ(Count(c.bError ? page.m_arrErrors : page.m_arrWarnings, c.text), c.nCount) << c.what;
    }
}

TEST_F(WallCheckTest, EqualCapacityAndDemandIsNG)
{
    const struct {
        double dQs;
        int nJudge1;
    } cases[] = {{55.125, 2}, {55.12, 1}};
    for (const auto& c : cases) {
        // 2 x 55.125 = 110.25 meets Q1 and is NG; 2 x 55.12 = 110.24 is just under it and OK.
        m_page.m_dQs = c.dQs;  // QD = 2 Qs against Q1 = 110.25
        Check();
        EXPECT_EQ(m_page.m_nJudge1, c.nJudge1) << c.dQs;
    }
}

TEST_F(WallCheckTest, EqualWallAndColumnCapacityAndDemandIsNG)
{
    m_page.m_dQs = 10;
    Check();
    // Q2 does not depend on Qs, so a first run with a small shear yields the value to aim at. The
    // loop confirms that it has not moved before the judgement is trusted.
    const double Q2 = m_page.m_dQ2;
    // QD = 2 Qs: halving and doubling are exact, so QD meets Q2 to the bit.
    const struct {
        double dQs;
        int nJudge2;
    } cases[] = {{Q2 / 2, 2}, {std::nextafter(Q2 / 2, 0.0), 1}};
    // nextafter gives the closest double below Q2 / 2, so the two rows are one step apart: the
    // smallest possible change turns NG into OK.
    for (const auto& c : cases) {
        m_page.m_dQs = c.dQs;
        Check();
        EXPECT_EQ(m_page.m_dQ2, Q2);
        EXPECT_EQ(m_page.m_nJudge2, c.nJudge2) << c.dQs;
    }
}

// Wall bar ratios that meet the 1.2 % and 0.25 % limits exactly raise nothing.
TEST_F(WallCheckTest, WallBarRatioLimitsAreStrict)
{
    // Round areas of 0.5 and 0.6 cm2 in place of real bars, so that the ratios can meet the
    // limits: 1.2 / (10 x 10) is 1.2 % and 1.0 / (20 x 20) is 0.25 %.
    m_cnt.m_listBar.AddTail(std::make_unique<CBar>("A0.5", 0, 8, 8.0, 0.5, 2.5));
    m_cnt.m_listBar.AddTail(std::make_unique<CBar>("A0.6", 0, 9, 8.7, 0.6, 2.7));
    const struct {
        const char* what;
        const char* bar;
        double dThickness;
        int nPitch;
        const std::string& text;
        int nCount;
        double dPs;
    } cases[] = {
        {"ps 1.2 % exactly", "A0.6", 100, 100, kPsOver, 0, 1.2},
        {"ps just over 1.2 %", "A0.6", 100, 99, kPsOver, 1, 1.2 / 0.99},
        {"Ps 0.25 % exactly", "A0.5", 200, 200, kPsUnder, 0, 0.25},
        {"Ps just under 0.25 %", "A0.5", 200, 201, kPsUnder, 1, 0.25 * 200 / 201},
    };
    for (const auto& c : cases) {
        CZilvan page;
        page.m_strWallBar1 = c.bar;  // doubled: aw 1.2 or 1.0 cm2
        page.m_dThickness = c.dThickness;
        page.m_nWallBarPitch = c.nPitch;
        page.m_dQs = 10;
        // Neither ratio warning stops the run, and m_dPs keeps the ratio as computed: 1.2 / 0.99 =
        // 1.212 %, not the 1.2 % that Qw is formed with.
        EXPECT_EQ(m_cnt.CheckWall(page), kCheckDone) << c.what;
        EXPECT_EQ(Count(page.m_arrWarnings, c.text), c.nCount) << c.what;
        EXPECT_NEAR(page.m_dPs, c.dPs, 1e-12) << c.what;
    }
}

// Whole lists: the messages come in the order of the steps.
TEST_F(WallCheckTest, MessagesInTheOrderOfTheSteps)
{
    using Setup = std::function<void(CZilvan&)>;
    const struct {
        const char* what;
        Setup setup;
        Strings errors;
        Strings warnings;
    } cases[] = {
        {"input errors with the warnings still tested",
         [](CZilvan& p) {
             // Unknown names, a length of 0 and a thickness of 0 together: an error does not cut
             // off the input tests after it, nor the warnings about the inputs. L' = 6500 is no
             // longer under L = 0, which brings the clear size error along. Warnings that need
             // results, such as those on r2 and Ps, do not appear because the run stops first.
             p.m_strConcrete = p.m_strWallBarMaterial = p.m_strWallBar1 = p.m_strDiagBar = "?";
             p.m_dLength = 0;
             p.m_dOpeningWidth = 6500;
             p.m_dThickness = 0;
             p.m_dFactorN = 0.5;
         },
         {kNoConcrete, kNoWallBarMaterial, kNoWallBar, kNoOpeningBar, kWallSize, kClearSize, kOpeningSize},
         {kThin12, kThin30, kFactorN, kQsZero}},
        {"warnings of a full run",
         [](CZilvan& p) {
             // 80 mm is under both 120 mm and H'/30 = 83.3 mm, hence two messages on thickness. Ps
             // = 0.71 / (30.1 x 8) = 0.295 % stays above 0.25 % and so adds none.
             p.m_dThickness = 80;
             p.m_nArrangement = 0;
             p.m_nWallBarPitch = 301;
             p.m_dFactorN = 0.5;
             p.m_dQs = 200;
             p.m_dOpeningWidth = 2400;
             p.m_dOpeningHeight = 1500;
             p.m_nHoopPitch = {200, 200};
         },
         {},
         {kThin12, kThin30, kPitch30, kFactorN, kR2, kColumnUnder, kWeak}},
        {"ps over 1.2 % before the columns",
         [](CZilvan& p) {
             // Together with the next row this pins where the two ratio messages sit: the one over
             // 1.2 % comes before the column messages, the one under 0.25 % after them. Moving
             // either test in the calculation changes the order the user reads.
             p.m_nWallBarPitch = 78;
             p.m_dQs = 10;
             p.m_nHoopPitch = {200, 200};
         },
         {},
         {kPsOver, kColumnUnder}},
        {"Ps under 0.25 % after the columns",
         [](CZilvan& p) {
             p.m_nArrangement = 0;
             p.m_nWallBarPitch = 190;
             p.m_dQs = 10;
             p.m_nHoopPitch = {200, 200};
         },
         {},
         {kColumnUnder, kPsUnder}},
        {"column errors then the opening error",
         [](CZilvan& p) {
             // The second column has a pitch of 0 and the second opening is as long as the wall.
             // Both errors are expected, so a column error must not end the run before the opening
             // sizes are tested.
             p.m_dQs = 10;
             p.m_nHoopPitch = {100, 0};
             p.m_dOpeningWidth2 = 7000;
         },
         {kColumnPitch, kOpeningSize},
         {}},
    };
    for (const auto& c : cases) {
        CZilvan page;
        c.setup(page);
        m_cnt.CheckWall(page);
        // Whole lists are compared: a message too many, a missing one and a wrong order all fail.
        EXPECT_EQ(page.m_arrErrors, c.errors) << c.what;
        EXPECT_EQ(page.m_arrWarnings, c.warnings) << c.what;
    }
}

// Each calculation leaves exactly its own messages, whatever the last one left.
TEST_F(WallCheckTest, MessagesOfTheLastCalculationAreReplaced)
{
    using Setup = std::function<void(CZilvan&)>;
    // The setups below work on the same m_page one after another, and each writes only the fields
    // it needs. This one does not touch the length, so it relies on the default at first and on
    // "fine" having restored 7000 before it comes round again.
    const Setup many = [](CZilvan& p) {
        p.m_dThickness = 80;
        p.m_nArrangement = 0;
        p.m_nWallBarPitch = 301;
        p.m_dQs = 200;
        p.m_nHoopPitch = {200, 200};
    };
    // Arrangement 0 and pitch 301 are left over from "many", which is why the pitch warning is
    // still expected in this step. With the thickness back at 150 both thickness warnings go, and
    // the stop on L = 0 comes before the columns are looked at.
    const Setup stopped = [](CZilvan& p) {
        p.m_dThickness = 150;
        p.m_dLength = 0;
    };
    // Has to write back everything the two setups above change; a field added there and forgotten
    // here would bring messages into the step that expects none.
    const Setup fine = [](CZilvan& p) {
        p.m_dThickness = 150;
        p.m_dLength = 7000;
        p.m_nArrangement = 1;
        p.m_nWallBarPitch = 200;
        p.m_dQs = 10;
        p.m_nHoopPitch = {100, 100};
    };
    const struct {
        const char* what;
        Setup setup;
        Strings errors;
        Strings warnings;
    } steps[] = {
        {"many warnings", many, {}, {kThin12, kThin30, kPitch30, kColumnUnder, kWeak}},
        {"fewer, stopped early", stopped, {kWallSize, kClearSize}, {kPitch30}},
        {"none", fine, {}, {}},
        {"many again", many, {}, {kThin12, kThin30, kPitch30, kColumnUnder, kWeak}},
        {"one",
         [fine](CZilvan& p) {
             // Must run first, as it sets Qs to 10 itself.
             fine(p);
             p.m_dQs = 0;
         },
         {},
         {kQsZero}},
    };
    for (const auto& step : steps) {
        step.setup(m_page);
        Check();
        EXPECT_EQ(m_page.m_arrErrors, step.errors) << step.what;
        EXPECT_EQ(m_page.m_arrWarnings, step.warnings) << step.what;
    }
}

// A calculation starts from clean results: whatever an earlier run left,
// a stop leaves only what this run computed, and 0 (shown "-") elsewhere.
TEST_F(WallCheckTest, StopOnInputErrorsLeavesNoEarlierResult)
{
    UseWorkedExample();
    // Fatal, because only a completed run leaves results that the next one could fail to clear.
    ASSERT_EQ(Check(), kCheckDone);
    m_page.m_dThickness = 0;
    EXPECT_EQ(Check(), kCheckStopped);
    EXPECT_EQ(m_page.m_nJudge1, 0);
    EXPECT_EQ(m_page.m_nJudge2, 0);
    EXPECT_EQ(m_page.m_arrErrors, Strings{kWallSize});
    // Zeros in the number that Results() returns, so the comparison still fits when a result is
    // added to it.
    EXPECT_EQ(Results(), std::vector<double>(Results().size(), 0.0));
    EXPECT_EQ(m_page.m_nBarCountV, 0);
    EXPECT_EQ(m_page.m_nBarCountH, 0);
    EXPECT_EQ(m_page.m_nBarCountD, 0);
}

TEST_F(WallCheckTest, StopBeforeTheOpeningDesignLeavesNoEarlierTension)
{
    UseWorkedExample();
    ASSERT_EQ(Check(), kCheckDone);
    ASSERT_GT(m_page.m_dTv, 0);
    // A larger shear and an opening design that does not fit: the capacities
    // are this run's, the tensions, areas and counts of the run before are gone.
    m_page.m_dQs = 60;
    // Equal to L', which is the limit in force: QD = 120 is over Q1 = 73.5, and r Qw = 92.3 is
    // larger than Q1. With Q1 OK the limit would be L = 7000, this width would pass, and the run
    // would not stop.
    m_page.m_dOpeningWidth2 = 6500;
    EXPECT_EQ(Check(), kCheckStopped);
    EXPECT_EQ(m_page.m_arrErrors, Strings{kOpeningSize});
    EXPECT_NEAR(m_page.m_dQD, 120, 1e-9);
    EXPECT_NEAR(m_page.m_dQ1, 73.5, 1e-9);
    EXPECT_EQ(m_page.m_nJudge1, 2);
    // The capacities and judgements stay although the run stops, since they were complete before
    // the opening was refused. Only what comes after the stop is 0.
    EXPECT_NEAR(m_page.m_dQ2, 136.95125, 1e-6);
    EXPECT_EQ(m_page.m_nJudge2, 1);
    for (double d :
         {m_page.m_dTv, m_page.m_dTh, m_page.m_dTd, m_page.m_dAtV, m_page.m_dAtH, m_page.m_dAtD, m_page.m_dAtDPrime})
        EXPECT_EQ(d, 0);
    EXPECT_EQ(m_page.m_nBarCountV, 0);
    EXPECT_EQ(m_page.m_nBarCountH, 0);
    EXPECT_EQ(m_page.m_nBarCountD, 0);
}

// Errors of the columns do not keep Q2 from being formed with what they reached.
TEST_F(WallCheckTest, ColumnErrorsStillFormQ2AndStopBeforeTheOpeningDesign)
{
    UseWorkedExample();
    m_page.m_nHoopPitch = {100, 0};
    m_page.m_dTv = 99;  // left by a file of an earlier calculation
    EXPECT_EQ(Check(), kCheckStopped);
    EXPECT_EQ(m_page.m_arrErrors, Strings{kColumnPitch});
    EXPECT_NEAR(m_page.m_dQc[0], 33.488437, 1e-6);
    EXPECT_EQ(m_page.m_dQc[1], 0);
    // The failed column enters with 0 and the other in full: (138.45 + 33.488) x 2/3 = 114.6. That
    // is still above QD = 100, so the second judgement is OK even with the error in the list.
    EXPECT_NEAR(m_page.m_dQ2, (138.45 + 33.4884375) * (2.0 / 3.0), 1e-6);
    EXPECT_EQ(m_page.m_nJudge2, 1);
    EXPECT_EQ(m_page.m_dOpeningWidth2, 0);
    // Not the 99 written above: old values are cleared even when the run never gets to the
    // tensions.
    EXPECT_EQ(m_page.m_dTv, 0);
}

// lo (2) and ho (2) of 0 mean "as lo (1) and ho (1)" at every calculation;
// the page keeps its 0, and a size typed in is used as it stands.
TEST_F(WallCheckTest, OpeningSizesOfTheDesignOfZeroFollowTheReduction)
{
    // Q1 OK: Q0 = QD with L = 700 and H = 300 cm; lo2 in cm.
    const double Q0 = 40;
    // Both take lo2 and ho2 in cm while the page holds mm, so 900 and 600 on the page are passed
    // as 90 and 60. For those sizes Tv = 40 x 60 / (2 x 610) = 1.97 and Th = 40 x 90 x 300 / (2 x
    // 240 x 700) = 3.21.
    auto tv = [Q0](double lo2, double ho2) { return Q0 * ho2 / (2 * (700 - lo2)); };
    auto th = [Q0](double lo2, double ho2) { return Q0 * lo2 * 300 / (2 * (300 - ho2) * 700); };
    m_page.m_dQs = 20;
    m_page.m_dOpeningWidth = 900;
    m_page.m_dOpeningHeight = 600;
    ASSERT_EQ(Check(), kCheckDone);
    EXPECT_NEAR(m_page.m_dTv, tv(90, 60), 1e-9);
    EXPECT_NEAR(m_page.m_dTh, th(90, 60), 1e-9);
    // A copy stored here would look like a size typed in at the next calculation, and the enlarged
    // opening below would still be designed with 900.
    EXPECT_EQ(m_page.m_dOpeningWidth2, 0) << "no copy written into the page";
    EXPECT_EQ(m_page.m_dOpeningHeight2, 0);

    // The opening enlarged: the reinforcement follows, bars included.
    const int nBarsBefore = m_page.m_nBarCountH;
    m_page.m_dOpeningWidth = 1500;
    ASSERT_EQ(Check(), kCheckDone);
    EXPECT_NEAR(m_page.m_dTv, tv(150, 60), 1e-9);
    EXPECT_NEAR(m_page.m_dTh, th(150, 60), 1e-9);
    // Th grows from 3.21 to 5.36 t, so the area needed goes from 1.07 to 1.79 cm2, enough to call
    // for another bar.
    EXPECT_GT(m_page.m_nBarCountH, nBarsBefore);

    // Sizes typed in (or copies a file holds) are used as they stand.
    m_page.m_dOpeningWidth2 = 800;
    m_page.m_dOpeningHeight2 = 500;
    // lo (1) stays at 1500, so the 80 cm in the tensions below can only come from the second
    // opening.
    ASSERT_EQ(Check(), kCheckDone);
    EXPECT_NEAR(m_page.m_dTv, tv(80, 50), 1e-9);
    EXPECT_NEAR(m_page.m_dTh, th(80, 50), 1e-9);
    EXPECT_EQ(m_page.m_dOpeningWidth2, 800);
    EXPECT_EQ(m_page.m_dOpeningHeight2, 500);
}

// The wall bars are shear reinforcement in Qw: wft of their material, not
// ft; the opening bars keep ft.
TEST_F(WallCheckTest, WallBarsCarryShearWithTheirShearReinforcementStress)
{
    // A reference into the calculator's tables: writing to it changes the material that CheckWall
    // looks up. The two stresses must differ, otherwise using the wrong one would go unnoticed.
    CBarRaw& steel = Steel();
    steel.m_dTensS = 4900;  // as SD490: ft 4900, wft 3900 kg/cm2
    steel.m_dShearS = 3900;
    auto pHoops = std::make_unique<CBarRaw>();
    pHoops->m_strName = "SD295H";
    // A separate material with both stresses at 3000 keeps Qc at its usual 33.488, whatever is
    // done to the wall steel.
    pHoops->m_dTensS = pHoops->m_dShearS = 3000;
    m_cnt.m_listBarRaw.AddTail(std::move(pHoops));
    UseWorkedExample();
    m_page.m_strHoopMaterial = "SD295H";
    ASSERT_EQ(Check(), kCheckDone);
    // About 180.0 with 3900; with 4900 it would be 226.1.
    EXPECT_NEAR(m_page.m_dQw, 1.42 / 300 * 15 * 650 * 3900 / 1000, 1e-9);
    EXPECT_NEAR(m_page.m_dQc[0], 33.4884375, 1e-9) << "the hoops keep their own wft";
    // r Qw = 120.0 > Q1: Q0 = r Qw over L' and H'; the area needed divides by ft.
    EXPECT_NEAR(m_page.m_dAtV, m_page.m_dTv * 1000 / 4900, 1e-12);
}

// Shows how the layers enter the ratio. Double and staggered both count the bar twice, single
// counts it once. Two bar sizes enter with their mean: (0.71 + 1.27) / 2 x 2 / (20 x 15) = 0.66 %.
// An unknown second bar gives the same result as an empty name. Above 1.2 % only Qw is capped,
// 0.012 x 15 x 650 x 3 = 351, while m_dPs keeps 1.2137 %.
TEST_F(WallCheckTest, WallBarsAreaAndCap)
{
    const struct {
        const char* what;
        std::string bar2;
        int nArrangement;
        int nPitch;
        double dPs;
        double dQw;
    } cases[] = {
        {"one bar, double", "", 1, 200, 0.473333, 0.00473333 * 15 * 650 * 3},
        {"unknown bar 2 counts as none", "D16", 1, 200, 0.473333, 0.00473333 * 15 * 650 * 3},
        {"one bar, single", "", 0, 200, 0.236667, 0.00236667 * 15 * 650 * 3},
        {"one bar, staggered", "", 2, 200, 0.473333, 0.00473333 * 15 * 650 * 3},
        {"mean of two bars, double", "D13", 1, 200, 0.66, 0.0066 * 15 * 650 * 3},
        {"mean of two bars, single", "D13", 0, 200, 0.33, 0.0033 * 15 * 650 * 3},
        {"over 1.2 %: Ps kept, Qw with 1.2 %", "", 1, 78, 1.213675, 0.012 * 15 * 650 * 3},
    };
    for (const auto& c : cases) {
        CZilvan page;
        page.m_strWallBar2 = c.bar2;
        page.m_nArrangement = c.nArrangement;
        page.m_nWallBarPitch = c.nPitch;
        m_cnt.CheckWall(page);
        EXPECT_NEAR(page.m_dPs, c.dPs, 1e-6) << c.what;
        EXPECT_NEAR(page.m_dQw, c.dQw, 1e-3) << c.what;
    }
}

// Inputs that would make a square root or a division undefined stop the
// calculation with an error; no result becomes NaN or infinite.
TEST_F(WallCheckTest, UndefinedInputsAreErrorsAndNoResultIsNotFinite)
{
    using Setup = std::function<void(CZilvan&, CZilvanCnt&)>;
    // Comparisons with NaN are false in C++, so a test such as t <= 0 lets it through; it takes a
    // check of its own to catch it.
    const double dNaN = std::nan("");
    const double dInf = HUGE_VAL;
    const struct {
        const char* what;
        Setup setup;
        Strings errors;
    } cases[] = {
        {"negative lo",
         [](CZilvan& p, CZilvanCnt&) {
             // One negative side makes lo x ho negative and its square root NaN. Two negative
             // sides give a positive product and a defined root, but r1 = 1 + 1/7 would be larger
             // than 1, so the next row has to be refused on the sign of the sides themselves.
             p.m_dOpeningWidth = -1000;
             p.m_dOpeningHeight = 1000;
         },
         {kOpeningNegative}},
        {"both negative",
         [](CZilvan& p, CZilvanCnt&) { p.m_dOpeningWidth = p.m_dOpeningHeight = -1000; },
         {kOpeningNegative}},
        {"pitch 0", [](CZilvan& p, CZilvanCnt&) { p.m_nWallBarPitch = 0; }, {kWallPitch}},
        {"pitch negative", [](CZilvan& p, CZilvanCnt&) { p.m_nWallBarPitch = -200; }, {kWallPitch}},
        {"t not a number", [=](CZilvan& p, CZilvanCnt&) { p.m_dThickness = dNaN; }, {kNotANumber}},
        {"Qs infinite", [=](CZilvan& p, CZilvanCnt&) { p.m_dQs = dInf; }, {kNotANumber}},
        {"n not a number", [=](CZilvan& p, CZilvanCnt&) { p.m_dFactorN = dNaN; }, {kNotANumber}},
        {"lo (2) not a number", [=](CZilvan& p, CZilvanCnt&) { p.m_dOpeningWidth2 = dNaN; }, {kNotANumber}},
        {"column D infinite", [=](CZilvan& p, CZilvanCnt&) { p.m_dColumnD[1] = dInf; }, {kNotANumber}},
        {"column dt not a number", [=](CZilvan& p, CZilvanCnt&) { p.m_dColumnDt[0] = dNaN; }, {kNotANumber}},
        {"negative lo (2)", [](CZilvan& p, CZilvanCnt&) { p.m_dOpeningWidth2 = -500; }, {kOpeningNegative}},
        {"negative ho (2)", [](CZilvan& p, CZilvanCnt&) { p.m_dOpeningHeight2 = -500; }, {kOpeningNegative}},
        {"wall bar ft 0", [](CZilvan&, CZilvanCnt& c) { c.m_listBarRaw.GetHead()->m_dTensS = 0; }, {kSteelStress}},
        {"opening bar area 0", [](CZilvan&, CZilvanCnt& c) { c.FindBarShape("D13")->m_dArea = 0; }, {kOpeningBarArea}},
    };
    for (const auto& c : cases) {
        // Some rows change the tables and not the page. SetUp() puts them back, otherwise the ft
        // of 0 from one row would still be there for the row after it and add a second error.
        SetUp();
        CZilvan page;
        page.m_dQs = 10;
        c.setup(page, m_cnt);
        EXPECT_EQ(m_cnt.CheckWall(page), kCheckStopped) << c.what;
        EXPECT_EQ(page.m_arrErrors, c.errors) << c.what;
        // Listed out because Results() reads m_page, while these rows run on a local page.
        for (double d : {page.m_dR1, page.m_dR2, page.m_dR3, page.m_dPs, page.m_dQD, page.m_dQ1, page.m_dQc[0],
                         page.m_dQc[1], page.m_dQw, page.m_dQ2, page.m_dTv, page.m_dTh, page.m_dTd, page.m_dAtV,
                         page.m_dAtH, page.m_dAtD, page.m_dAtDPrime})
            EXPECT_TRUE(std::isfinite(d)) << c.what;
    }
}

TEST_F(WallCheckTest, ResultsThatOverflowStopTheCalculationAndJudgeNothing)
{
    // Finite inputs near the limit of a double: capacities would become
    // infinite and be judged OK, or a bar count would come from a NaN.
    using Setup = std::function<void(CZilvan&, CZilvanCnt&)>;
    const struct {
        const char* what;
        Setup setup;
    } cases[] = {
        {"thickness 1e308", [](CZilvan& p, CZilvanCnt&) { p.m_dThickness = 1e308; }},
        {"length 1e308",
         [](CZilvan& p, CZilvanCnt&) {
             // 1e308 is close to the largest double, about 1.8e308, so a product with another
             // length or stress goes to infinity.
             p.m_dLength = 1e308;
             p.m_dFactorN = 1e300;
         }},
        {"column width 1e308", [](CZilvan& p, CZilvanCnt&) { p.m_dColumnB[0] = 1e308; }},
        {"factor n -1e308", [](CZilvan& p, CZilvanCnt&) { p.m_dFactorN = -1e308; }},
        {"concrete Fc 1e308", [](CZilvan&, CZilvanCnt& c) { c.m_listConcrete.GetHead()->m_dFc = 1e308; }},
        {"tension 1e308 over a tiny area",
         [](CZilvan& p, CZilvanCnt& c) {
             p.m_dQs = 1e300;
             c.FindBarShape("D13")->m_dArea = 1e-300;
         }},
        {"bar area 1e-300", [](CZilvan&, CZilvanCnt& c) { c.FindBarShape("D13")->m_dArea = 1e-300; }},
    };
    for (const auto& c : cases) {
        // As above, rows that change the concrete or a bar's area must not reach the next row.
        SetUp();
        CZilvan page;
        // An ordinary opening and shear, so that a row which only changes a table gets as far as
        // the bar counts. Dividing about 2.8 cm2 by an area of 1e-300 gives a finite double, but
        // one far beyond what an int can hold, and converting it would be undefined.
        page.m_dOpeningWidth = 1000;
        page.m_dOpeningHeight = 1000;
        page.m_dQs = 50;
        c.setup(page, m_cnt);
        EXPECT_EQ(m_cnt.CheckWall(page), kCheckStopped) << c.what;
        // Counted instead of comparing the whole list, so the abnormal result has to be reported
        // once, however many values went wrong.
        EXPECT_EQ(Count(page.m_arrErrors, kAbnormal), 1) << c.what;
        // Both judgements are withdrawn, even where the trouble shows up only at the bar counts
        // and Q1 and Q2 were ordinary numbers. This differs from an opening that does not fit,
        // where the judgements stay.
        EXPECT_EQ(page.m_nJudge1, 0) << c.what;
        EXPECT_EQ(page.m_nJudge2, 0) << c.what;
    }
}

}  // namespace
