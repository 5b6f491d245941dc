// The material tables shipped in data/tables: they read, and their values
// agree with the calculation and with the bar geometry.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>

#include "core/document/TableText.h"
#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"

namespace {

// Reads the shipped table texts straight into lists and compares them with what the program
// computes: allowable stresses, bar geometry and one whole wall. LoadShipped and Named fetch the
// records, and the tests then ask the records or CheckWall for values. The stresses come out in
// the units chosen by the global g_bSIUnit, so a test sets it before asking, and the fixture
// resets it.
template <class T>
void LoadShipped(const char* name, CObjList<T>& list)
{
    std::ifstream in(std::string(ZILVAN_DATA_SOURCE_DIR) + "/tables/" + name, std::ios::binary);
    // A failed ASSERT leaves only this function. The caller goes on with an empty list.
    ASSERT_TRUE(in) << name;
    std::string text(std::istreambuf_iterator<char>(in), {});
    ParseTableText(text, name, list);
}

// Pages refer to their materials by name, so two records of one name would be ambiguous. insert
// gives false in second for a name already in the set.
template <class T>
void ExpectUniqueNames(const CObjList<T>& list, const char* table)
{
    std::set<std::string> names;
    for (const T& rec : list) EXPECT_TRUE(names.insert(rec.m_strName).second) << table << ": " << rec.m_strName;
}

class ShippedTablesTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so an SI test cannot pass its units on to the next one.
    void TearDown() override { g_bSIUnit = 0; }
};

TEST_F(ShippedTablesTest, ConcreteHoldsTheStressesTheCalculationDerives)
{
    struct Table {
        const char* file;
        int bSI;
        const char* name21;
        double dFc21;
    } tables[] = {
        {"ConcRaw.tsv", 0, "Fc210", 210},
        {"ConcRawSI.tsv", 1, "Fc21", 21},
    };
    for (const Table& t : tables) {
        CConcreteList list;
        LoadShipped(t.file, list);
        ExpectUniqueNames(list, t.file);
        EXPECT_EQ(list.GetCount(), 15u) << t.file;
        g_bSIUnit = t.bSI;
        // The SI table is in N/mm2 and the calculation in N/cm2: the short-term shear stress of
        // Fc21 comes out as 105 and is stored as 1.05.
        const double dScale = t.bSI ? 0.01 : 1.0;  // calculation units back to the table's
        bool bFound21 = false;
        for (const CConcreteRaw& c : list) {
            SCOPED_TRACE(std::string(t.file) + " " + c.m_strName);
            // Name and strength must match in the same record; the flag keeps a match found
            // earlier in the loop.
            bFound21 |= c.m_strName == t.name21 && c.m_dFc == t.dFc21;
            EXPECT_EQ(c.m_strName, "Fc" + std::to_string(static_cast<int>(c.m_dFc)));
            EXPECT_EQ(c.m_nKind, 0);
            EXPECT_EQ(c.m_nDirect, 0);
            // Columns are long term, then short term. The four bond rows follow compression and
            // shear: deformed bars at the top, deformed elsewhere, then round bars likewise.
            const double stored[][2] = {
                {c.m_dCompL, c.m_dCompS},
                {c.m_dShearL, c.m_dShearS},
                {c.m_dBondDefTopL, c.m_dBondDefTopS},
                {c.m_dBondDefL, c.m_dBondDefS},
                {c.m_dBondRndTopL, c.m_dBondRndTopS},
                {c.m_dBondRndL, c.m_dBondRndS},
            };
            for (int nTerm = 0; nTerm < 2; ++nTerm) {
                EXPECT_DOUBLE_EQ(stored[0][nTerm], c.GetCompressionAllowable(nTerm) * dScale);
                EXPECT_DOUBLE_EQ(stored[1][nTerm], c.GetShearAllowable(nTerm) * dScale);
                // The row is 2 + 2 x kind + position: round bars (1) at the top (0) are in row 4.
                for (int nKind = 0; nKind < 2; ++nKind)
                    for (int nPos = 0; nPos < 2; ++nPos)
                        EXPECT_DOUBLE_EQ(stored[2 + 2 * nKind + nPos][nTerm],
                                         c.GetBondAllowable(nTerm, nPos, nKind) * dScale);
            }
        }
        EXPECT_TRUE(bFound21) << t.file;
    }
}

