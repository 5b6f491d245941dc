// The cost of building a page's sheet and of one repaint of the screen.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "NullCanvas.h"
#include "core/model/Zilvan.h"
#include "core/model/ZilvanCnt.h"
#include "core/print/PrintFont.h"
#include "core/sheet/Sheet.h"
#include "core/sheet/SheetDrawing.h"

namespace {

// Times two steps apart: BuildSheet filling one CSheet again and again from a default page and
// project, and DrawSheetView drawing the cells of a sheet built once, before the loop, onto a
// CNullCanvas.
void BM_BuildSheet(benchmark::State& state)
{
    CZilvan page;
    CZilvanCnt cnt;
    CSheet sheet;
    for (auto _ : state) {
        sheet.BuildSheet(&page, cnt, kWithLabels, kOutputUnits, 1);
        benchmark::DoNotOptimize(sheet.m_listCells.GetCount());
    }
}
BENCHMARK(BM_BuildSheet);

void BM_RepaintScreen(benchmark::State& state)
{
    CZilvan page;
    CZilvanCnt cnt;
    CSheet sheet;
    sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 0);
    const std::vector<std::string> policy(60, "・耐力低減率　r = min(r1, r2, r3)");
    CPrintFont font;
    font.m_nHeight = -16;
    CNullCanvas canvas(96, CTextMetrics{8, 14, 2});
    // MakeFontForDevice is called inside the loop, so preparing the font counts as part of each
    // repaint, while the 60 policy lines are made beforehand.
    for (auto _ : state)
        DrawSheetView(canvas, sheet.m_listCells, policy, MakeFontForDevice(font, canvas.GetLogPixelsY()));
}
BENCHMARK(BM_RepaintScreen);

}  // namespace

BENCHMARK_MAIN();
