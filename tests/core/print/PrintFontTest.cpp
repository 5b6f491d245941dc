/*
 * Checks how the print font is read from and written to the "Font" section of a profile, and how
 * it is scaled for a device. ReadPrintFont turns stored points into a negative height, limits the
 * values and, given a font source, asks it whether the font can be made. WritePrintFont turns the
 * height back into points, so the two conversions have to agree. The last tests take a finished
 * font and check the height MakeFontForDevice gives it for a resolution.
 */
#include "core/print/PrintFont.h"

#include <gtest/gtest.h>

#include "core/platform/Cp932.h"
#include "core/platform/MemoryProfileStore.h"
#include "support/PrintFonts.h"

namespace {

// A platform whose fonts exist or not as the test says.
class FakeFontSource : public CFontSource {
public:
    explicit FakeFontSource(bool bCanCreate) : m_bCanCreate(bCanCreate) {}
    bool CanCreateFont(const CPrintFont& font) const override
    {
        m_tried = font;
        return m_bCanCreate;
    }
    // Differs from the default font in face, weight and the sign of the height, so a fallback
    // cannot be mistaken for the default.
    CPrintFont SystemFont() const override
    {
        CPrintFont font;
        font.SetFaceName("System");
        font.m_nHeight = 16;
        font.m_nWeight = 700;
        return font;
    }
    // Holds the font of the latest query so that a test can see what was asked for. It is mutable
    // because CanCreateFont is const.
    mutable CPrintFont m_tried;

private:
    bool m_bCanCreate;
};

}  // namespace

TEST(PrintFont, EmptyProfileGivesTheDefaultFont)
{
    CMemoryProfileStore profile;
    // With a null source there is no check that the font can be made, so the values come from the
    // profile and the defaults alone.
    const CPrintFont font = ReadPrintFont(profile, nullptr);
    EXPECT_EQ(font.m_strFaceName, "ＭＳ 明朝");
    EXPECT_EQ(font.m_nHeight, -16);
    EXPECT_EQ(font.m_nWeight, 400);
    EXPECT_EQ(font.m_nItalic, 0);
    EXPECT_EQ(font.m_nWidth, 0);
    EXPECT_EQ(font.m_nEscapement, 0);
    EXPECT_EQ(font.m_nOrientation, 0);
    EXPECT_EQ(font.m_nUnderline, 0);
    EXPECT_EQ(font.m_nStrikeOut, 0);
    EXPECT_EQ(font.m_nCharSet, 128);
    EXPECT_EQ(font.m_nOutPrecision, 3);
    EXPECT_EQ(font.m_nClipPrecision, 0);
    EXPECT_EQ(font.m_nQuality, 0);
    EXPECT_EQ(font.m_nPitchAndFamily, 0x11);
}

TEST(PrintFont, HeightConversionsRoundHalfUp)
{
    struct Case {
        int nPoints;
        int nHeight;
    };
    // Points to height.
    for (const Case& c : {Case{12, -16}, Case{10, -13}, Case{9, -12}, Case{11, -15}, Case{0, 0}}) {
        EXPECT_EQ(PointsToFontHeight(c.nPoints), c.nHeight) << c.nPoints << " points";
    }
    // Height to points.
    for (const Case& c : {Case{12, -16}, Case{10, -13}, Case{13, -17}, Case{11, -15}, Case{0, 0}}) {
        EXPECT_EQ(FontHeightToPoints(c.nHeight), c.nPoints) << "height " << c.nHeight;
    }
}

TEST(PrintFont, HeightConversionsStayInsideIntForAnyProfileValue)
{
    // 2000000000 * 4 / 3 is about 2666666667, beyond int, so the result stops at the largest int,
    // negated.
    EXPECT_EQ(PointsToFontHeight(2000000000), -2147483647);
    // The smallest int has no positive counterpart in int, so negating it before widening would
    // overflow. 2147483648 * 3 / 4 is 1610612736, which fits.
    EXPECT_EQ(FontHeightToPoints(-2147483647 - 1), 1610612736);
}

