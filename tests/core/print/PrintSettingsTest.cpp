#include "print/PrintSettings.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/MemoryProfileStore.h"

namespace {

struct IntKeyCase {
    const char* key;
    int CPrintSettings::*field;
    int nDefault;
};

const IntKeyCase kIntKeys[] = {
    {"IsDescript", &CPrintSettings::m_bIsDescript, 1},
    {"IsWarning", &CPrintSettings::m_bIsWarning, 1},
    {"IsPageNo", &CPrintSettings::m_bIsPageNo, 1},
    {"OutputColm", &CPrintSettings::m_nOutputColm, 3},
    {"OutputRow", &CPrintSettings::m_nOutputRow, 1},
    {"LineMax", &CPrintSettings::m_nLineMax, 60},
    {"TopWhite", &CPrintSettings::m_nTopWhite, 15},
    {"LeftWhite", &CPrintSettings::m_nLeftWhite, 15},
    {"PageNo", &CPrintSettings::m_nPageNo, 1},
    {"PagePosX", &CPrintSettings::m_nPagePosX, 0},
    {"PagePosY", &CPrintSettings::m_nPagePosY, 10},
    {"PageTB", &CPrintSettings::m_nPageTB, 1},
    {"PageLCR", &CPrintSettings::m_nPageLCR, 1},
    {"SIUnitFlag", &CPrintSettings::m_nOutputUnits, 1},
};

}  // namespace

TEST(PrintSettings, EmptyProfileGivesEveryDefault)
{
    CMemoryProfileStore profile;
    CPrintSettings settings;
    settings.m_nLineMax = 5;            // not left over from before the read
    settings.m_strPageFormat = "x";
    settings.ReadProfile(profile);
    for (const IntKeyCase& c : kIntKeys) EXPECT_EQ(settings.*c.field, c.nDefault) << c.key;
    EXPECT_EQ(settings.m_strPageFormat, "-%d-");
    EXPECT_EQ(settings, CPrintSettings());
}

TEST(PrintSettings, EachKeyReadsIntoItsOwnField)
{
    for (const IntKeyCase& c : kIntKeys) {
        CMemoryProfileStore profile;
        profile.WriteProfileInt("Print", c.key, -7);
        CPrintSettings settings;
        settings.ReadProfile(profile);
        CPrintSettings expected;
        expected.*c.field = -7;
        EXPECT_EQ(settings, expected) << c.key;
    }
    CMemoryProfileStore profile;
    profile.WriteProfileString("Print", "PageFormat", "P.%d");
    CPrintSettings settings;
    settings.ReadProfile(profile);
    EXPECT_EQ(settings.m_strPageFormat, "P.%d");
}

TEST(PrintSettings, UnchangedSettingsStillWriteEveryKey)
{
    CMemoryProfileStore profile;
    CPrintSettings settings;
    settings.ReadProfile(profile);
    settings.WriteProfile(profile);
    EXPECT_EQ(profile.GetCount(), std::size(kIntKeys) + 1);
    for (const IntKeyCase& c : kIntKeys) {
        EXPECT_EQ(profile.GetProfileInt("Print", c.key, -999), c.nDefault) << c.key;
    }
    EXPECT_EQ(profile.GetProfileString("Print", "PageFormat", ""), "-%d-");
}

TEST(PrintSettings, ProfileRoundTripKeepsEveryField)
{
    CPrintSettings settings;
    int n = 100;
    for (const IntKeyCase& c : kIntKeys) settings.*c.field = n++;
    settings.m_nPagePosX = -20;
    settings.m_nOutputUnits = 0;
    settings.m_strPageFormat = "第%dページ";

    CMemoryProfileStore profile;
    settings.WriteProfile(profile);
    CPrintSettings read;
    read.ReadProfile(profile);
    EXPECT_EQ(read, settings);
}
