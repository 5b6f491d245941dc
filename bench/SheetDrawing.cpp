// The cost of building a page's sheet and of one repaint of the screen.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/Zilvan.h"
#include "model/ZilvanCnt.h"
#include "print/PrintFont.h"
#include "sheet/Sheet.h"
#include "sheet/SheetDrawing.h"

namespace {

// Measures fonts and throws the drawing away.
class CNullCanvas : public CCanvas {
public:
    int GetLogPixelsX() const override { return 96; }
    int GetLogPixelsY() const override { return 96; }
    void SelectFont(const CPrintFont&) override {}
    void SelectDefaultFont() override {}
    CTextMetrics GetTextMetrics() const override { return CTextMetrics{8, 14, 2}; }
    void SetTextColor(CColor) override {}
    void FrameRect(const CRect& r) override { benchmark::DoNotOptimize(r); }
    void DrawText(int, int, std::string_view text) override { benchmark::DoNotOptimize(text.data()); }
    void DrawTextInRect(const CRect&, std::string_view text, TextAlign) override
    {
        benchmark::DoNotOptimize(text.data());
    }
};

void BM_BuildSheet(benchmark::State& state)
{
    CZilvan page;
    CZilvanCnt cnt;
    CSheet sheet;
    for (auto _ : state) {
        sheet.BuildSheet(&page, cnt, 0, 1, 1);
        benchmark::DoNotOptimize(sheet.m_listCells.GetCount());
    }
}
BENCHMARK(BM_BuildSheet);

void BM_RepaintScreen(benchmark::State& state)
{
    CZilvan page;
    CZilvanCnt cnt;
    CSheet sheet;
    sheet.BuildSheet(&page, cnt, 0, 0, 0);
    const std::vector<std::string> policy(60, "・耐力低減率　r = min(r1, r2, r3)");
    CPrintFont font;
    font.m_nHeight = -16;
    CNullCanvas canvas;
    for (auto _ : state) DrawSheetView(canvas, sheet.m_listCells, policy, font);
}
BENCHMARK(BM_RepaintScreen);

}  // namespace

BENCHMARK_MAIN();
