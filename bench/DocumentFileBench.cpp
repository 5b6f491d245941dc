// Speed of saving and opening a document of 100,000 pages (about 35 MB),
// and the heap an open takes at its peak, against the file's size. With
// every page calculated (the /1 runs), the save writes each page's input
// digest after the pages and the open checks it.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "BenchFiles.h"
#include "BenchProject.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/Archive.h"
#include "core/platform/FileLayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPages = 100000;

// A page as a project holds it: named materials, a few inputs set.
CZilvan SamplePage(int n)
{
    CZilvan p;
    p.m_strMark = bench::PageMark(n % 1000);
    p.m_strWallBar2 = "D13";
    p.m_dThickness = 180;
    p.m_dOpeningWidth = 900;
    p.m_dOpeningHeight = 600;
    p.m_dQs = 120.5 + n % 7;
    return p;
}

// The bench's folder, with an empty program folder in it.
fs::path BenchDir()
{
    static const fs::path dir = [] {
        fs::create_directories(bench::BenchDir() / "prog");
        return bench::BenchDir();
    }();
    return dir;
}

// Live bytes allocated with new, and their peak since the last reset: the
// memory an open takes, whatever the allocator keeps from earlier runs.
std::atomic<std::int64_t> g_nLive{0};
std::atomic<std::int64_t> g_nPeak{0};

void ResetPeak() { g_nPeak = g_nLive.load(); }

CZilvanDoc& LargeDoc()
{
    static CZilvanDoc* pDoc = [] {
        auto* p = new CZilvanDoc(BenchDir() / "prog");
        p->OnNewDocument();
        CPageList pages;
        for (int i = 0; i < kPages; ++i) pages.AddTail(std::make_unique<CZilvan>(SamplePage(i)));
        p->ReplacePages(std::move(pages));
        return p;
    }();
    return *pDoc;
}

// The document file of LargeDoc, written page by page without a document.
fs::path LargeFile()
{
    static const fs::path path = [] {
        fs::path file = BenchDir() / "large.zlv";
        CArchive ar;
        ar.WriteString("Zilvan 1.03");
        for (const char* s : {"建物", "2024/05/01 09:30", ""}) ar.WriteString(s);
        ar.WriteWord(0);
        ar.WriteWord(0);
        ar.WriteCount(kPages);
        for (int i = 0; i < kPages; ++i) ar.WriteObject(SamplePage(i));
        WriteFileAtomically(file, ar.Bytes());
        return file;
    }();
    return path;
}

// Every page of LargeDoc calculated (bCalculated) or not.
void MarkCalculated(bool bCalculated)
{
    for (CZilvan& page : LargeDoc().m_pCnt->m_listPage) page.m_bUncalculated = !bCalculated;
}

fs::path CalculatedFile() { return BenchDir() / "saved-1.zlv"; }

void BM_SaveDocument(benchmark::State& state)
{
    CZilvanDoc& doc = LargeDoc();
    MarkCalculated(state.range(0) != 0);
    fs::path target = BenchDir() / ("saved-" + std::to_string(state.range(0)) + ".zlv");
    for (auto _ : state) {
        if (!doc.OnSaveDocument(target)) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(target)));
}

void BM_OpenDocument(benchmark::State& state)
{
    if (state.range(0) && !fs::exists(CalculatedFile())) {
        MarkCalculated(true);
        LargeDoc().OnSaveDocument(CalculatedFile());
    }
    fs::path file = state.range(0) ? CalculatedFile() : LargeFile();
    std::int64_t nSize = static_cast<std::int64_t>(fs::file_size(file));
    {
        // One open into a fresh document: the memory it takes at its peak.
        g_bSIUnit = 0;
        CZilvanDoc doc(BenchDir() / "prog");
        std::int64_t nBefore = g_nLive;
        ResetPeak();
        if (!doc.OnOpenDocument(file)) state.SkipWithError("open failed");
        double dPeak = static_cast<double>(g_nPeak - nBefore);
        state.counters["file_MB"] = static_cast<double>(nSize) / 1e6;
        state.counters["peak_heap_MB"] = dPeak / 1e6;
        state.counters["peak_per_file_size"] = dPeak / static_cast<double>(nSize);
    }
    // Each open into a fresh document, as at the program's start with a file.
    for (auto _ : state) {
        state.PauseTiming();
        auto pDoc = std::make_unique<CZilvanDoc>(BenchDir() / "prog");
        state.ResumeTiming();
        if (!pDoc->OnOpenDocument(file)) state.SkipWithError("open failed");
        state.PauseTiming();
        pDoc.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * nSize);
}

BENCHMARK(BM_SaveDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

// The replacements below pair malloc with free themselves; through the
// inlined calls gcc takes a free of what operator new gave for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t n)
{
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    std::int64_t nLive = g_nLive += static_cast<std::int64_t>(malloc_usable_size(p));
    std::int64_t nPeak = g_nPeak;
    while (nLive > nPeak && !g_nPeak.compare_exchange_weak(nPeak, nLive)) {
    }
    return p;
}
void operator delete(void* p) noexcept
{
    if (!p) return;
    g_nLive -= static_cast<std::int64_t>(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
