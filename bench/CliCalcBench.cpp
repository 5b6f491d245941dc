// zilvan-cli calc on 100,000 pages, step by step in one process: the open,
// "calculate all pages", and the JSON of the calculated document written to
// a file that keeps nothing (bytes per second); then the whole process from
// opening the file to the last byte of JSON written to a file (its
// processor time is the counter cpu_s). ZILVAN_BENCH_DIR keeps the project
// in that folder, for timing the command by hand.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchFiles.h"
#include "BenchProject.h"
#include "cli/DocJson.h"
#include "cli/Json.h"
#include "core/document/ProjectFile.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/FileLayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPages = 100000;

using bench::BenchDir;
using bench::ProgramDir;

// The benchmark project of kPages pages, saved once.
fs::path ProjectPath()
{
    static const fs::path path = [] {
        fs::create_directories(BenchDir());
        CZilvanCnt cnt;
        bench::FillPages(cnt.m_listPage, kPages);
        std::string bytes;
        ProjectFileBytes("建物", "2024/05/01 09:30", "", 0, cnt, bytes);
        const fs::path file = BenchDir() / "calc-100000.zlv";
        WriteFileAtomically(file, bytes);
        return file;
    }();
    return path;
}

void BM_OpenDocument(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        g_bSIUnit = 0;
        auto pDoc = std::make_unique<CZilvanDoc>(ProgramDir());
        state.ResumeTiming();
        if (!pDoc->OnOpenDocument(ProjectPath())) state.SkipWithError("open failed");
        state.PauseTiming();
        pDoc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond);

void BM_CalcAllPages(benchmark::State& state)
{
    g_bSIUnit = 0;
    CZilvanDoc doc(ProgramDir());
    doc.OnOpenDocument(ProjectPath());
    for (auto _ : state) {
        doc.OnCalcAll();
        state.PauseTiming();
        doc.OnEditUndo();  // the pages as they were read, for the next round
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPages);
}
BENCHMARK(BM_CalcAllPages)->Unit(benchmark::kMillisecond);

void BM_WriteDocumentJson(benchmark::State& state)
{
    g_bSIUnit = 0;
    CZilvanDoc doc(ProgramDir());
    doc.OnOpenDocument(ProjectPath());
    doc.OnCalcAll();
    CFilePtr fp(std::fopen("/dev/null", "w"));
    for (auto _ : state) {
        CJsonWriter json(fp.get());
        WriteDocumentJson(json, doc);
        json.Flush();
    }
    CJsonWriter counted;
    WriteDocumentJson(counted, doc);
    const std::size_t nBytes = counted.Text().size();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * nBytes));
    state.counters["json_MB"] = static_cast<double>(nBytes) / 1e6;
}
BENCHMARK(BM_WriteDocumentJson)->Unit(benchmark::kMillisecond);

void BM_CliCalc(benchmark::State& state)
{
    const std::string command = bench::Quoted(ProgramDir() / "zilvan-cli") + " calc " + bench::Quoted(ProjectPath()) +
                                " --data-dir " + bench::Quoted(ProgramDir()) + " > " +
                                bench::Quoted(BenchDir() / "calc.json");
    double dCpu = 0;
    for (auto _ : state) {
        const double dSeconds = bench::RunTimed(command);
        if (dSeconds < 0) {
            state.SkipWithError("zilvan-cli calc failed");
            return;
        }
        dCpu += dSeconds;
    }
    state.counters["cpu_s"] = benchmark::Counter(dCpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CliCalc)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
