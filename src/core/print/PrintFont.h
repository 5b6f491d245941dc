#pragma once
// The print font: a description of the font the result sheets and the policy
// text are printed in, kept in section "Font" of the settings.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/platform/ProfileStore.h"

struct CPrintFont {
    // Longest face name, in bytes of its cp932 form.
    static constexpr std::size_t kFaceNameBytes = 31;

    std::string m_strFaceName;  // set through SetFaceName
    int m_nHeight = 0;          // negative: character height in logical units
    int m_nWidth = 0;
    int m_nEscapement = 0;
    int m_nOrientation = 0;
    int m_nWeight = 0;           // 400 normal, 700 bold
    std::uint8_t m_nItalic = 0;  // nonzero for italic
    std::uint8_t m_nUnderline = 0;
    std::uint8_t m_nStrikeOut = 0;
    std::uint8_t m_nCharSet = 0;
    std::uint8_t m_nOutPrecision = 0;
    std::uint8_t m_nClipPrecision = 0;
    std::uint8_t m_nQuality = 0;
    std::uint8_t m_nPitchAndFamily = 0;

    bool operator==(const CPrintFont&) const = default;

    // Takes the longest beginning of the name that fits kFaceNameBytes,
    // never cutting a character.
    void SetFaceName(std::string_view name);
};

// What the platform knows about fonts.
class CFontSource {
public:
    virtual ~CFontSource() = default;
    // Whether a font can be made from the description (a face that is not
    // installed may still give a font: one the font system puts in its place).
    virtual bool CanCreateFont(const CPrintFont& font) const = 0;
    // The description of the system font.
    virtual CPrintFont SystemFont() const = 0;
};

// Font size in points to the negative character height, and back (rounded
// half up: 12 points give -16, -13 gives 10 points).
int PointsToFontHeight(int nPoints);
int FontHeightToPoints(int nHeight);

// The print font made for a device of nLogPixelsY pixels per inch: its
// height becomes -trunc(P * k + 0.5) with P = |height| * 3 / 4 (its size in
// points) and k = nLogPixelsY / 72 in whole numbers; all else is kept.
CPrintFont MakeFontForDevice(const CPrintFont& font, int nLogPixelsY);

// The section of the settings.
inline constexpr std::string_view kPrintFontSection = "Font";

// The sizes the font dialog offers, in points.
inline constexpr int kMinFontPoints = 1;
inline constexpr int kMaxFontPoints = 512;

// The print font of the settings, with the defaults for missing keys and the
// fixed members of a Shift-JIS, fixed-pitch roman font; a size outside the
// font dialog's range is brought within it, a weight within 0 to 1000. When
// fonts is given and cannot make a font from it, the system font's
// description replaces it.
CPrintFont ReadPrintFont(const CProfileStore& profile, const CFontSource* pFonts);
// Writes every key of section "Font".
void WritePrintFont(CProfileStore& profile, const CPrintFont& font);
// The kind of value a key of section "Font" holds; none for a key of no setting.
std::optional<ProfileKind> PrintFontKeyKind(std::string_view key);
