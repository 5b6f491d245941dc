// The import of walls from a CSV file of 1,000,000 rows (mark and a new Qs)
// into a project of as many pages: the rows read against the project (rows
// a second, and the memory the result holds per row, plan_B_per_row), the
// import made and taken back through the undo history, and the whole
// `zilvan-cli import` (its processor time cpu_s, its peak memory peak_MiB,
// beside the file's own size file_MiB and the project's project_MiB).
// ZILVAN_BENCH_DIR keeps the files in that folder, for timing by hand.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchFiles.h"
#include "BenchProject.h"
#include "core/document/ProjectFile.h"
#include "core/document/WallImport.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/FileLayer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRows = 1000000;

// The file: every page's mark with its Qs raised by a tenth.
const std::string& CsvFile()
{
    static const std::string text = [] {
        CPageList pages;
        bench::FillPages(pages, kRows);
        std::string csv = "符号,Qs(t)\r\n";
        for (const CZilvan& page : pages) csv += page.m_strMark + "," + std::to_string(page.m_dQs * 1.1) + "\r\n";
        return csv;
    }();
    return text;
}

std::unique_ptr<CZilvanCnt> Project()
{
    auto pCnt = std::make_unique<CZilvanCnt>();
    bench::FillTables(*pCnt);
    bench::FillPages(pCnt->m_listPage, kRows);
    return pCnt;
}

std::size_t PlanBytes(const CWallImport& import)
{
    return import.m_changes.capacity() * sizeof(CFieldChange) + import.m_added.GetCount() * sizeof(CZilvan);
}

void BM_ReadWallImport(benchmark::State& state)
{
    g_bSIUnit = 0;
    const std::unique_ptr<CZilvanCnt> pCnt = Project();
    std::size_t nPlanBytes = 0;
    for (auto _ : state) {
        std::optional<CWallImport> import = ReadWallImport(CsvFile(), *pCnt, 0);
        if (!import || import->m_nUpdated != static_cast<std::size_t>(kRows)) state.SkipWithError("rows lost");
        nPlanBytes = PlanBytes(*import);
        state.PauseTiming();
        import.reset();
        state.ResumeTiming();
    }
    state.counters["plan_B_per_row"] = static_cast<double>(nPlanBytes) / kRows;
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(CsvFile().size()));
}
BENCHMARK(BM_ReadWallImport)->Unit(benchmark::kMillisecond);

void BM_ApplyAndUndo(benchmark::State& state)
{
    g_bSIUnit = 0;
    CZilvanDoc doc(bench::ProgramDir());
    doc.OnNewDocument();
    CPageList pages = std::move(Project()->m_listPage);
    doc.ReplacePages(std::move(pages));
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<CWallImport> import = ReadWallImport(CsvFile(), *doc.m_pCnt, 0);
        state.ResumeTiming();
        if (!doc.ApplyWallImport(std::move(*import)) || !doc.OnEditUndo()) state.SkipWithError("no import");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ApplyAndUndo)->Unit(benchmark::kMillisecond);

// The whole command as a user runs it.
void BM_CliImport(benchmark::State& state)
{
    const fs::path dir = bench::BenchDir() / "import";
    fs::create_directories(dir);
    const fs::path project = dir / "walls.zlv";
    const fs::path csv = dir / "walls.csv";
    std::string bytes;
    ProjectFileBytes("建物", "2024/05/01 09:30", "", 0, *Project(), bytes);
    WriteFileAtomically(project, bytes);
    WriteFileAtomically(csv, CsvFile());
    const std::string command = bench::Quoted(bench::ProgramDir() / "zilvan-cli") + " import " +
                                bench::Quoted(project) + " --csv " + bench::Quoted(csv) + " -o " +
                                bench::Quoted(dir / "out.zlv") + " >/dev/null 2>&1";
    bench::TimeCommand(state, command, "zilvan-cli import failed");
    state.counters["file_MiB"] = static_cast<double>(CsvFile().size()) / (1024.0 * 1024.0);
    state.counters["project_MiB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CliImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
