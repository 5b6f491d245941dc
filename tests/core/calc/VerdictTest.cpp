// One verdict per wall and the ratio QD/Qa, formed from the page as the
// calculation leaves it: walls whose results are known by hand.

#include <cmath>
#include <functional>
#include <optional>

#include "core/calc/Verdict.h"
#include "core/model/PageList.h"
#include "support/CalcProject.h"

namespace {

using VerdictTest = CalcProject;

// Q2 of the default wall without an opening: Qw 138.45 and two columns of 33.4884375 t.
constexpr double kDefaultQ2 = 138.45 + 2 * 33.4884375;

TEST_F(VerdictTest, WallsKnownByHand)
{
    using Setup = std::function<void(CZilvan&)>;
    const struct {
        const char* what;
        Setup setup;
        bool bCalculate;
        EVerdict eVerdict;
        std::optional<double> dRatio;
        const char* pane;
    } cases[] = {
        {"never calculated", [](CZilvan&) {}, false, EVerdict::none, std::nullopt, "判定 -"},
        {"Q1 NG, Q2 OK: Qa is Q2", WorkedExample, true, EVerdict::ok, 100 / 136.95125, "判定 OK 0.730"},
        {"both OK: Qa is the larger, Q2", [](CZilvan& p) { p.m_dQs = 20; }, true, EVerdict::ok, 40 / kDefaultQ2,
         "判定 OK 0.195"},
        {"both NG", [](CZilvan& p) { p.m_dQs = 110; }, true, EVerdict::ng, 220 / kDefaultQ2, "判定 NG 1.071"},
        // QD = 2 Qs meets Q2 to the bit: not larger, so NG.
        {"QD equal to Qa", [](CZilvan& p) { p.m_dQs = kDefaultQ2 / 2; }, true, EVerdict::ng, 1.0, "判定 NG 1.000"},
        {"Qs 0: OK with the ratio 0", [](CZilvan&) {}, true, EVerdict::ok, 0.0, "判定 OK 0.000"},
        // r2 = 1 - sqrt(235 150 / (700 300)) = 0.590, r2 = 1 - sqrt(210 150 / (700 300)) = 0.613.
        {"r2 0.59",
         [](CZilvan& p) {
             p.m_dOpeningWidth = 2350;
             p.m_dOpeningHeight = 1500;
             p.m_dQs = 20;
         },
         true,
         EVerdict::outOfScope,
         {},
         nullptr},
        {"r2 0.61",
         [](CZilvan& p) {
             p.m_dOpeningWidth = 2100;
             p.m_dOpeningHeight = 1500;
             p.m_dQs = 20;
         },
         true,
         EVerdict::ok,
         {},
         nullptr},
        {"an error", [](CZilvan& p) { p.m_strConcrete = "Fc999"; }, true, EVerdict::error, std::nullopt, "判定 エラー"},
        // Q1 and Q2 are formed, but the wall has no complete result.
        {"an error after the capacities",
         [](CZilvan& p) {
             WorkedExample(p);
             p.m_dOpeningWidth2 = 6500;
         },
         true, EVerdict::error, std::nullopt, "判定 エラー"},
    };
    for (const auto& c : cases) {
        CZilvan page;
        c.setup(page);
        if (c.bCalculate) m_cnt.CheckWall(page);
        const CWallVerdict verdict = GetWallVerdict(page);
        EXPECT_EQ(verdict.m_eVerdict, c.eVerdict) << c.what;
        if (c.dRatio) {
            ASSERT_TRUE(verdict.m_dRatio) << c.what;
            EXPECT_NEAR(*verdict.m_dRatio, *c.dRatio, 1e-12) << c.what;
        } else if (c.eVerdict == EVerdict::none || c.eVerdict == EVerdict::error) {
            EXPECT_FALSE(verdict.m_dRatio) << c.what;
        }
        if (c.pane) {
            EXPECT_EQ(VerdictPaneText(verdict), c.pane) << c.what;
        }
    }
}

// r2 < 0.6 is out of scope whatever the judgements say; 0.6 itself is in.
TEST_F(VerdictTest, ReductionOutOfScopeBelowR2Of06Only)
{
    const struct {
        double lo, ho;
        EVerdict eVerdict;
    } cases[] = {
        {2400, 1500, EVerdict::outOfScope},  // r2 0.586, Q1 and Q2 OK
        {1400, 2400, EVerdict::ok},          // r2 0.6 exactly
    };
    for (const auto& c : cases) {
        CZilvan page;
        page.m_dOpeningWidth = c.lo;
        page.m_dOpeningHeight = c.ho;
        page.m_dQs = 5;
        m_cnt.CheckWall(page);
        ASSERT_EQ(page.m_nJudge1, 1);
        EXPECT_EQ(GetWallVerdict(page).m_eVerdict, c.eVerdict) << c.lo << " x " << c.ho;
    }
}

// A page changed since this run calculated it shows "-" until it is
// calculated again; its results stay as they were.
TEST_F(VerdictTest, ChangedSinceCalculatedShowsNothing)
{
    CZilvan page;
    WorkedExample(page);
    m_cnt.CheckWall(page);
    page.m_bUncalculated = true;
    EXPECT_EQ(GetWallVerdict(page).m_eVerdict, EVerdict::none);
    EXPECT_FALSE(GetWallVerdict(page).m_dRatio);
    EXPECT_EQ(page.m_nJudge2, 1);
    page.m_bUncalculated = false;
    EXPECT_EQ(GetWallVerdict(page).m_eVerdict, EVerdict::ok);
}

TEST(VerdictTexts, EveryVerdictAndTheRatio)
{
    EXPECT_STREQ(VerdictText(EVerdict::none), "-");
    EXPECT_STREQ(VerdictText(EVerdict::ok), "OK");
    EXPECT_STREQ(VerdictText(EVerdict::ng), "NG");
    EXPECT_STREQ(VerdictText(EVerdict::error), "エラー");
    EXPECT_STREQ(VerdictText(EVerdict::outOfScope), "適用範囲外");
    EXPECT_EQ(RatioText(0.8255), "0.826");
    EXPECT_EQ(RatioText(1.0), "1.000");
    EXPECT_EQ(RatioText(std::nullopt), "-");
    EXPECT_FALSE(ShearRatio(10, 0));
    EXPECT_FALSE(ShearRatio(10, 9e-11)) << "Qa of 0 by IsZero";
    EXPECT_EQ(AllowableShear(73.5, 136.95), 136.95);
    EXPECT_EQ(AllowableShear(136.95, 73.5), 136.95);
}

TEST_F(VerdictTest, CountsOverThePages)
{
    CPageList pages;
    const struct {
        double dQs;
        const char* concrete;
        double lo;
    } walls[] = {
        {20, "Fc210", 0}, {20, "Fc210", 0}, {110, "Fc210", 0}, {5, "Fc210", 2400}, {5, "Fc999", 0},
    };
    for (const auto& w : walls) {
        auto pPage = std::make_unique<CZilvan>();
        pPage->m_dQs = w.dQs;
        pPage->m_strConcrete = w.concrete;
        pPage->m_dOpeningWidth = w.lo;
        pPage->m_dOpeningHeight = w.lo > 0 ? 1500 : 0;
        m_cnt.CheckWall(*pPage);
        pages.AddTail(std::move(pPage));
    }
    pages.AddTail(std::make_unique<CZilvan>());  // never calculated: in the whole only
    EXPECT_EQ(VerdictCountsText(CountVerdicts(pages)), "全 6 ページ: OK 2, NG 1, エラー 1, 適用範囲外 1");
}

}  // namespace
