// A concrete table of 10,000 to 1,000,000 entries as a spreadsheet file:
// the import in one process (the file's rows read, names checked, stresses
// derived; rows a second), the export, and the whole `zilvan-cli tables
// import --csv` of 1,000,000 rows (its processor time is the counter cpu_s,
// its peak memory peak_MiB). ZILVAN_BENCH_DIR keeps the files in that folder,
// for timing the command by hand.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>

#include "BenchFiles.h"
#include "core/document/TableCsv.h"
#include "core/platform/FileLayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCliRows = 1000000;

// A table of nRows concretes of distinct names, derived or typed in turn.
void FillTable(CObjList<CConcreteRaw>& list, int nRows)
{
    for (int i = 0; i < nRows; ++i) {
        auto p = std::make_unique<CConcreteRaw>();
        p->m_strName = "Fc" + std::to_string(i);
        p->m_nKind = i % 5;
        p->m_dFc = 150 + i % 300;
        p->m_nDirect = i % 4 == 0;
        p->FillDerivedAllowables(0);
        list.AddTail(std::move(p));
    }
}

// The CSV file of such a table, made once for each size.
const std::string& CsvOf(int nRows)
{
    static std::map<int, std::string> files;
    std::string& text = files[nRows];
    if (text.empty()) {
        CObjList<CConcreteRaw> list;
        FillTable(list, nRows);
        text = FormatTableCsv(list, 0);
    }
    return text;
}

void BM_ImportCsv(benchmark::State& state)
{
    const int nRows = static_cast<int>(state.range(0));
    const std::string& text = CsvOf(nRows);
    for (auto _ : state) {
        CObjList<CConcreteRaw> list;
        ParseTableCsv(text, "ConcRaw.csv", 0, list);
        if (list.GetCount() != static_cast<std::size_t>(nRows)) state.SkipWithError("rows lost");
        state.PauseTiming();
        list.RemoveAll();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nRows);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ImportCsv)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ExportCsv(benchmark::State& state)
{
    CObjList<CConcreteRaw> list;
    FillTable(list, kCliRows);
    for (auto _ : state) benchmark::DoNotOptimize(FormatTableCsv(list, 0));
    state.SetItemsProcessed(state.iterations() * kCliRows);
}
BENCHMARK(BM_ExportCsv)->Unit(benchmark::kMillisecond);

// The whole command as a user runs it, into a program folder of its own.
void BM_CliTablesImport(benchmark::State& state)
{
    const fs::path dir = bench::BenchDir() / "csv";
    const fs::path prog = bench::BenchDir() / "prog";
    fs::create_directories(dir);
    fs::create_directories(prog);
    WriteFileAtomically(dir / "ConcRaw.csv", CsvOf(kCliRows));
    const std::string command = bench::Quoted(bench::ProgramDir() / "zilvan-cli") + " tables import " +
                                bench::Quoted(dir) + " --csv --data-dir " + bench::Quoted(prog) + " >/dev/null 2>&1";
    bench::TimeCommand(state, command, "zilvan-cli tables import failed");
    state.SetItemsProcessed(state.iterations() * kCliRows);
}
BENCHMARK(BM_CliTablesImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
