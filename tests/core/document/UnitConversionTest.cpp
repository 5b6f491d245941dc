/*
 * Checks the conversion of a project between unit systems: each page has its force m_dQs
 * multiplied by a factor and, if asked for, its concrete name shortened to at most four bytes. The
 * fixture fills a list of pages whose other values must come through unchanged. Nothing records
 * that a conversion has taken place, so each further call multiplies again.
 */
#include "core/document/UnitConversion.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"

TEST(UnitConversion, ConcreteNameKeepsFourBytesWithoutSplittingACharacter)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"Fc210", "Fc21"},  {"Fc240", "Fc24"},  {"Fc21", "Fc21"},
        {"Fc2", "Fc2"},     {"", ""},           {"普通", "普通"},    // two double-byte characters: four bytes
        {"普通21", "普通"}, {"Fc普通", "Fc普"}, {"Fc2普通", "Fc2"},  // bytes 4 and 5 are one character: it goes whole
        {"ｺﾝｸﾘｰﾄ", "ｺﾝｸﾘ"},                                          // half-width katakana are single bytes
    };
    for (const Case& c : cases) EXPECT_EQ(SIConcreteName(c.name), c.expected) << c.name;
}

namespace {

class UnitConversionPages : public ::testing::Test {
protected:
    void AddPage(const char* concrete, double dQs)
    {
        auto page = std::make_unique<CZilvan>();
        page->m_strConcrete = concrete;
        page->m_dQs = dQs;
        // Fixed values in fields the conversion must not touch; the test looks for them again
        // afterwards.
        page->m_dQD = 11;
        page->m_dQ1 = 22;
        cnt.m_listPage.AddTail(std::move(page));
    }
    const CZilvan& Page(int n) const { return *cnt.m_listPage.GetAtIndex(n); }

    CZilvanCnt cnt;
};

}  // namespace

TEST_F(UnitConversionPages, EveryPageIsConvertedAndOnlyItsNameAndForce)
{
    // Positive, negative and zero forces, with names that are cut and one already short enough.
    AddPage("Fc210", 30);
    AddPage("Fc240", -4);
    AddPage("Fc2", 0);

    ConvertUnits(cnt, kGravity, true);
    EXPECT_EQ(Page(0).m_strConcrete, "Fc21");
    EXPECT_EQ(Page(1).m_strConcrete, "Fc24");
    EXPECT_EQ(Page(2).m_strConcrete, "Fc2");
    EXPECT_DOUBLE_EQ(Page(0).m_dQs, 30 * 9.80665);
    EXPECT_DOUBLE_EQ(Page(1).m_dQs, -4 * 9.80665);
    EXPECT_DOUBLE_EQ(Page(2).m_dQs, 0);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(Page(n).m_dQD, 11);
        EXPECT_EQ(Page(n).m_dQ1, 22);
    }

    // A second run multiplies again; the names are already short.
    ConvertUnits(cnt, kGravity, true);
    EXPECT_EQ(Page(0).m_strConcrete, "Fc21");
    // The factor is in there twice: the caller has to see to it that a project is converted once.
    EXPECT_DOUBLE_EQ(Page(0).m_dQs, 30 * 9.80665 * 9.80665);
}

TEST_F(UnitConversionPages, WithoutRenamingTheNamesStayAndAnyFactorApplies)
{
    AddPage("Fc210", 30);
    ConvertUnits(cnt, -0.5, false);
    EXPECT_EQ(Page(0).m_strConcrete, "Fc210");
    EXPECT_DOUBLE_EQ(Page(0).m_dQs, -15);
    // A factor of zero is applied like any other and wipes out the force, which no later call can
    // bring back.
    ConvertUnits(cnt, 0, false);
    EXPECT_DOUBLE_EQ(Page(0).m_dQs, 0);
}
