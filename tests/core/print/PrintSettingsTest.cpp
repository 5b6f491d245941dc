/*
 * Checks how CPrintSettings is read from and written to the "Print" section of a profile. One
 * table ties each integer key to its field, its default and a second valid value, and the tests
 * for defaults, single keys, writing, round trip and key kinds loop over it. PageFormat is the one
 * string key and is checked beside the table. Separate cases store values outside the ranges and
 * formats that are refused.
 */
#include "core/print/PrintSettings.h"

#include <string>

#include <gtest/gtest.h>

#include "core/platform/MemoryProfileStore.h"

namespace {

// The pointer to member lets a loop reach the field that belongs to a key, as in
// settings.*c.field.
struct IntKeyCase {
    const char* key;
    int CPrintSettings::*field;
    int nDefault;
    int nOther;  // a value of the page setup's range that is not the default
};

// In each row nOther must differ from nDefault and lie within the range that ReadProfile allows.
// An equal value would let a key that is never read pass, and a value out of range would come back
// changed and fail the round trip. A new integer key needs a row here, since the count of written
// keys is compared with the table's size.
const IntKeyCase kIntKeys[] = {
    {"IsDescript", &CPrintSettings::m_bIsDescript, 1, 0}, {"IsWarning", &CPrintSettings::m_bIsWarning, 1, 0},
    {"IsPageNo", &CPrintSettings::m_bIsPageNo, 1, 0},     {"OutputColm", &CPrintSettings::m_nOutputColm, 3, 7},
    {"OutputRow", &CPrintSettings::m_nOutputRow, 1, 4},   {"LineMax", &CPrintSettings::m_nLineMax, 60, 123},
    {"TopWhite", &CPrintSettings::m_nTopWhite, 15, -7},   {"LeftWhite", &CPrintSettings::m_nLeftWhite, 15, 20},
    {"PageNo", &CPrintSettings::m_nPageNo, 1, -7},        {"PagePosX", &CPrintSettings::m_nPagePosX, 0, -20},
    {"PagePosY", &CPrintSettings::m_nPagePosY, 10, 999},  {"PageTB", &CPrintSettings::m_nPageTB, 1, 0},
    {"PageLCR", &CPrintSettings::m_nPageLCR, 1, 2},       {"SIUnitFlag", &CPrintSettings::m_nOutputUnits, 1, 0},
    {"IsHeader", &CPrintSettings::m_bIsHeader, 0, 1},     {"IsSummary", &CPrintSettings::m_bIsSummary, 0, 1},
    {"IsDetail", &CPrintSettings::m_bIsDetail, 0, 1},
};

}  // namespace

TEST(PrintSettings, EmptyProfileGivesEveryDefault)
{
    CMemoryProfileStore profile;
    CPrintSettings settings;
    // A read from an empty profile has to overwrite the fields with defaults, not leave them
    // alone; both values set here would otherwise survive.
    settings.m_nLineMax = 5;  // not left over from before the read
    settings.m_strPageFormat = "x";
    settings.ReadProfile(profile);
    for (const IntKeyCase& c : kIntKeys) EXPECT_EQ(settings.*c.field, c.nDefault) << c.key;
    EXPECT_EQ(settings.m_strPageFormat, "-%d-");
    // Ties the constructor's defaults to those of the read, so the two cannot drift apart.
    EXPECT_EQ(settings, CPrintSettings());
}

