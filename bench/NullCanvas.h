#pragma once
// A canvas for timings: it measures every font as told and throws the
// drawing away.

#include <benchmark/benchmark.h>

#include <string_view>

#include "core/platform/Canvas.h"

class CNullCanvas : public CCanvas {
public:
    // A device of nDpi pixels per inch whose fonts all have the metrics tm.
    CNullCanvas(int nDpi, CTextMetrics tm) : m_nDpi(nDpi), m_tm(tm) {}

    int GetLogPixelsX() const override { return m_nDpi; }
    int GetLogPixelsY() const override { return m_nDpi; }
    void SelectFont(const CPrintFont&) override {}
    void SelectDefaultFont() override {}
    CTextMetrics GetTextMetrics() const override { return m_tm; }
    void SetTextColor(CColor) override {}
    void FrameRect(const CRect& r) override { benchmark::DoNotOptimize(r); }
    void DrawText(int, int, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void DrawTextInRect(const CRect&, std::string_view text, TextAlign) override
    {
        benchmark::DoNotOptimize(text.data());
    }

private:
    int m_nDpi;
    CTextMetrics m_tm;
};
