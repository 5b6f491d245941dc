// Allowable stresses of concrete and steel, in both unit systems.

#include <gtest/gtest.h>

#include <functional>

#include "core/model/Globals.h"
#include "core/model/Materials.h"
#include "core/platform/IsZero.h"

namespace {

// The stress getters read the global g_bSIUnit when they are called. It is put back to gravity
// units before and after each test, so a test that ends in SI units cannot change the results of
// the next.
class AllowableTest : public ::testing::Test {
protected:
    void SetUp() override { g_bSIUnit = 0; }
    void TearDown() override { g_bSIUnit = 0; }
};

TEST(IsZeroTest, BothBoundsAreStrict)
{
    // The limit itself, 1e-10, already counts as non-zero on both sides, while 9e-11 is still
    // zero.
    const struct {
        double x;
        bool bZero;
    } cases[] = {
        {0.0, true}, {9e-11, true}, {-9e-11, true}, {1e-10, false}, {-1e-10, false}, {0.5, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsZero(c.x), c.bZero) << c.x;
}

// Derived values: unit system, kind, Fc, quantity, term.
TEST_F(AllowableTest, DerivedConcreteStresses)
{
    using Get = std::function<double(const CConcreteRaw&)>;
    // The index is the term, 0 for long and 1 for short, as in the getter's own argument.
    const Get comp[2] = {[](const CConcreteRaw& c) { return c.GetCompressionAllowable(0); },
                         [](const CConcreteRaw& c) { return c.GetCompressionAllowable(1); }};
    const Get shear[2] = {[](const CConcreteRaw& c) { return c.GetShearAllowable(0); },
                          [](const CConcreteRaw& c) { return c.GetShearAllowable(1); }};
    const Get design = [](const CConcreteRaw& c) { return c.GetDesignFc(); };
    // nPos 0 is a top bar and 1 any other; nKind 0 is deformed and 1 round. The inner lambda
    // copies the three numbers, because they are gone once bond returns and the getter is called
    // only in the loop below.
    auto bond = [](int nTerm, int nPos, int nKind) -> Get {
        return [=](const CConcreteRaw& c) { return c.GetBondAllowable(nTerm, nPos, nKind); };
    };
    // Fc is given in the unit system of the case, and SI results are 100 times the formula's
    // value: Fc 21 gives 21 / 3 = 7, returned as 700. Long-term shear takes the smaller of two
    // formulas. With 210 these are 7 and 7.1, so 7; with 300 they are 10 and 8, so 8. Lightweight
    // kinds 3 and 4 cap Fc first: kind 4 with 180 counts as 135, and 135 / 30 * 0.8 = 3.6.
    const struct {
        const char* what;
        int nSI;
        int nKind;
        double dFc;
        Get get;
        double dExpected;
    } cases[] = {
        {"compression long", 0, 0, 210, comp[0], 70},
        {"compression short", 0, 0, 210, comp[1], 140},
        {"shear Fc/30 < 5 + Fc/100", 0, 0, 210, shear[0], 7},
        {"shear short", 0, 0, 210, shear[1], 10.5},
        {"shear 5 + Fc/100 smaller", 0, 0, 300, shear[0], 8},
        {"shear lightweight 1", 0, 1, 210, shear[0], 7 * 0.9},
        {"shear lightweight 2", 0, 2, 210, shear[0], 7 * 0.9},
        {"shear lightweight 3", 0, 3, 180, shear[0], 6 * 0.8},
        {"shear lightweight 4 capped", 0, 4, 180, shear[0], 3.6},
        {"design Fc normal not capped", 0, 0, 300, design, 300},
        {"design Fc lightweight 3 capped", 0, 3, 240, design, 210},
        {"design Fc lightweight 3 under cap", 0, 3, 200, design, 200},
        {"design Fc lightweight 4 capped", 0, 4, 180, design, 135},
        {"design Fc lightweight 2 not capped", 0, 2, 240, design, 240},
        {"compression of capped Fc", 0, 4, 180, comp[0], 45},
        {"bond deformed top Fc/15", 0, 0, 210, bond(0, 0, 0), 14},
        {"bond deformed top short", 0, 0, 210, bond(1, 0, 0), 21},
        {"bond deformed top 9 + 2Fc/75", 0, 0, 300, bond(0, 0, 0), 17},
        {"bond deformed other Fc/10", 0, 0, 210, bond(0, 1, 0), 21},
        {"bond deformed other 13.5 + Fc/25", 0, 0, 300, bond(0, 1, 0), 25.5},
        {"bond round top", 0, 0, 210, bond(0, 0, 1), 8.4},
        {"bond round top limit", 0, 0, 300, bond(0, 0, 1), 9},
        {"bond round other", 0, 0, 210, bond(0, 1, 1), 12.6},
        {"bond round other limit", 0, 0, 300, bond(1, 1, 1), 13.5 * 1.5},
        {"bond gravity ignores lightweight", 0, 1, 210, bond(0, 0, 0), 14},
        {"SI compression", 1, 0, 21, comp[0], 700},
        {"SI shear long", 1, 0, 21, shear[0], 70},
        {"SI shear short", 1, 0, 21, shear[1], 105},
        {"SI shear Fc/30 meets 0.49 + Fc/100", 1, 0, 21, shear[1], 105},
        {"SI shear 0.49 + Fc/100 smaller", 1, 0, 24, shear[0], 73},
        {"SI shear 0.49 + Fc/100 short", 1, 0, 24, shear[1], 109.5},
        {"SI shear 0.49 + Fc/100 at Fc30", 1, 0, 30, shear[0], 79},
        {"SI shear lightweight 1 of 0.49 + Fc/100", 1, 1, 30, shear[0], 79 * 0.9},
        {"SI shear lightweight 4 capped", 1, 4, 18, shear[0], 36},
        {"SI design Fc lightweight 3", 1, 3, 24, design, 2100},
        {"SI design Fc lightweight 4", 1, 4, 15, design, 1350},
        {"SI bond deformed top", 1, 0, 21, bond(0, 0, 0), 76},
        {"SI bond deformed other", 1, 0, 21, bond(0, 1, 0), 95},
        {"SI bond deformed other short", 1, 0, 21, bond(1, 1, 0), 142.5},
        {"SI bond deformed lightweight", 1, 1, 21, bond(0, 1, 0), 76},
        {"SI bond deformed lightweight 4", 1, 4, 12, bond(0, 1, 0), 64},
        {"SI bond round top", 1, 0, 21, bond(0, 0, 1), 84},
        {"SI bond round top limit", 1, 0, 24, bond(0, 0, 1), 90},
        {"SI bond round other", 1, 0, 21, bond(0, 1, 1), 126},
        {"SI bond round other limit", 1, 0, 24, bond(0, 1, 1), 135},
        {"SI bond round ignores lightweight", 1, 2, 21, bond(0, 1, 1), 126},
    };
    for (const auto& c : cases) {
        // Set before the getter is called, and the concrete is made anew, so no case depends on
        // the one before it.
        g_bSIUnit = c.nSI;
        CConcreteRaw concrete;
        concrete.m_nKind = c.nKind;
        concrete.m_dFc = c.dFc;
        EXPECT_NEAR(c.get(concrete), c.dExpected, 1e-9) << c.what;
    }
}

// With direct input each quantity and term reads its own typed-in field;
// a typed-in 0 asks for the derived value.
TEST_F(AllowableTest, TypedInValuesAreTakenFieldByField)
{
    CConcreteRaw concrete;
    concrete.m_dFc = 210;
    concrete.m_nDirect = 1;
    // Long and short term alternate, two fields to a quantity, in the order of the switch below.
    // Entry 5 is m_dBondDefTopS: it holds 6, and get(5) asks for term 1 in case 2, the deformed
    // top bond. A field moved here must be moved there as well.
    double* fields[] = {&concrete.m_dCompL,       &concrete.m_dCompS,       &concrete.m_dShearL,
                        &concrete.m_dShearS,      &concrete.m_dBondDefTopL, &concrete.m_dBondDefTopS,
                        &concrete.m_dBondDefL,    &concrete.m_dBondDefS,    &concrete.m_dBondRndTopL,
                        &concrete.m_dBondRndTopS, &concrete.m_dBondRndL,    &concrete.m_dBondRndS};
    // Twelve different values, so a getter that reads a neighbour's field is caught; none is 0,
    // which would bring in the derived value.
    for (int i = 0; i < 12; ++i) *fields[i] = 1.0 + i;
    auto get = [&](int i) {
        const int nTerm = i % 2;
        switch (i / 2) {
        case 0: return concrete.GetCompressionAllowable(nTerm);
        case 1: return concrete.GetShearAllowable(nTerm);
        case 2: return concrete.GetBondAllowable(nTerm, 0, 0);
        case 3: return concrete.GetBondAllowable(nTerm, 1, 0);
        case 4: return concrete.GetBondAllowable(nTerm, 0, 1);
        default: return concrete.GetBondAllowable(nTerm, 1, 1);
        }
    };
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(get(i), 1.0 + i) << "field " << i;
    g_bSIUnit = 1;
    // The same typed-in numbers are now returned times 100, without the concrete being changed.
    for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(get(i), 100.0 * (1.0 + i)) << "SI field " << i;
}

TEST_F(AllowableTest, TypedInZeroOrDirectOffGivesDerivedValue)
{
    CConcreteRaw concrete;
    concrete.m_dFc = 210;
    concrete.m_dShearS = 9;
    concrete.m_dCompL = 50;
    concrete.m_nDirect = 0;
    // The typed-in 9 is ignored while m_nDirect is 0: the result is the derived 7 * 1.5 = 10.5.
    EXPECT_DOUBLE_EQ(concrete.GetShearAllowable(1), 10.5) << "direct input off";
    concrete.m_nDirect = 1;
    // m_dShearL has not been set here, so the long term falls back to 210 / 30 = 7 although the
    // short term next to it is typed in.
    EXPECT_DOUBLE_EQ(concrete.GetShearAllowable(0), 7) << "typed-in long 0";
    EXPECT_DOUBLE_EQ(concrete.GetShearAllowable(1), 9);
    concrete.m_dShearL = 6.5;
    EXPECT_DOUBLE_EQ(concrete.GetShearAllowable(0), 6.5);
    // Below the 1e-10 limit of IsZero, so it counts as not typed in even though it is not exactly
    // 0.
    concrete.m_dShearL = 5e-11;
    EXPECT_DOUBLE_EQ(concrete.GetShearAllowable(0), 7) << "typed-in value zero by IsZero";
    // A typed-in long term does not change the derived short term.
    EXPECT_DOUBLE_EQ(concrete.GetCompressionAllowable(0), 50);
    // 140 is twice the derived 70, not twice the typed-in 50.
    EXPECT_DOUBLE_EQ(concrete.GetCompressionAllowable(1), 140);
    g_bSIUnit = 1;
    concrete.m_dShearL = 6.5;
    EXPECT_DOUBLE_EQ(concrete.GetShearAllowable(0), 650);
}

TEST_F(AllowableTest, SteelLookupsWithLargeBarRuleAndUnits)
{
    CBarRaw steel;
    steel.m_dTensL = 200;
    steel.m_dTensS = 300;
    steel.m_dShearL = 195;
    steel.m_dShearS = 295;
    // Long-term tension for large bars. The cases place the change between 28.4 and 28.5, with
    // 28.5 itself already on the large side. Short-term tension and both shear values stay the
    // same at 32.0.
    steel.m_dTens29L = 180;
    // nIndex 0 and 1 are long and short tension, 2 and 3 long and short shear. SI results are
    // again 100 times the stored number.
    const struct {
        int nSI;
        int nIndex;
        double dDia;
        double dExpected;
    } cases[] = {
        {0, 0, 28.6, 180},   {0, 0, 28.5, 180},   {0, 0, 28.4, 200},   {0, 0, 25.4, 200},   {0, 0, 32.0, 180},
        {0, 1, 32.0, 300},   {0, 1, 9.53, 300},   {0, 2, 32.0, 195},   {0, 3, 32.0, 295},   {1, 0, 28.6, 18000},
        {1, 0, 12.7, 20000}, {1, 1, 9.53, 30000}, {1, 2, 9.53, 19500}, {1, 3, 9.53, 29500},
    };
    for (const auto& c : cases) {
        g_bSIUnit = c.nSI;
        EXPECT_DOUBLE_EQ(steel.GetTensileAllowable(c.nIndex, c.dDia), c.dExpected)
            << "SI " << c.nSI << " index " << c.nIndex << " d " << c.dDia;
    }
    g_bSIUnit = 0;
    // Takes the term alone and returns the same fields as indexes 2 and 3 above.
    EXPECT_DOUBLE_EQ(steel.GetShearBarAllowable(0), 195);
    EXPECT_DOUBLE_EQ(steel.GetShearBarAllowable(1), 295);
    g_bSIUnit = 1;
    EXPECT_DOUBLE_EQ(steel.GetShearBarAllowable(1), 29500);
}

}  // namespace