TEST(PrintFont, ProfileRoundTripKeepsTheFont)
{
    CMemoryProfileStore profile;
    profile.WriteProfileString("Font", "FontName", "IPA明朝");
    profile.WriteProfileInt("Font", "FontPoint", 10);
    profile.WriteProfileInt("Font", "FontWeight", 700);
    profile.WriteProfileInt("Font", "FontItalic", 1);

    const CPrintFont font = ReadPrintFont(profile, nullptr);
    EXPECT_EQ(font.m_strFaceName, "IPA明朝");
    EXPECT_EQ(font.m_nHeight, -13);
    EXPECT_EQ(font.m_nWeight, 700);
    EXPECT_EQ(font.m_nItalic, 1);

    CMemoryProfileStore written;
    WritePrintFont(written, font);
    // Name, points, weight and italic are the whole stored font. The other fields come from the
    // defaults on reading, so the comparison at the end of this test holds only for fonts that
    // keep those defaults.
    EXPECT_EQ(written.GetCount(), 4u);
    EXPECT_EQ(written.GetProfileString("Font", "FontName", ""), "IPA明朝");
    EXPECT_EQ(written.GetProfileInt("Font", "FontPoint", 0), 10);
    EXPECT_EQ(written.GetProfileInt("Font", "FontWeight", 0), 700);
    EXPECT_EQ(written.GetProfileInt("Font", "FontItalic", 0), 1);
    EXPECT_EQ(ReadPrintFont(written, nullptr), font);
}

TEST(PrintFont, ItalicKeepsOnlyItsLowByte)
{
    CMemoryProfileStore profile;
    // 0x1FF has low byte 0xFF and 0x100 has low byte 0, so a nonzero stored value can still read
    // as not italic.
    profile.WriteProfileInt("Font", "FontItalic", 0x1FF);
    EXPECT_EQ(ReadPrintFont(profile, nullptr).m_nItalic, 0xFF);
    profile.WriteProfileInt("Font", "FontItalic", 0x100);
    EXPECT_EQ(ReadPrintFont(profile, nullptr).m_nItalic, 0);
}

TEST(PrintFont, LongFaceNameIsCutAtACharacterBoundary)
{
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        // 31 bytes: kept whole.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"},
        // 32 bytes: the last byte goes.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcde"},
        // 30 bytes and a double-byte character over bytes 31 and 32: it goes whole.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcd明朝", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcd"},
        // 29 bytes and a double-byte character ending at byte 31: kept.
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabc明朝", "ABCDEFGHIJKLMNOPQRSTUVWXYZabc明"},
        // Double-byte characters only: 15 of them fill 30 bytes.
        {"明明明明明明明明明明明明明明明明明", "明明明明明明明明明明明明明明明"},
    };
    // The names are UTF-8 but the limit counts CP932 bytes: sixteen or more 明 are cut to fifteen,
    // because a sixteenth would end at byte 32.
    for (const Case& c : cases) {
        CMemoryProfileStore profile;
        profile.WriteProfileString("Font", "FontName", c.name);
        const CPrintFont font = ReadPrintFont(profile, nullptr);
        EXPECT_EQ(font.m_strFaceName, c.expected) << c.name;
        EXPECT_LE(cp932::ByteLength(font.m_strFaceName), CPrintFont::kFaceNameBytes);
    }
}

