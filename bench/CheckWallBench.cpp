// Speed of the wall section check over a large project, as "calculate all
// pages" runs it (the names looked up once for all pages): pages per second,
// without the trace and with it.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchProject.h"
#include "core/calc/WallTrace.h"
#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"

namespace {

using bench::FillPages;
using bench::FillTables;

// A project of nPages pages, built once and kept, with its pages laid out
// in memory as a file read in one go leaves them.
CZilvanCnt& Project(int nPages)
{
    static std::map<int, std::unique_ptr<CZilvanCnt>> projects;
    std::unique_ptr<CZilvanCnt>& p = projects[nPages];
    if (!p) {
        p = std::make_unique<CZilvanCnt>();
        FillTables(*p);
        FillPages(p->m_listPage, nPages);
    }
    return *p;
}

void BM_CheckWallProject(benchmark::State& state)
{
    g_bSIUnit = 0;
    const int nPages = static_cast<int>(state.range(0));
    CZilvanCnt& cnt = Project(nPages);
    for (auto _ : state) {
        cnt.BeginCalculation();
        std::size_t nIndex = 0;
        for (CZilvan& page : cnt.m_listPage) {
            cnt.m_listPage.Prefetch(++nIndex + CPageList::kPrefetchAhead - 1);
            benchmark::DoNotOptimize(cnt.CheckPage(page));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * nPages);
}
BENCHMARK(BM_CheckWallProject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with the trace of every page asked for, as zilvan-cli calc
// --trace asks for it: what the trace costs when it is wanted.
void BM_CheckWallProjectTraced(benchmark::State& state)
{
    g_bSIUnit = 0;
    const int nPages = static_cast<int>(state.range(0));
    CZilvanCnt& cnt = Project(nPages);
    CWallTrace trace;
    for (auto _ : state) {
        cnt.BeginCalculation();
        std::size_t nIndex = 0;
        for (CZilvan& page : cnt.m_listPage) {
            cnt.m_listPage.Prefetch(++nIndex + CPageList::kPrefetchAhead - 1);
            benchmark::DoNotOptimize(cnt.CheckPage(page, &trace));
            benchmark::DoNotOptimize(trace);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * nPages);
}
BENCHMARK(BM_CheckWallProjectTraced)->Arg(100000)->Unit(benchmark::kMillisecond);

// One page of the worked example, checked again and again (cache-hot), as
// "calculate this page" does: each check looks its names up afresh.
void BM_CheckWallOnePage(benchmark::State& state)
{
    g_bSIUnit = 0;
    CZilvanCnt cnt;
    FillTables(cnt);
    CZilvan page;
    page.m_dOpeningWidth = page.m_dOpeningHeight = 1000;
    page.m_dQs = 50;
    for (auto _ : state) benchmark::DoNotOptimize(cnt.CheckWall(page));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckWallOnePage);

}  // namespace

BENCHMARK_MAIN();
