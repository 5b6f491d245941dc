// The desktop program on projects of 100,000 and 1,000,000 pages, each step
// as the user meets it: "calculate all pages" until the next key is
// answered (the message window filled and painted), the jump dialog open
// and painted, one "↓" in it, a page shown by its number, and the wall list
// opened and painted, sorted by a column, and brought up to date after a
// change. The peak memory of the process (counter peak_MiB) includes the
// project, the history of the calculation and the message lines.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QAction>
#include <QKeyEvent>
#include <QPushButton>
#include <memory>
#include <string>

#include "../BenchProject.h"
#include "UiBench.h"
#include "core/document/ZilvanDoc.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/QtProfileStore.h"
#include "ui/view/JumpDlg.h"
#include "ui/view/MessageDlg.h"
#include "ui/view/WallListDlg.h"
#include "ui/view/WallListModel.h"
#include "ui/view/ZilvanView.h"

namespace {

using uibench::CProgramDir;
using uibench::FindCommand;

double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A shown main window on a project of nPages walls; about a third of them
// raise a warning or two, a few stop on errors.
struct CLargeProject {
    explicit CLargeProject(int nPages) : frame(profile, progDir.Path())
    {
        frame.NewDocument();
        CZilvanDoc& doc = frame.GetDocument();
        CPageList pages;
        for (int i = 0; i < nPages; ++i) {
            auto pPage = std::make_unique<CZilvan>();
            pPage->m_strMark = bench::PageMark(i + 1);
            pPage->m_dOpeningWidth = 900 + i % 5 * 100;
            pPage->m_dOpeningHeight = 600 + i % 3 * 300;
            pPage->m_dQs = i % 3 == 0 ? 0 : 40 + i % 60;
            if (i % 97 == 0) pPage->m_strConcrete = "none";
            pages.AddTail(std::move(pPage));
        }
        doc.ReplacePages(std::move(pages));
        doc.ShowCurrentPage();
        frame.ShowWithPlacement();
        QCoreApplication::processEvents();
    }
    CProgramDir progDir;
    CQtProfileStore profile;
    CMainFrame frame;
};

// The project the benchmarks share.
std::unique_ptr<CLargeProject> g_pProject;

// The project of nPages pages; bFresh: made anew, as never calculated.
CLargeProject& Project(int nPages, bool bFresh = false)
{
    if (bFresh || !g_pProject || g_pProject->frame.GetDocument().GetPageCount() != nPages) {
        g_pProject.reset();
        g_pProject = std::make_unique<CLargeProject>(nPages);
    }
    return *g_pProject;
}

// Until the program has done what is waiting.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

void BM_CalcAllToNextKey(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        CLargeProject& project = Project(static_cast<int>(state.range(0)), true);
        QAction* pCalcAll = FindCommand(project.frame, QStringLiteral("actionCalcAll"));
        QWidget* pView = project.frame.GetView().viewport();
        state.ResumeTiming();
        pCalcAll->trigger();
        if (CMessageDlg* pMessages = project.frame.GetView().GetMessageWindow()) pMessages->repaint();
        // The next key: TAB into the sheet's first cell.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(pView, &tab);
        Settle();
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_CalcAllToNextKey)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_OpenJumpDialog(benchmark::State& state)
{
    CLargeProject& project = Project(static_cast<int>(state.range(0)));
    CZilvanDoc& doc = project.frame.GetDocument();
    doc.OnJumpPage(doc.GetPageCount() / 2);
    for (auto _ : state) {
        CJumpDlg dlg(doc, &project.frame);
        dlg.show();
        dlg.repaint();
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_OpenJumpDialog)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_JumpDialogDown(benchmark::State& state)
{
    CLargeProject& project = Project(static_cast<int>(state.range(0)));
    CZilvanDoc& doc = project.frame.GetDocument();
    doc.OnJumpPage(doc.GetPageCount() / 2);
    CJumpDlg dlg(doc, &project.frame);
    dlg.show();
    Settle();
    QPushButton* pDown = dlg.GetDownButton();
    for (auto _ : state) {
        pDown->click();
        dlg.repaint();
    }
}
BENCHMARK(BM_JumpDialogDown)->Arg(1000000)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(200);

void BM_ShowPageByNumber(benchmark::State& state)
{
    CLargeProject& project = Project(static_cast<int>(state.range(0)));
    CZilvanDoc& doc = project.frame.GetDocument();
    QWidget* pViewport = project.frame.GetView().viewport();
    int nPage = 0;
    for (auto _ : state) {
        nPage = (nPage + 389713) % doc.GetPageCount();
        doc.OnJumpPage(nPage);
        pViewport->repaint();
    }
}
BENCHMARK(BM_ShowPageByNumber)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

void BM_OpenWallList(benchmark::State& state)
{
    CLargeProject& project = Project(static_cast<int>(state.range(0)));
    CZilvanDoc& doc = project.frame.GetDocument();
    for (auto _ : state) {
        CWallListDlg dlg(doc, project.profile, &project.frame);
        dlg.show();
        dlg.repaint();
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_OpenWallList)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Sorted by QD (0, 0), by the mark (1, 0) or back to page order (0, 1), then
// brought up to date as after an edit.
void BM_WallListSortAndRefresh(benchmark::State& state)
{
    CLargeProject& project = Project(1000000);
    CZilvanDoc& doc = project.frame.GetDocument();
    CWallListDlg dlg(doc, project.profile, &project.frame);
    dlg.show();
    Settle();
    const int nColumn = static_cast<int>(state.range(0) ? EWallColumn::mark : EWallColumn::QD);
    for (auto _ : state) {
        dlg.GetModel()->sort(state.range(1) ? -1 : nColumn, Qt::DescendingOrder);
        dlg.Refresh();
        dlg.repaint();
    }
}
BENCHMARK(BM_WallListSortAndRefresh)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    return uibench::RunBenchmarks(argc, argv, [] { g_pProject.reset(); });
}
