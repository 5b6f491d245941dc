/*
 * Checks the text FormatWallBarText composes on a page from two bar sizes, a pitch and an
 * arrangement, both for single cases and when called again on the same page.
 */
#include <gtest/gtest.h>

#include "core/model/Zilvan.h"

namespace {

struct WallBarCase {
    const char* bar1;
    const char* bar2;
    int pitch;
    int arrangement;
    const char* expected;
};

class WallBarTextTest : public ::testing::TestWithParam<WallBarCase> {};

TEST_P(WallBarTextTest, WritesSizesPitchAndArrangement)
{
    const WallBarCase& c = GetParam();
    CZilvan page;
    page.m_strWallBar1 = c.bar1;
    page.m_strWallBar2 = c.bar2;
    page.m_nWallBarPitch = c.pitch;
    page.m_nArrangement = c.arrangement;
    page.FormatWallBarText();
    EXPECT_EQ(page.m_strWallBarText, c.expected);
}

// The second size is left out when it is empty or equal to the first, compared exactly: "D10 " and
// "d10" both count as different from "D10". Arrangement 1 gives D, 2 gives T and anything else S.
// The pitch is written as it stands, even 0 or -50.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallBarTextTest,
    ::testing::Values(WallBarCase{"D10", "", 200, 1, "D10@200(D)"}, WallBarCase{"D10", "D13", 150, 2, "D10･D13@150(T)"},
                      WallBarCase{"D13", "D13", 200, 0, "D13@200(S)"}, WallBarCase{"", "D13", 200, 0, "･D13@200(S)"},
                      WallBarCase{"", "", 250, 1, "@250(D)"}, WallBarCase{"D10", "", 200, 5, "D10@200(S)"},
                      WallBarCase{"D10", "", 200, -1, "D10@200(S)"}, WallBarCase{"D13", "D10", 0, 1, "D13･D10@0(D)"},
                      WallBarCase{"D10", "D10 ", 100, 2, "D10･D10 @100(T)"},
                      WallBarCase{"d10", "D10", 100, 2, "d10･D10@100(T)"},
                      WallBarCase{"D10", "", -50, 1, "D10@-50(D)"}));

// A second call must replace the text, not append to it.
TEST(WallBarText, DefaultPageAndReplacesEarlierText)
{
    CZilvan page;
    EXPECT_EQ(page.m_strWallBarText, "");
    page.FormatWallBarText();
    EXPECT_EQ(page.m_strWallBarText, "D10@200(D)");

    page.m_strWallBar2 = "D13";
    page.FormatWallBarText();
    EXPECT_EQ(page.m_strWallBarText, "D10･D13@200(D)");
}

}  // namespace