TEST(PrintSettings, EachKeyReadsIntoItsOwnField)
{
    for (const IntKeyCase& c : kIntKeys) {
        CMemoryProfileStore profile;
        profile.WriteProfileInt("Print", c.key, c.nOther);
        CPrintSettings settings;
        settings.ReadProfile(profile);
        CPrintSettings expected;
        expected.*c.field = c.nOther;
        // Comparing the whole object shows both that the key reached its field and that it touched
        // no other, which a check of one field would miss.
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
    // The 17 integer keys and PageFormat make 18 entries, though the settings hold nothing but
    // defaults.
    EXPECT_EQ(profile.GetCount(), std::size(kIntKeys) + 1);
    for (const IntKeyCase& c : kIntKeys) {
        // -999 is no default in the table, so a key that was not written fails here.
        EXPECT_EQ(profile.GetProfileInt("Print", c.key, -999), c.nDefault) << c.key;
    }
    EXPECT_EQ(profile.GetProfileString("Print", "PageFormat", ""), "-%d-");
}

TEST(PrintSettings, ProfileRoundTripKeepsEveryField)
{
    CPrintSettings settings;
    for (const IntKeyCase& c : kIntKeys) settings.*c.field = c.nOther;
    // The format has double-byte text around its one %d, so the round trip also covers characters
    // outside ASCII.
    settings.m_strPageFormat = "第%dページ";

    CMemoryProfileStore profile;
    settings.WriteProfile(profile);
    CPrintSettings read;
    read.ReadProfile(profile);
    EXPECT_EQ(read, settings);
}

TEST(PrintSettings, EditedProfileIsBroughtWithinThePageSetupsRanges)
{
    struct Case {
        const char* key;
        int nStored;
        int CPrintSettings::*field;
        int nRead;
    };
    // Columns and rows are held to 1 to 10, lines to 5 to 999, margins and positions to -999 to
    // 999. A flag becomes 1 for a stored value that is not 0, including negative ones. PageLCR
    // goes to 2 for 5 and for -1 alike, so a negative value is not raised to the nearest valid
    // one.
    const Case cases[] = {
        {"OutputColm", 0, &CPrintSettings::m_nOutputColm, 1},
        {"OutputColm", -5, &CPrintSettings::m_nOutputColm, 1},
        {"OutputColm", 11, &CPrintSettings::m_nOutputColm, 10},
        {"OutputRow", 0, &CPrintSettings::m_nOutputRow, 1},
        {"OutputRow", 1000, &CPrintSettings::m_nOutputRow, 10},
        {"LineMax", 0, &CPrintSettings::m_nLineMax, 5},
        {"LineMax", 4, &CPrintSettings::m_nLineMax, 5},
        {"LineMax", 1000, &CPrintSettings::m_nLineMax, 999},
        {"TopWhite", 1000, &CPrintSettings::m_nTopWhite, 999},
        {"LeftWhite", -2147483647, &CPrintSettings::m_nLeftWhite, -999},
        {"PagePosX", 5000, &CPrintSettings::m_nPagePosX, 999},
        {"PagePosY", -1000, &CPrintSettings::m_nPagePosY, -999},
        {"PageNo", -2147483647, &CPrintSettings::m_nPageNo, -2147483647},  // any first number
        {"IsDescript", 5, &CPrintSettings::m_bIsDescript, 1},
        {"IsWarning", -1, &CPrintSettings::m_bIsWarning, 1},
        {"IsPageNo", 2, &CPrintSettings::m_bIsPageNo, 1},
        {"PageTB", 7, &CPrintSettings::m_nPageTB, 1},
        {"PageLCR", 5, &CPrintSettings::m_nPageLCR, 2},
        {"PageLCR", -1, &CPrintSettings::m_nPageLCR, 2},
        {"SIUnitFlag", 2, &CPrintSettings::m_nOutputUnits, 1},
        {"SIUnitFlag", -1, &CPrintSettings::m_nOutputUnits, 1},
        {"IsHeader", 3, &CPrintSettings::m_bIsHeader, 1},
        {"IsSummary", -2, &CPrintSettings::m_bIsSummary, 1},
        {"IsDetail", 9, &CPrintSettings::m_bIsDetail, 1},
    };
    for (const Case& c : cases) {
        CMemoryProfileStore profile;
        profile.WriteProfileInt("Print", c.key, c.nStored);
        CPrintSettings settings;
        settings.ReadProfile(profile);
        EXPECT_EQ(settings.*c.field, c.nRead) << c.key << " " << c.nStored;
    }
}

TEST(PrintSettings, RefusedPageFormatFromTheProfileGivesTheDefault)
{
    // A usable format takes exactly one int through %d, as "P.%d" does. Under printf rules %s and
    // %ld expect another type of argument and "%d/%d" a second one; the empty text and "page"
    // would show no number.
    for (const char* format : {"%s", "", "%d/%d", "page", "%ld"}) {
        CMemoryProfileStore profile;
        profile.WriteProfileString("Print", "PageFormat", format);
        CPrintSettings settings;
        settings.ReadProfile(profile);
        EXPECT_EQ(settings.m_strPageFormat, "-%d-") << format;
    }
}

TEST(PrintSettings, KeyKinds)
{
    for (const IntKeyCase& c : kIntKeys) EXPECT_EQ(CPrintSettings::KeyKind(c.key), ProfileKind::Int) << c.key;
    EXPECT_EQ(CPrintSettings::KeyKind("PageFormat"), ProfileKind::String);
    // The lookup respects case, and neither a font key nor the section name counts as a key.
    for (const char* other : {"FontName", "pageformat", "", "Print"})
        EXPECT_EQ(CPrintSettings::KeyKind(other), std::nullopt) << other;
}
