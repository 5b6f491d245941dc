// The sheet view on large projects: from the next-page command to the
// painted sheet, and from start to the shown window.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "document/ZilvanDoc.h"
#include "shell/MainFrame.h"
#include "shell/QtProfileStore.h"
#include "shell/ZilvanApp.h"
#include "view/ZilvanView.h"

namespace {

std::filesystem::path NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A program folder with the shipped tables and policy texts.
class CProgramDir {
public:
    CProgramDir()
    {
        const QDir shipped(QCoreApplication::applicationDirPath());
        for (const QString& name : shipped.entryList({QStringLiteral("*.tbl"), QStringLiteral("*.txt")}, QDir::Files))
            QFile::copy(shipped.filePath(name), m_dir.filePath(name));
    }
    std::filesystem::path Path() const { return NativePath(m_dir.path()); }
    QString File(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// Fills the document with nPages pages, without a window to update.
void MakePages(CZilvanDoc& doc, CDocHost* pHost, int nPages)
{
    doc.SetHost(nullptr);
    for (int i = doc.GetPageCount(); i < nPages; ++i) {
        doc.OnPageInsert();
        doc.GetCurrentPage()->m_strMark = "W" + std::to_string(i + 1);
    }
    doc.SetHost(pHost);
    doc.OnPageFirst();
}

QAction* FindCommand(CMainFrame& frame, const QString& text)
{
    for (QAction* pAction : frame.findChildren<QAction*>())
        if (pAction->text() == text) return pAction;
    return nullptr;
}

void BM_NextPageToPaintedSheet(benchmark::State& state)
{
    CProgramDir progDir;
    CQtProfileStore profile;
    CMainFrame frame(profile, progDir.Path());
    frame.NewDocument();
    MakePages(frame.GetDocument(), &frame, int(state.range(0)));
    frame.ShowWithPlacement();
    QCoreApplication::processEvents();
    QAction* pNext = FindCommand(frame, QStringLiteral("次頁(&N)"));
    QAction* pPrev = FindCommand(frame, QStringLiteral("前頁(&B)"));
    QWidget* pViewport = frame.GetView().viewport();
    bool bForward = true;
    for (auto _ : state) {
        (bForward ? pNext : pPrev)->trigger();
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
        state.PauseTiming();
        pFrame->close();
        pFrame.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToShownWindow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    CZilvanApp::SetupApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
