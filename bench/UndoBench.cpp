// Undo and redo of "calculate all pages" on a large project, and what the
// history holds for it: the time of one undo (one redo), the bytes the
// command reports, and the heap the calculation with its history took.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <memory>

#include "BenchProject.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"

namespace {

std::size_t HeapInUse() { return mallinfo2().uordblks; }

// A document of nPages pages, calculated once with the history keeping it.
struct CCalculatedProject {
    explicit CCalculatedProject(int nPages)
        : doc(std::filesystem::temp_directory_path() / "zilvan-bench-no-program-dir")
    {
        g_bSIUnit = 0;
        doc.m_pCnt->ClearBar();
        bench::FillTables(*doc.m_pCnt);
        CPageList pages;
        bench::FillPages(pages, nPages);
        doc.ReplacePages(std::move(pages));
        const std::size_t nBefore = HeapInUse();
        doc.OnCalcAll();
        nHeapBytes = HeapInUse() - nBefore;
    }
    CZilvanDoc doc;
    std::size_t nHeapBytes = 0;
};

CCalculatedProject& Project(int nPages)
{
    static std::unique_ptr<CCalculatedProject> p;
    if (!p || p->doc.GetPageCount() != nPages) {
        p.reset();
        p = std::make_unique<CCalculatedProject>(nPages);
    }
    return *p;
}

void Report(benchmark::State& state, const CCalculatedProject& project)
{
    const double nPages = static_cast<double>(project.doc.GetPageCount());
    state.counters["history_MiB"] = static_cast<double>(project.doc.GetHistory().GetSize()) / (1 << 20);
    state.counters["history_B/page"] = static_cast<double>(project.doc.GetHistory().GetSize()) / nPages;
    state.counters["calc_heap_MiB"] = static_cast<double>(project.nHeapBytes) / (1 << 20);
    state.SetItemsProcessed(state.iterations() * project.doc.GetPageCount());
}

void BM_UndoCalcAll(benchmark::State& state)
{
    CCalculatedProject& project = Project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!project.doc.OnEditUndo()) state.SkipWithError("nothing to undo");
        state.PauseTiming();
        project.doc.OnEditRedo();
        state.ResumeTiming();
    }
    Report(state, project);
}
BENCHMARK(BM_UndoCalcAll)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RedoCalcAll(benchmark::State& state)
{
    CCalculatedProject& project = Project(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        project.doc.OnEditUndo();
        state.ResumeTiming();
        if (!project.doc.OnEditRedo()) state.SkipWithError("nothing to redo");
    }
    Report(state, project);
}
BENCHMARK(BM_RedoCalcAll)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
