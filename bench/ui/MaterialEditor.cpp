// The concrete editor on a table of 1,000,000 entries, as the user meets it:
// the dialog opened and painted, and 取込 of a spreadsheet file of 1,000,000
// rows until the list shows them. The peak memory of the process is the
// counter peak_MiB.

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "UiBench.h"
#include "core/document/TableCsv.h"
#include "core/document/ZilvanDoc.h"
#include "core/platform/FileLayer.h"
#include "ui/common/FileNameDlg.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/ConcreteRawDlg.h"
#include "ui/shell/QtProfileStore.h"

namespace {

// Times the concrete editor on one main window that both benchmarks share and that Table builds at
// its first call, before any timed loop. One benchmark opens and paints the dialog; the other
// clicks its import button, with hooks standing in for the file dialog and the message box so that
// no step waits for a user.
constexpr int kEntries = 1000000;

// Linux gives ru_maxrss in KiB, so 524288 becomes 512 MiB. It is the high mark of the whole
// process and never falls, so a later benchmark's figure includes what earlier ones took.
double PeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A main window whose concrete table holds kEntries entries, and their CSV file.
struct CLargeTable {
    CLargeTable() : frame(profile, progDir.Path())
    {
        frame.NewDocument();
        CConcreteList& table = frame.GetDocument().m_pCnt->m_listConcrete;
        table.RemoveAll();
        for (int i = 0; i < kEntries; ++i) {
            auto p = std::make_unique<CConcreteRaw>();
            p->m_strName = "Fc" + std::to_string(i);
            // Runs from 150 to 449 and starts over: entry 299 gets 449, entry 300 gets 150. It is
            // set before FillDerivedAllowables, which works on the filled entry.
            p->m_dFc = 150 + i % 300;
            p->FillDerivedAllowables(0);
            table.AddTail(std::move(p));
        }
        csv = uibench::NativePath(work.filePath(QStringLiteral("ConcRaw.csv")));
        WriteFileAtomically(csv, FormatTableCsv(table, 0));
    }
    // progDir and profile must stay declared before frame: members are built in this order, and
    // frame's constructor takes both.
    uibench::CProgramDir progDir;
    QTemporaryDir work;
    std::filesystem::path csv;
    CQtProfileStore profile;
    CMainFrame frame;
};

CLargeTable& Table()
{
    static CLargeTable table;
    return table;
}

void BM_OpenConcreteEditor(benchmark::State& state)
{
    CLargeTable& table = Table();
    for (auto _ : state) {
        CConcreteRawDlg dlg(table.frame.GetDocument(), &table.frame);
        dlg.show();
        dlg.repaint();
    }
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_OpenConcreteEditor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ImportIntoConcreteEditor(benchmark::State& state)
{
    CLargeTable& table = Table();
    CFileNameDlg::SetHook([&table](bool, const QString&) { return QString::fromStdString(table.csv.string()); });
    // A message box during the import ends the benchmark with the box's text as its error, and is
    // answered with Ok.
    CMsgBox::SetHook([&state](const QString& text, CMsgBox::Buttons) {
        state.SkipWithError(text.toStdString().c_str());
        return QMessageBox::Ok;
    });
    for (auto _ : state) {
        state.PauseTiming();
        auto pDlg = std::make_unique<CConcreteRawDlg>(table.frame.GetDocument(), &table.frame);
        pDlg->show();
        state.ResumeTiming();
        pDlg->GetButton(QStringLiteral("import"))->click();
        pDlg->repaint();
        state.PauseTiming();
        // Destroyed while the timer is paused, so the time covers the click and the repaint;
        // BM_OpenConcreteEditor does count its dialog's destruction.
        pDlg.reset();
        state.ResumeTiming();
    }
    // The message hook holds a reference to state, which is not valid after this function returns,
    // so both hooks are cleared here.
    CFileNameDlg::SetHook({});
    CMsgBox::SetHook({});
    state.SetItemsProcessed(state.iterations() * kEntries);
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(BM_ImportIntoConcreteEditor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) { return uibench::RunBenchmarks(argc, argv); }
