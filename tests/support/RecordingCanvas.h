#pragma once
// A canvas that records every drawing call as one line of text, for tests of
// what the sheet and the print job draw.

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Canvas.h"
#include "core/print/PrintFont.h"

// Records every drawing call as one line of text. The default font is 8 by
// 14 pixels with 2 of leading; a selected font of height -n is n / 2 wide
// and n high with 1 of leading.
class CRecordingCanvas : public CCanvas {
public:
    explicit CRecordingCanvas(int nDpi = 96) : m_nDpi(nDpi) {}

    int GetLogPixelsX() const override { return m_nDpi; }
    int GetLogPixelsY() const override { return m_nDpi; }
    void SelectFont(const CPrintFont& font) override
    {
        m_nFontHeight = std::abs(font.m_nHeight);
        m_calls.push_back("font " + std::to_string(font.m_nHeight) + " " + font.m_strFaceName);
    }
    void SelectDefaultFont() override
    {
        m_nFontHeight = 0;
        m_calls.push_back("font default");
    }
    CTextMetrics GetTextMetrics() const override
    {
        if (m_nFontHeight == 0) return CTextMetrics{8, 14, 2};
        return CTextMetrics{m_nFontHeight / 2, m_nFontHeight, 1};
    }
    void SetTextColor(CColor c) override
    {
        m_calls.push_back("color " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    void FrameRect(const CRect& r) override { m_calls.push_back("frame " + Rect(r)); }
    void DrawText(int x, int y, std::string_view text) override
    {
        m_calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + std::string(text));
    }
    void DrawTextInRect(const CRect& r, std::string_view text, TextAlign align) override
    {
        m_calls.push_back(std::string(align == TextAlign::Left ? "left " : "centre ") + Rect(r) + " " +
                          std::string(text));
    }

    // The recorded calls that begin with prefix.
    std::vector<std::string> Calls(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& c : m_calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    std::vector<std::string> m_calls;

private:
    static std::string Rect(const CRect& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
               std::to_string(r.bottom);
    }

    int m_nDpi;
    int m_nFontHeight = 0;
};
