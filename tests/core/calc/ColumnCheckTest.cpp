// The boundary column check: capacities, hoop ratio limits, errors and the
// point where the loop over the two columns stops.

#include <functional>

#include "support/CalcProject.h"

namespace {

// The messages are compared whole and in order, so these must match the program's texts to the
// character.
const std::string kNoHoopMaterial = "柱帯筋材質が未定義です";
const std::string kNoHoopBar = "柱帯筋が未定義です";
const std::string kColumnSize = "柱寸法が異常です";
const std::string kHoopPitch = "柱帯筋ピッチが異常です";
const std::string kPwOver = "柱Pwが1.2%以上です。1.2%として計算します";
const std::string kPwUnder = "柱Pwが0.2%未満です";

using Strings = std::vector<std::string>;

class ColumnCheckTest : public CalcProject {};

TEST_F(ColumnCheckTest, Cases)
{
    using Setup = std::function<void(CZilvan&)>;
    // Qc is b j / 1000 * (1.5 fs + 1500 (pw - 0.002)), where b j / 1000 is 50 * 39.375 / 1000 =
    // 1.96875 and 1.5 fs is 15.75. The defaults give 1.96875 * (15.75 + 1.26) = 33.488. A pw taken
    // as 0 subtracts 3 and gives 25.102; one held at 0.012 adds 15 and gives 60.539. A Qc of 0 in
    // a case means that the column was not reached or was refused.
    const struct {
        const char* what;
        Setup setup;
        double dQc1, dQc2;
        Strings errors, warnings;
    } cases[] = {
        {"defaults: pw 0.00284", [](CZilvan&) {}, 33.488437, 33.488437, {}, {}},
        {"pitch 200: pw 0.00142 taken as 0, one warning",
         [](CZilvan& p) {
             p.m_nHoopPitch = {200, 200};
         },
         25.101563,
         25.101563,
         {},
         {kPwUnder}},
        {"4 D13 at 50: pw 0.0203 taken as 0.012",
         [](CZilvan& p) {
             p.m_nHoopCount = {4, 4};
             p.m_strHoopBar = {"D13", "D13"};
             p.m_nHoopPitch = {50, 50};
         },
         60.539062,
         60.539062,
         {},
         {kPwOver}},
        {"over on column 1, under on column 2: both warnings, over first",
         [](CZilvan& p) {
             p.m_nHoopCount = {4, 2};
             p.m_strHoopBar = {"D13", "D10"};
             p.m_nHoopPitch = {50, 200};
         },
         60.539062,
         25.101563,
         {},
         {kPwOver, kPwUnder}},
        {"dt equal to D on column 1: no column evaluated",
         [](CZilvan& p) { p.m_dColumnDt[0] = 500; },
         0,
         0,
         {kColumnSize},
         {}},
        {"B 0 on column 2 keeps column 1", [](CZilvan& p) { p.m_dColumnB[1] = 0; }, 33.488437, 0, {kColumnSize}, {}},
        {"dt just under D: j 0.0875 cm",
         [](CZilvan& p) {
             // One millimetre is left between dt and D: 0.1 cm * 0.875 = 0.0875 cm. This is still
             // accepted, whereas dt equal to D is an error.
             p.m_dColumnDt = {499, 499};
         },
         50 * 0.0875 * 17.01 / 1000,
         50 * 0.0875 * 17.01 / 1000,
         {},
         {}},
        {"hoop pitch 0 on column 2 keeps column 1",
         [](CZilvan& p) { p.m_nHoopPitch[1] = 0; },
         33.488437,
         0,
         {kHoopPitch},
         {}},
        {"negative hoop pitch on column 1", [](CZilvan& p) { p.m_nHoopPitch[0] = -100; }, 0, 0, {kHoopPitch}, {}},
        {"under on column 1, then the loop is left: warning still raised",
         [](CZilvan& p) {
             // Column 1 raises the ratio warning and column 2 then ends the loop with an error.
             // The warning must reach the page all the same, and the Qc of column 1 is kept.
             p.m_nHoopPitch = {200, 0};
         },
         25.101563,
         0,
         {kHoopPitch},
         {kPwUnder}},
        {"size error before pitch error on the same column",
         [](CZilvan& p) {
             // Both values are bad, but only the size error appears, as the first error ends the
             // loop.
             p.m_dColumnB[0] = -1;
             p.m_nHoopPitch[0] = 0;
         },
         0,
         0,
         {kColumnSize},
         {}},
        {"empty hoop material", [](CZilvan& p) { p.m_strHoopMaterial = ""; }, 0, 0, {kNoHoopMaterial}, {}},
        {"hoop bar of column 2 missing", [](CZilvan& p) { p.m_strHoopBar[1] = "D16"; }, 0, 0, {kNoHoopBar}, {}},
        {"both missing",
         [](CZilvan& p) {
             // Material and bars are looked up before the columns, so both errors are collected
             // and neither column gets a Qc.
             p.m_strHoopMaterial = "SD345";
             p.m_strHoopBar[0] = "D16";
         },
         0,
         0,
         {kNoHoopMaterial, kNoHoopBar},
         {}},
    };
    for (const auto& c : cases) {
        CZilvan page;
        c.setup(page);
        // Non-zero on purpose: the expected zeros hold only if the check clears both results
        // itself.
        page.m_dQc = {7, 8};  // an earlier run's values
        m_cnt.CheckColumns(page, Concrete());
        EXPECT_NEAR(page.m_dQc[0], c.dQc1, 1e-6) << c.what;
        EXPECT_NEAR(page.m_dQc[1], c.dQc2, 1e-6) << c.what;
        EXPECT_EQ(page.m_arrErrors, c.errors) << c.what;
        EXPECT_EQ(page.m_arrWarnings, c.warnings) << c.what;
    }
}

// Hoop ratios that meet the 0.2 % and 1.2 % limits exactly are used as they
// are: a hoop of 1 cm2 at 100 mm in a 500 mm column gives pw = legs / 500.
TEST_F(ColumnCheckTest, HoopRatioLimitsAreStrict)
{
    // An area of 1.0 makes the ratio land on the limits: one leg gives 1 / (50 * 10) = 0.002 and
    // six give 0.012.
    m_cnt.m_listBar.AddTail(std::make_unique<CBar>("A1", 0, 12, 11.3, 1.0, 3.6));
    // b j / 1000 (1.5 fs + 0.5 wft (pw - 0.002)) with b 50, j 39.375, fs 10.5, wft 3000.
    auto qc = [](double pw) { return 50 * 39.375 * (15.75 + 1500 * (pw - 0.002)) / 1000; };
    // At 0.2 % the Qc decides the case: kept, it is 31.008, while a ratio taken as 0 would give
    // 25.102. At 1.2 % keeping and limiting give the same Qc, so there the missing warning is what
    // tells them apart.
    const struct {
        const char* what;
        int nLegs;
        double dQc;
        Strings warnings;
    } cases[] = {
        {"pw 0.2 % exactly: kept", 1, qc(0.002), {}},
        {"pw 1.2 % exactly: no warning", 6, qc(0.012), {}},
        {"pw 1.4 %: taken as 1.2 %", 7, qc(0.012), {kPwOver}},
    };
    for (const auto& c : cases) {
        CZilvan page;
        page.m_strHoopBar = {"A1", "A1"};
        page.m_nHoopCount = {c.nLegs, c.nLegs};
        m_cnt.CheckColumns(page, Concrete());
        EXPECT_NEAR(page.m_dQc[0], c.dQc, 1e-9) << c.what;
        EXPECT_NEAR(page.m_dQc[1], c.dQc, 1e-9) << c.what;
        EXPECT_EQ(page.m_arrErrors, Strings{}) << c.what;
        EXPECT_EQ(page.m_arrWarnings, c.warnings) << c.what;
    }
}

// An error already on the page stops the check before any column.
TEST_F(ColumnCheckTest, EarlierErrorOnThePageStopsTheCheck)
{
    m_page.m_arrErrors = {"earlier"};
    m_page.m_dQc = {7, 8};
    m_cnt.CheckColumns(m_page, Concrete());
    // The column inputs are left at their defaults, which give 33.488 in the cases above. The
    // zeros thus come from the earlier error, and they show that old results are cleared even when
    // nothing is calculated.
    EXPECT_EQ(m_page.m_dQc[0], 0);
    EXPECT_EQ(m_page.m_dQc[1], 0);
    EXPECT_EQ(m_page.m_arrErrors, Strings{"earlier"});
}

// Called by itself the check appends to the messages already on the page.
TEST_F(ColumnCheckTest, MessagesFollowThoseOnThePage)
{
    m_page.m_arrWarnings = {"earlier"};
    // Pitch 200 gives column 1 a warning and pitch 0 gives column 2 an error, so both lists are
    // put to use; the new warning goes behind the earlier one.
    m_page.m_nHoopPitch = {200, 0};
    m_cnt.CheckColumns(m_page, Concrete());
    EXPECT_EQ(m_page.m_arrErrors, Strings{kHoopPitch});
    EXPECT_EQ(m_page.m_arrWarnings, (Strings{"earlier", kPwUnder}));
}

TEST_F(ColumnCheckTest, SIUnits)
{
    // Has to come before the check, which works in the units set at that moment. The default
    // column then gives 1.96875 * (157.5 + 12.39), about 334.47, or roughly ten times the gravity
    // figure.
    UseUnits(1);
    m_cnt.CheckColumns(m_page, Concrete());
    // b j (1.5 fs + 0.5 wft (pw - 0.002)) / 1000 with fs 105 and wft 29500 N/cm2.
    EXPECT_NEAR(m_page.m_dQc[0], 50 * 39.375 * (157.5 + 0.5 * 29500 * 0.00084) / 1000, 1e-9);
}

}  // namespace
