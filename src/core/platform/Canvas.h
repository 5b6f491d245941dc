#pragma once
// What the program draws on: the screen, a printer or a recorder in the
// tests. Coordinates are the device's pixels, x to the right, y downwards.
// Texts are UTF-8 and drawn with a transparent background.

#include <cstdint>
#include <string_view>

struct CPrintFont;

struct CPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const CSize&) const = default;
};

// From (left, top) up to, not including, (right, bottom).
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CRect&) const = default;
};

struct CColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const CColor&) const = default;
};

inline constexpr CColor kBlack{0, 0, 0};
inline constexpr CColor kBlue{0, 0, 255};
inline constexpr CColor kRed{255, 0, 0};

struct CTextMetrics {
    int nAveCharWidth = 0;
    int nHeight = 0;  // character height
    int nExternalLeading = 0;
    int LineHeight() const { return nHeight + nExternalLeading; }
};

enum class TextAlign { Left = 0, Centre = 1 };

class CCanvas {
public:
    virtual ~CCanvas() = default;

    // Pixels per inch of the device, across and down.
    virtual int GetLogPixelsX() const = 0;
    virtual int GetLogPixelsY() const = 0;

    // The font text is drawn and measured in: one made from the description
    // (its height already in this device's pixels; negative for the
    // character height), or the device's own default font.
    virtual void SelectFont(const CPrintFont& font) = 0;
    virtual void SelectDefaultFont() = 0;
    virtual CTextMetrics GetTextMetrics() const = 0;

    virtual void SetTextColor(CColor color) = 0;

    // Fills the rectangle white and frames it with a black line 1 pixel wide
    // drawn inside it, so that rectangles that overlap by one pixel share
    // their frame line.
    virtual void FrameRect(const CRect& rect) = 0;
    // One line of text with its top left corner at (x, y).
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    // One line of text in the rectangle: aligned horizontally as told and to
    // the bottom, clipped to the rectangle.
    virtual void DrawTextInRect(const CRect& rect, std::string_view text, TextAlign align) = 0;
    // One line of text at once with its top left corner at (x, y), when the
    // font's own widths are those of the fixed grid of DrawFixedPitchText
    // (every character of a single-byte cp932 form w wide, every other 2 w),
    // so that it lands where the walk of that grid puts each character.
    // False, and nothing drawn, when they are not or the canvas cannot tell.
    virtual bool DrawTextOnGrid(int /*x*/, int /*y*/, int /*w*/, std::string_view /*text*/) { return false; }
};