TEST_F(ShippedTablesTest, SteelGradesAgreeBetweenTheUnitSystems)
{
    CBarRawList gravity, si;
    LoadShipped("BarRaw.tsv", gravity);
    LoadShipped("BarRawSI.tsv", si);
    ExpectUniqueNames(gravity, "BarRaw.tsv");
    ASSERT_EQ(gravity.GetCount(), si.GetCount());
    // Walks the SI list in step with the loop. GetNext returns the record and moves pos on, so the
    // equal counts asserted above keep pos from running out.
    auto pos = si.GetHeadPosition();
    for (const CBarRaw& g : gravity) {
        const CBarRaw& s = *CBarRawList::GetNext(pos);
        SCOPED_TRACE(g.m_strName);
        EXPECT_EQ(g.m_strName, s.m_strName);
        EXPECT_EQ(g.m_nKind, s.m_nKind);
        EXPECT_EQ(g.m_nKind, g.m_strName.starts_with("SR") ? 1 : 0);
        for (const CBarRaw* r : {&g, &s}) {
            EXPECT_LE(r->m_dTensL, r->m_dTensS);
            EXPECT_LE(r->m_dShearL, r->m_dShearS);
            // The long-term stress for thick bars may equal the general one but not exceed it.
            EXPECT_LE(r->m_dTens29L, r->m_dTensL);
        }
        // kg/cm2 against N/mm2: about 10.2, the old round values a little off.
        const double pairs[][2] = {{g.m_dTensL, s.m_dTensL},
                                   {g.m_dTensS, s.m_dTensS},
                                   {g.m_dShearL, s.m_dShearL},
                                   {g.m_dShearS, s.m_dShearS},
                                   {g.m_dTens29L, s.m_dTens29L}};
        for (const auto& p : pairs) {
            // For SD490 in tension 5000 / 490 = 10.2. A zero in either table also falls outside
            // these limits.
            EXPECT_GT(p[0] / p[1], 9.5);
            EXPECT_LT(p[0] / p[1], 11.0);
        }
    }
    // The page defaults name SD295; it holds the values of SD295A.
    for (CBarRawList* list : {&gravity, &si}) {
        const CBarRaw *a = nullptr, *b = nullptr;
        for (const CBarRaw& r : *list) {
            if (r.m_strName == "SD295A") a = &r;
            if (r.m_strName == "SD295") b = &r;
        }
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->m_dTensL, b->m_dTensL);
        EXPECT_EQ(a->m_dTensS, b->m_dTensS);
        EXPECT_EQ(a->m_dShearL, b->m_dShearL);
        EXPECT_EQ(a->m_dShearS, b->m_dShearS);
        EXPECT_EQ(a->m_dTens29L, b->m_dTens29L);
    }
}

