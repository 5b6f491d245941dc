// Printing a project of 1,000 calculated pages: the print job's own work on
// a canvas that draws nothing, and the whole zilvan-cli print process, from
// opening the file to the PDF written (its processor time is the counter
// cpu_s; the time of one core is what counts), each with the default papers
// (/0) and with the summary and the rows of the calculation under every
// sheet (/1). ZILVAN_BENCH_DIR keeps the project and the PDF in that
// folder, for timing the command by hand.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchFiles.h"
#include "BenchProject.h"
#include "NullCanvas.h"
#include "core/document/ZilvanDoc.h"
#include "core/output/PrintJob.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPages = 1000;

using bench::BenchDir;
using bench::ProgramDir;

// A program folder of the bench's own with the shipped tables and policy
// texts, so that saving writes its default file there.
fs::path BenchProgramDir()
{
    static const fs::path dir = [] {
        const fs::path prog = BenchDir() / "prog";
        fs::create_directories(prog);
        for (const fs::directory_entry& entry : fs::directory_iterator(ProgramDir())) {
            const fs::path ext = entry.path().extension();
            if (ext == ".tbl" || ext == ".txt")
                fs::copy_file(entry.path(), prog / entry.path().filename(), fs::copy_options::overwrite_existing);
        }
        return prog;
    }();
    return dir;
}

// Walls of varied openings and forces, calculated: results on every sheet
// and a message or two for many of them.
CZilvanDoc& LargeDoc()
{
    static CZilvanDoc* pDoc = [] {
        auto* p = new CZilvanDoc(BenchProgramDir());
        p->OnNewDocument();
        CPageList pages;
        for (int i = 0; i < kPages; ++i) {
            auto pPage = std::make_unique<CZilvan>();
            pPage->m_strMark = bench::PageMark(i + 1);
            pPage->m_dOpeningWidth = 900 + i % 5 * 100;
            pPage->m_dOpeningHeight = 600 + i % 3 * 300;
            pPage->m_dQs = 50 + i % 60;
            pages.AddTail(std::move(pPage));
        }
        p->ReplacePages(std::move(pages));
        p->OnCalcAll();
        return p;
    }();
    return *pDoc;
}

void BM_PrintJobPapers(benchmark::State& state)
{
    CZilvanDoc& doc = LargeDoc();
    CPrintSettings settings;
    settings.m_bIsSummary = settings.m_bIsDetail = state.range(0) != 0 ? 1 : 0;
    CNullCanvas canvas(600, CTextMetrics{48, 96, 1});
    int nPapers = 0;
    for (auto _ : state) {
        CPrintJob job(doc, settings, doc.m_lfPrint);
        nPapers = job.GetPaperCount();
        for (int n = 1; n <= nPapers; ++n) job.PrintPaper(canvas, n, CSize{4958, 7017});
    }
    state.counters["papers"] = nPapers;
}
BENCHMARK(BM_PrintJobPapers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CliPrintToPdf(benchmark::State& state)
{
    const fs::path cli = ProgramDir() / "zilvan-cli";
    if (!fs::exists(ProgramDir() / "zilvan-cli-print")) {
        state.SkipWithError("built without the PDF output");
        return;
    }
    const fs::path project = BenchDir() / "print-1000.zlv";
    const fs::path pdf = BenchDir() / "print-1000.pdf";
    if (!LargeDoc().OnSaveDocument(project)) {
        state.SkipWithError("the project could not be saved");
        return;
    }
    const std::string command = bench::Quoted(cli) + " print " + bench::Quoted(project) + " -o " + bench::Quoted(pdf) +
                                " --data-dir " + bench::Quoted(BenchProgramDir()) +
                                (state.range(0) ? " --set IsSummary=1 --set IsDetail=1" : "");
    double dCpu = 0;
    for (auto _ : state) {
        const double dSeconds = bench::RunTimed(command);
        if (dSeconds < 0) {
            state.SkipWithError("zilvan-cli print failed");
            return;
        }
        dCpu += dSeconds;
    }
    state.counters["cpu_s"] = benchmark::Counter(dCpu, benchmark::Counter::kAvgIterations);
    state.counters["pdf_MB"] = double(fs::file_size(pdf)) / 1e6;
}
BENCHMARK(BM_CliPrintToPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
