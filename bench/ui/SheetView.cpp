// The sheet view on large projects: from the next-page command to the
// painted sheet, and from start to the shown window.

#include <benchmark/benchmark.h>

#include <QAction>
#include <memory>

#include "../BenchProject.h"
#include "UiBench.h"
#include "core/document/ZilvanDoc.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtProfileStore.h"
#include "ui/view/ZilvanView.h"

namespace {

using uibench::CProgramDir;
using uibench::FindCommand;
using uibench::NativePath;

// Fills the document with nPages pages, without a window to update.
void MakePages(CZilvanDoc& doc, CDocHost* pHost, int nPages)
{
    // Detached while the pages are made, so that up to 100000 inserts do not each call back into
    // the frame.
    doc.SetHost(nullptr);
    // Counts from the pages already there: with one page and nPages 1000, i runs from 1 to 999 and
    // gives marks 2 to 1000. A document that has enough pages gains none.
    for (int i = doc.GetPageCount(); i < nPages; ++i) {
        doc.OnPageInsert();
        doc.GetCurrentPage()->m_strMark = bench::PageMark(i + 1);
    }
    doc.SetHost(pHost);
    doc.OnPageFirst();
}

void BM_NextPageToPaintedSheet(benchmark::State& state)
{
    CProgramDir progDir;
    CQtProfileStore profile;
    CMainFrame frame(profile, progDir.Path());
    frame.NewDocument();
    MakePages(frame.GetDocument(), &frame, int(state.range(0)));
    frame.ShowWithPlacement();
    // Works off the events of the first showing here, so that they do not fall into the first
    // timed pass.
    QCoreApplication::processEvents();
    QAction* pNext = FindCommand(frame, QStringLiteral("actionPageNext"));
    QAction* pPrev = FindCommand(frame, QStringLiteral("actionPagePrev"));
    QWidget* pViewport = frame.GetView().viewport();
    bool bForward = true;
    // Goes forward and back in turn, so the run stays between the first two pages and cannot reach
    // the end, however many iterations the library picks.
    for (auto _ : state) {
        (bForward ? pNext : pPrev)->trigger();
        // repaint() paints before it returns, where update() would only queue the paint and leave
        // it outside the measurement.
        pViewport->repaint();
        bForward = !bForward;
    }
    state.SetLabel(QStringLiteral("%1 pages").arg(frame.GetDocument().GetPageCount()).toStdString());
}
BENCHMARK(BM_NextPageToPaintedSheet)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_StartToShownWindow(benchmark::State& state)
{
    CProgramDir progDir;
    const QString path = progDir.File(QStringLiteral("large.zlv"));
    {
        // The frame that writes the file is gone at the end of this block, so the timed passes
        // start with only the saved file.
        CQtProfileStore profile;
        CMainFrame frame(profile, progDir.Path());
        frame.NewDocument();
        MakePages(frame.GetDocument(), &frame, int(state.range(0)));
        frame.GetDocument().OnSaveDocument(NativePath(path));
    }
    for (auto _ : state) {
        CQtProfileStore profile;
        auto pFrame = std::make_unique<CMainFrame>(profile, progDir.Path());
        pFrame->OpenDocumentFile(path);
        pFrame->ShowWithPlacement();
        pFrame->GetView().viewport()->repaint();
        QCoreApplication::processEvents();
        // Closing and destroying the frame is not part of the start, so the clock stands still for
        // it. The frame goes before the profile it was built with.
        state.PauseTiming();
        pFrame->close();
        pFrame.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToShownWindow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return uibench::RunBenchmarks(argc, argv); }