TEST_F(ShippedTablesTest, BarShapesMatchTheirDiameters)
{
    CBarList list;
    LoadShipped("BarShape.tsv", list);
    ExpectUniqueNames(list, "BarShape.tsv");
    // The first two are the built-in shapes.
    const CBar d10, d13("D13", 0, 14, 12.7, 1.27, 4.0);
    for (const CBar* want : {&d10, &d13}) {
        // The address tells which shape is wanted: D10 has to be the first record and D13 the
        // second.
        const CBar& got = *list.GetAtIndex(want == &d10 ? 0 : 1);
        EXPECT_EQ(got.m_strName, want->m_strName);
        EXPECT_EQ(got.m_nKind, want->m_nKind);
        EXPECT_EQ(got.m_nOuterDia, want->m_nOuterDia);
        EXPECT_EQ(got.m_dDia, want->m_dDia);
        EXPECT_EQ(got.m_dArea, want->m_dArea);
        EXPECT_EQ(got.m_dPerimeter, want->m_dPerimeter);
    }
    for (const CBar& b : list) {
        SCOPED_TRACE(b.m_strName);
        std::string strName(b.m_nKind == 0 ? "D" : "");
        // The name carries the rounded diameter: 12.7 gives D13 and 6.35 gives D6, while a round
        // bar of 9 mm is 9φ.
        strName += std::to_string(std::lround(b.m_dDia));
        if (b.m_nKind != 0) strName += "φ";
        EXPECT_EQ(b.m_strName, strName);
        if (b.m_nKind == 0) {
            // The outer diameter of a deformed bar includes its ribs: D13 has 14, between 12.7 and
            // 15.24. A round bar has none, so there both are equal.
            EXPECT_GT(b.m_nOuterDia, b.m_dDia);
            EXPECT_LT(b.m_nOuterDia, b.m_dDia * 1.2);
        } else {
            EXPECT_EQ(b.m_nOuterDia, b.m_dDia);
        }
        const double dCm = b.m_dDia / 10;
        // Diameters are in mm, areas in cm2 and perimeters in cm. For D13, pi x 1.27 x 1.27 / 4 =
        // 1.267 against 1.27 in the table, and pi x 1.27 = 3.99 against 4.0; the tolerances allow
        // for such rounding.
        EXPECT_NEAR(b.m_dArea, std::numbers::pi * dCm * dCm / 4, 0.006);
        EXPECT_NEAR(b.m_dPerimeter, std::numbers::pi * dCm, 0.06);
    }
}

// Returns the first record of exactly this name, or null. The pointer goes into the list, so it is
// good only while the list keeps that record.
template <class T>
const T* Named(const CObjList<T>& list, std::string_view name)
{
    for (const T& rec : list)
        if (rec.m_strName == name) return &rec;
    return nullptr;
}

TEST_F(ShippedTablesTest, SD490HasItsOwnStressForShearReinforcement)
{
    // Article 90 of the Enforcement Order: short-term F for tension, but
    // not above 390 N/mm2 for shear reinforcement; gravity units the same way.
    struct Case {
        const char* file;
        int bSI;
        double tensL, tensS, shearL, shearS, tens29L;
    } cases[] = {
        {"BarRaw.tsv", 0, 2200, 5000, 2000, 4000, 2000},
        {"BarRawSI.tsv", 1, 215, 490, 195, 390, 195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CBarRawList list;
        LoadShipped(c.file, list);
        const CBarRaw* p = Named(list, "SD490");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nKind, 0);
        EXPECT_EQ(p->m_dTensL, c.tensL);
        EXPECT_EQ(p->m_dTensS, c.tensS);
        EXPECT_EQ(p->m_dShearL, c.shearL);
        EXPECT_EQ(p->m_dShearS, c.shearS);
        EXPECT_EQ(p->m_dTens29L, c.tens29L);
        // What the calculation takes: ft for the opening bars, wft for shear reinforcement.
        g_bSIUnit = c.bSI;
        // The opposite way to the concrete test, from the table's units to the calculation's: 490
        // N/mm2 becomes 49000 N/cm2.
        const double dScale = c.bSI ? 100 : 1;
        EXPECT_EQ(p->GetTensileAllowable(1, 12.7), c.tensS * dScale);
        EXPECT_EQ(p->GetShearBarAllowable(1), c.shearS * dScale);
        // The first argument is the term, 0 for long and 1 for short. At 28.6 mm the stress for
        // thick bars applies, 195 in SI, and at 25.4 mm still the general 215.
        EXPECT_EQ(p->GetTensileAllowable(0, 28.6), c.tens29L * dScale);
        EXPECT_EQ(p->GetTensileAllowable(0, 25.4), c.tensL * dScale);
        // Equal addresses mean the same record, so SD490 has to be the last one of the table.
        EXPECT_EQ(&list.GetTail()->m_strName, &p->m_strName) << "added after the grades before it";
    }
}