TEST(PrintFont, FontThatCannotBeMadeFallsBackToTheSystemFont)
{
    CMemoryProfileStore profile;
    profile.WriteProfileString("Font", "FontName", "NoSuchFace");

    const FakeFontSource missing(false);
    const CPrintFont font = ReadPrintFont(profile, &missing);
    // The font asked about is the one from the profile, before the fallback replaces it.
    EXPECT_EQ(missing.m_tried.m_strFaceName, "NoSuchFace");
    EXPECT_EQ(font, missing.SystemFont());

    // The system font's description is what goes back to the profile.
    CMemoryProfileStore written;
    WritePrintFont(written, font);
    EXPECT_EQ(written.GetProfileString("Font", "FontName", ""), "System");
    EXPECT_EQ(written.GetProfileInt("Font", "FontPoint", 0), -11);  // trunc(-12 + 0.5)
    EXPECT_EQ(written.GetProfileInt("Font", "FontWeight", 0), 700);

    const FakeFontSource present(true);
    const CPrintFont kept = ReadPrintFont(profile, &present);
    // When the font can be made, the very font that was asked about comes back, with no field
    // changed after the query.
    EXPECT_EQ(kept, present.m_tried);
    EXPECT_EQ(kept.m_strFaceName, "NoSuchFace");
    EXPECT_EQ(kept.m_nCharSet, 128);
}

TEST(PrintFont, EditedProfileSizeAndWeightAreBroughtWithinRange)
{
    struct Case {
        int nPoints, nWeight;
        int nHeight, nReadWeight;
    };
    // Points are limited to 1 to 512 before the conversion and weight to 0 to 1000. So 0 and -12
    // both act as 1 point, 1.33 rounded to -1, and 513 acts as 512 points, 682.67 rounded to -683.
    for (const Case& c : {Case{0, -1, -1, 0}, Case{-12, 1001, -1, 1000}, Case{513, 700, -683, 700},
                          Case{100000, 2000000000, -683, 1000}}) {
        CMemoryProfileStore profile;
        profile.WriteProfileInt("Font", "FontPoint", c.nPoints);
        profile.WriteProfileInt("Font", "FontWeight", c.nWeight);
        const CPrintFont font = ReadPrintFont(profile, nullptr);
        EXPECT_EQ(font.m_nHeight, c.nHeight) << c.nPoints;
        EXPECT_EQ(font.m_nWeight, c.nReadWeight) << c.nWeight;
    }
}

TEST(PrintFont, KeyKinds)
{
    EXPECT_EQ(PrintFontKeyKind("FontName"), ProfileKind::String);
    for (const char* key : {"FontPoint", "FontWeight", "FontItalic"})
        EXPECT_EQ(PrintFontKeyKind(key), ProfileKind::Int) << key;
    // Names are compared with case, and a key of the print settings is not a font key; both give
    // no kind.
    for (const char* other : {"PageFormat", "fontname", ""}) EXPECT_EQ(PrintFontKeyKind(other), std::nullopt) << other;
}

namespace {

// A font height, a device resolution and the height expected for that device.
struct FontCase {
    int height;
    int dpi;
    int expected;
};

class MakeFontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(MakeFontTest, HeightForTheDevice)
{
    const FontCase& c = GetParam();
    const CPrintFont font = PrintFontOfHeight(c.height);
    // The scale is the whole number dpi / 72: 96 and 120 give 1, 144 gives 2, 600 gives 8 and 71
    // gives 0. Rounding comes after scaling: -13 is 9.75 points, and 9.75 * 8 is 78, where 10 * 8
    // would be 80. The sign of the input height does not matter.
    const CPrintFont made = MakeFontForDevice(font, c.dpi);
    EXPECT_EQ(made.m_nHeight, c.expected);
    // Putting the old height back into a copy lets one comparison show that no other field
    // changed.
    CPrintFont rest = made;
    rest.m_nHeight = font.m_nHeight;
    EXPECT_EQ(rest, font);
}

INSTANTIATE_TEST_SUITE_P(Cases, MakeFontTest,
                         ::testing::Values(FontCase{-16, 96, -12}, FontCase{-16, 120, -12}, FontCase{-16, 144, -24},
                                           FontCase{-16, 600, -96}, FontCase{16, 96, -12},
                                           FontCase{-13, 96, -10},  // 9.75 points
                                           FontCase{-13, 600, -78}, FontCase{-16, 71, 0}));

}  // namespace
