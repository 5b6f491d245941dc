/*
 * Moves the print font between the settings, which hold its size in points, and CPrintFont, which
 * holds a negative height. ReadPrintFont supplies defaults, limits size and weight and may fall
 * back on the system font. WritePrintFont stores name, size, weight and italic; the other members
 * are set anew on reading. MakeFontForDevice scales a copy for one device.
 */
#include "core/print/PrintFont.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "core/platform/Cp932.h"

namespace {

constexpr std::string_view kSection = kPrintFontSection;
constexpr std::string_view kNameKey = "FontName";
constexpr std::string_view kPointKey = "FontPoint";
constexpr std::string_view kWeightKey = "FontWeight";
constexpr std::string_view kItalicKey = "FontItalic";
constexpr std::string_view kDefaultFaceName = "ＭＳ 明朝";
constexpr int kDefaultPoints = 12;
constexpr int kDefaultWeight = 400;
constexpr int kMaxWeight = 1000;

// Truncation toward zero that keeps any profile value inside int.
int TruncToInt(double d) { return static_cast<int>(std::clamp(d, double(INT_MIN), double(INT_MAX))); }

}  // namespace

void CPrintFont::SetFaceName(std::string_view name) { m_strFaceName = cp932::CutToBytes(name, kFaceNameBytes); }

// 10 points give 13.33 + 0.5, cut to 13, so -13; FontHeightToPoints then gets 9.75 + 0.5, cut to
// 10. Each whole size from 1 to 512 comes back unchanged, so saving and reading again does not
// make the size drift.
int PointsToFontHeight(int nPoints) { return -TruncToInt(nPoints * 4.0 / 3.0 + 0.5); }

CPrintFont MakeFontForDevice(const CPrintFont& font, int nLogPixelsY)
{
    CPrintFont made = font;
    // Taken in double, since the absolute value of INT_MIN does not fit an int.
    const double dPoints = std::abs(static_cast<double>(font.m_nHeight)) * 3.0 / 4.0;
    // Whole-number division: 600 pixels per inch give k = 8, so height -16 (12 points) becomes
    // -96.
    const int k = nLogPixelsY / 72;
    made.m_nHeight = -static_cast<int>(std::trunc(dPoints * k + 0.5));
    return made;
}

int FontHeightToPoints(int nHeight) { return TruncToInt(-double(nHeight) * 3.0 / 4.0 + 0.5); }

CPrintFont ReadPrintFont(const CProfileStore& profile, const CFontSource* pFonts)
{
    CPrintFont font;
    font.SetFaceName(profile.GetProfileString(kSection, kNameKey, kDefaultFaceName));
    font.m_nHeight = PointsToFontHeight(
        std::clamp(profile.GetProfileInt(kSection, kPointKey, kDefaultPoints), kMinFontPoints, kMaxFontPoints));
    font.m_nWeight = std::clamp(profile.GetProfileInt(kSection, kWeightKey, kDefaultWeight), 0, kMaxWeight);
    font.m_nItalic = static_cast<std::uint8_t>(profile.GetProfileInt(kSection, kItalicKey, 0));
    font.m_nCharSet = 128;          // Shift-JIS
    font.m_nOutPrecision = 3;       // stroke precision
    font.m_nPitchAndFamily = 0x11;  // fixed pitch, roman family
    // Checked last, on the complete description; the system font then replaces every member, not
    // just the face. Without pFonts no check is made.
    if (pFonts && !pFonts->CanCreateFont(font)) font = pFonts->SystemFont();
    return font;
}

void WritePrintFont(CProfileStore& profile, const CPrintFont& font)
{
    profile.WriteProfileString(kSection, kNameKey, font.m_strFaceName);
    profile.WriteProfileInt(kSection, kPointKey, FontHeightToPoints(font.m_nHeight));
    profile.WriteProfileInt(kSection, kWeightKey, font.m_nWeight);
    profile.WriteProfileInt(kSection, kItalicKey, font.m_nItalic);
}

std::optional<ProfileKind> PrintFontKeyKind(std::string_view key)
{
    if (key == kNameKey) return ProfileKind::String;
    if (key == kPointKey || key == kWeightKey || key == kItalicKey) return ProfileKind::Int;
    return std::nullopt;
}
