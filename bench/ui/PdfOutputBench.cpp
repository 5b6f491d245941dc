// The PDF output of a calculated project of random walls (1,000 unless
// ZILVAN_BENCH_WALLS says how many), side by side: the papers drawn on one
// thread into one PDF, as a printer takes them (/1), on every processor
// this process may use, joined into one file (/0), and the floor: a bare
// QPdfWriter drawing the same calls on the same canvas, one thread, without
// the job (what the job draws is taken
// down first, outside the timing). The counter papers_per_s compares them;
// pdf_MB is the size of the file. With ZILVAN_BENCH_DIR the project is
// saved there as print-<walls>.zlv, for timing zilvan-cli print by hand.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "../BenchFiles.h"
#include "../BenchProject.h"
#include "UiBench.h"
#include "core/document/ZilvanDoc.h"
#include "core/output/PrintJob.h"
#include "core/print/PrintFont.h"
#include "core/sheet/SheetDrawing.h"
#include "paint/PdfOutput.h"
#include "paint/QtCanvas.h"

namespace {

int Walls()
{
    const char* psz = std::getenv("ZILVAN_BENCH_WALLS");
    return psz && std::atoi(psz) > 0 ? std::atoi(psz) : 1000;
}

// The calculated project the benchmarks share.
CZilvanDoc& Doc()
{
    static uibench::CProgramDir progDir;
    static CZilvanDoc* pDoc = [] {
        auto* p = new CZilvanDoc(progDir.Path());
        p->OnNewDocument();
        CPageList pages;
        bench::FillPages(pages, Walls());
        p->ReplacePages(std::move(pages));
        p->OnCalcAll();
        if (std::getenv("ZILVAN_BENCH_DIR")) {
            std::filesystem::create_directories(bench::BenchDir());
            p->OnSaveDocument(bench::BenchDir() / ("print-" + std::to_string(Walls()) + ".zlv"));
        }
        return p;
    }();
    return *pDoc;
}

QString PdfPath()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("bench.pdf"));
}

void Report(benchmark::State& state, int nPapers)
{
    state.counters["papers"] = nPapers;
    state.counters["papers_per_s"] = benchmark::Counter(nPapers, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["pdf_MB"] = double(QFile(PdfPath()).size()) / 1e6;
}

void BM_PdfOutput(benchmark::State& state)
{
    CZilvanDoc& doc = Doc();
    const std::filesystem::path target = uibench::NativePath(PdfPath());
    int nPapers = 0;
    for (auto _ : state) {
        CPrintJob job(doc);
        nPapers = job.GetPaperCount();
        if (WritePrintJobPdf(job, target, CPdfPaper{}, {}, static_cast<int>(state.range(0))) != EPdfResult::kWritten) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    }
    Report(state, nPapers);
}
BENCHMARK(BM_PdfOutput)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// What a paper of the job draws, taken down with the PDF writer's metrics
// and drawn again on a canvas of the writer: the same calls, without the job.
class CTakeDownCanvas : public CCanvas {
public:
    explicit CTakeDownCanvas(CCanvas& metrics) : m_metrics(metrics) {}
    int GetLogPixelsX() const override { return m_metrics.GetLogPixelsX(); }
    int GetLogPixelsY() const override { return m_metrics.GetLogPixelsY(); }
    void SelectFont(const CPrintFont& font) override
    {
        m_metrics.SelectFont(font);
        m_calls.push_back([font](CCanvas& c) { c.SelectFont(font); });
    }
    void SelectDefaultFont() override
    {
        m_metrics.SelectDefaultFont();
        m_calls.push_back([](CCanvas& c) { c.SelectDefaultFont(); });
    }
    CTextMetrics GetTextMetrics() const override { return m_metrics.GetTextMetrics(); }
    void SetTextColor(CColor color) override
    {
        m_calls.push_back([color](CCanvas& c) { c.SetTextColor(color); });
    }
    void FrameRect(const CRect& rect) override
    {
        m_calls.push_back([rect](CCanvas& c) { c.FrameRect(rect); });
    }
    void DrawText(int x, int y, std::string_view text) override
    {
        m_calls.push_back([x, y, s = std::string(text)](CCanvas& c) { c.DrawText(x, y, s); });
    }
    void DrawTextInRect(const CRect& rect, std::string_view text, TextAlign align) override
    {
        m_calls.push_back([rect, align, s = std::string(text)](CCanvas& c) { c.DrawTextInRect(rect, s, align); });
    }
    bool DrawTextOnGrid(int x, int y, int w, std::string_view text) override
    {
        // Whether the text is on the grid is the writer's canvas's to say.
        m_calls.push_back([x, y, w, s = std::string(text)](CCanvas& c) { DrawFixedPitchText(c, x, y, w, s); });
        return true;
    }

    // Draws what was taken down on canvas, and forgets it.
    void Replay(CCanvas& canvas)
    {
        for (const auto& call : m_calls) call(canvas);
        m_calls.clear();
    }

private:
    CCanvas& m_metrics;
    std::vector<std::function<void(CCanvas&)>> m_calls;
};

void BM_PdfWriterFloor(benchmark::State& state)
{
    CZilvanDoc& doc = Doc();
    int nPapers = 0;
    for (auto _ : state) {
        CPrintJob job(doc);
        nPapers = job.GetPaperCount();
        QPdfWriter writer(PdfPath());
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        CQtCanvas metrics(writer, nullptr, QFont());
        CQtCanvas drawing(writer, &painter, QFont());
        CTakeDownCanvas canvas(metrics);
        const CSize area{writer.width(), writer.height()};
        for (int n = 1; n <= nPapers; ++n) {
            state.PauseTiming();
            job.PrintPaper(canvas, n, area);
            state.ResumeTiming();
            if (n > 1) writer.newPage();
            canvas.Replay(drawing);
        }
        painter.end();
    }
    Report(state, nPapers);
}
BENCHMARK(BM_PdfWriterFloor)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return uibench::RunBenchmarks(argc, argv); }