// A wall of SD490 bars in SI units, worked by hand: the default wall with
// a 1 m x 1 m opening, Qs 900 kN, n 2, D10 @200 double, Fc21 and SD295
// hoops. Qw takes wft 390, not ft 490 (which would give Q2 1953.5, OK).
TEST_F(ShippedTablesTest, SD490WallTakesWft390ForQw)
{
    // Set before anything is calculated, as the allowable stresses depend on it.
    g_bSIUnit = 1;
    CZilvanCnt cnt;
    LoadShipped("ConcRawSI.tsv", cnt.m_listConcrete);
    LoadShipped("BarRawSI.tsv", cnt.m_listBarRaw);
    LoadShipped("BarShape.tsv", cnt.m_listBar);
    CZilvan page;
    page.m_strConcrete = "Fc21";
    page.m_strWallBarMaterial = "SD490";
    page.m_strHoopMaterial = "SD295";
    page.m_dOpeningWidth = page.m_dOpeningHeight = 1000;
    page.m_dQs = 900;
    // The names given to the page must be found in the tables loaded above; if the check does not
    // finish, the first error of the page is shown.
    ASSERT_EQ(cnt.CheckWall(page), kCheckDone) << (page.m_arrErrors.empty() ? "" : page.m_arrErrors.front());

    const double r = 1 - 100.0 / 300;        // r3 governs
    const double ps = 2 * 0.71 / (15 * 20);  // aw of D10 double over t x pitch
    // Lengths are in cm and the stress in N/cm2, and the 1000 turns N into kN: 0.004733 x 15 x 650
    // x 39000 / 1000 = 1799.85.
    const double dQw = ps * 15 * 650 * 39000 / 1000;
    EXPECT_NEAR(page.m_dQw, dQw, 1e-9);
    EXPECT_NEAR(dQw, 1799.85, 1e-9);
    EXPECT_NEAR(page.m_dQ1, r * 15 * 700 * 105 / 1000, 1e-9);
    EXPECT_NEAR(page.m_dQ2, r * (dQw + page.m_dQc[0] + page.m_dQc[1]), 1e-9);
    // The two Qc add about 668.94 to Qw: 0.6667 x (1799.85 + 668.94) = 1645.86.
    EXPECT_NEAR(page.m_dQ2, 1645.861, 1e-3);
    // Q1 is 0.6667 x 15 x 700 x 105 / 1000 = 735 kN, far below QD, which is twice Qs: 2 x 900 =
    // 1800.
    EXPECT_EQ(page.m_nJudge1, 2);
    EXPECT_EQ(page.m_nJudge2, 2) << "QD 1800 is not covered";
    // The opening bars keep ft 490: Q0 = r x Qw over L' and H'.
    EXPECT_NEAR(page.m_dTv, r * dQw * 100 / (2 * (650 - 100)), 1e-9);
    // Tv is 0.6667 x 1799.85 x 100 / 1100 = 109.08 kN, so the area needed is 109.08 x 1000 / 49000
    // = 2.23 cm2. With 39000 it would be 2.80.
    EXPECT_NEAR(page.m_dAtV, page.m_dTv * 1000 / 49000, 1e-12);
    EXPECT_EQ(page.m_nBarCountV, 2);
    EXPECT_EQ(page.m_nBarCountH, 3);
    EXPECT_EQ(page.m_nBarCountD, 1);
}

TEST_F(ShippedTablesTest, D6AndD8AreTheSizesOfTheStandard)
{
    CBarList list;
    LoadShipped("BarShape.tsv", list);
    const CBar want[] = {{"D6", 0, 7, 6.35, 0.32, 2.0}, {"D8", 0, 9, 7.94, 0.50, 2.5}};
    for (const CBar& w : want) {
        SCOPED_TRACE(w.m_strName);
        // Found by name, since this test does not fix the place of these sizes in the table.
        const CBar* p = Named(list, w.m_strName);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->m_nKind, w.m_nKind);
        EXPECT_EQ(p->m_nOuterDia, w.m_nOuterDia);
        EXPECT_EQ(p->m_dDia, w.m_dDia);
        EXPECT_EQ(p->m_dArea, w.m_dArea);
        EXPECT_EQ(p->m_dPerimeter, w.m_dPerimeter);
    }
}

}  // namespace
