/*
 * Sends the document to a printer, a preview, a PDF or a CSV file. The four output commands start
 * with PrepareOutput and stop when it returns false. The paper outputs then build a CPrintJob:
 * print, direct print and preview paint it through PrintOn, while PDF goes through
 * WritePrintJobPdf with the page layout of the same printer. That printer is made once by
 * Printer() and shared, so the paper size and orientation picked in printer setup carry over into
 * later jobs and into CheckFit. The font and page setup commands change the document's print
 * settings only after their dialogs are accepted.
 */
#include "ui/print/PrintCommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>

#include "core/document/ZilvanDoc.h"
#include "core/output/OutputFile.h"
#include "core/output/PrintJob.h"
#include "core/output/ResultCsv.h"
#include "core/platform/FileLayer.h"
#include "core/platform/ProfileStore.h"
#include "paint/PaperPainter.h"
#include "paint/PdfOutput.h"
#include "paint/QtCanvas.h"
#include "ui/common/FileNameDlg.h"
#include "ui/common/MsgBox.h"
#include "ui/print/PrintFontDlg.h"
#include "ui/print/PrintPageDlg.h"

namespace {

// Where the preview's papers side by side are kept: 1, or 2 for facing papers.
constexpr const char* kPreviewSection = "Settings";
constexpr const char* kPreviewPages = "PreviewPages";

// The hook lives in a function static, so it is one for the whole process, shared by every
// CPrintCommands, and is empty until SetPrinterHook is called.
CPrintCommands::PrinterHook& CurrentPrinterHook()
{
    static CPrintCommands::PrinterHook hook;
    return hook;
}

// The window-modal progress of painting nPapers papers, with its Cancel.
std::unique_ptr<QProgressDialog> MakeProgressDialog(const QString& label, int nPapers, QWidget* pParent)
{
    auto pProgress = std::make_unique<QProgressDialog>(label, QStringLiteral("キャンセル"), 0, nPapers, pParent);
    pProgress->setWindowTitle(QStringLiteral("Zilvan"));
    pProgress->setWindowModality(Qt::WindowModal);
    return pProgress;
}

// Moves the dialog on with each paper painted; false once it is cancelled.
PaperProgress ProgressOf(QProgressDialog& dlg)
{
    // The callback holds the dialog by reference, so the dialog must outlive the painting that
    // calls it; the callers keep it in a local unique_ptr for that time.
    return [&dlg](int nPainted) {
        // On a window-modal progress dialog setValue also processes events, which lets a click on
        // the cancel button arrive during painting; wasCanceled is therefore asked after it.
        dlg.setValue(nPainted);
        return !dlg.wasCanceled();
    };
}

}  // namespace

CPrintCommands::CPrintCommands(CZilvanDoc& doc, CProfileStore& profile, QWidget* pWindow, std::function<void()> endEdit,
                               std::function<void()> calcAll)
    : m_doc(doc), m_profile(profile), m_pWindow(pWindow), m_endEdit(std::move(endEdit)), m_calcAll(std::move(calcAll))
{
}

// Defined here and not in the header because destroying m_pPrinter needs the full QPrinter type,
// which the header only forward declares.
CPrintCommands::~CPrintCommands() = default;

// Affects only printers made afterwards: Printer() calls the hook once, at creation, so a hook set
// after the first use of an object's printer does nothing for that object.
void CPrintCommands::SetPrinterHook(PrinterHook hook) { CurrentPrinterHook() = std::move(hook); }

QPrinter& CPrintCommands::Printer()
{
    if (!m_pPrinter) {
        // The resolution of the PDF output, so that every output gives the same papers.
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrinter->setResolution(kPdfResolution);
        m_pPrinter->setPageSize(QPageSize(QPageSize::A4));
        // The hook runs last, so whatever it sets overrides the resolution and paper size given
        // above.
        if (const PrinterHook& hook = CurrentPrinterHook()) hook(*m_pPrinter);
    }
    return *m_pPrinter;
}

QPrinter& CPrintCommands::JobPrinter()
{
    QPrinter& printer = Printer();
    printer.setDocName(QString::fromStdString(m_doc.GetTitle()));
    // A range picked in an earlier print dialog stays in the shared printer. PrintOn looks at
    // fromPage and toPage only when the range is PageRange, so this reset is enough to get every
    // paper.
    printer.setPrintRange(QPrinter::AllPages);
    return printer;
}

bool CPrintCommands::PrepareOutput()
{
    // Comes first because storing the value being typed may change a page, which the check for
    // uncalculated pages below must see.
    m_endEdit();
    // A print font chosen since the page setup may leave no room at all.
    if (CheckFit(m_doc.m_printSettings).m_bNothingFits) {
        CMsgBox::Show(m_pWindow, QString::fromUtf8(kNothingFitsMessage.data(), qsizetype(kNothingFitsMessage.size())));
        return false;
    }
    if (!m_doc.HasUncalculatedPages()) return true;
    switch (CMsgBox::Show(m_pWindow, QStringLiteral("計算されていないページがあります。全ページを計算しますか？"),
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question)) {
    // Yes goes on once m_calcAll has returned, and No goes on with the results as they stand.
    // Cancel falls to the default and stops the command.
    case QMessageBox::Yes: m_calcAll(); return true;
    case QMessageBox::No: return true;
    default: return false;
    }
}

bool CPrintCommands::PrintOn(QPrinter& printer, CPrintJob& job, bool bShowProgress)
{
    const int nCount = job.GetPaperCount();
    int nFirst = 1;
    int nLast = nCount;
    // A fromPage of 0 means that no range was set, and then every paper is printed. Otherwise the
    // range is cut to the papers there are: with 10 papers, 8 to 12 prints 8 to 10, and 8 with no
    // end prints 8 to 10 as well.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        nFirst = std::max(1, printer.fromPage());
        nLast = std::min(nCount, printer.toPage() > 0 ? printer.toPage() : nCount);
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        CMsgBox::Show(m_pWindow, QStringLiteral("印刷ｼﾞｮﾌﾞを開始できませんでした。"));
        return false;
    }
    std::unique_ptr<QProgressDialog> pProgress;
    PaperProgress progress;
    if (bShowProgress) {
        // A range wholly past the end gives a negative count, which is raised to 0: with 10
        // papers, 12 to 15 becomes first 12 and last 10, so -1.
        pProgress = MakeProgressDialog(QStringLiteral("印刷しています..."), std::max(0, nLast - nFirst + 1), m_pWindow);
        progress = ProgressOf(*pProgress);
    }
    const PaperDraw draw = [&job](CCanvas& canvas, int nPaper, CSize area) { job.PrintPaper(canvas, nPaper, area); };
    const bool bDone = PaintPapers(draw, printer, painter, nFirst, nLast, progress);
    // A cancelled job is aborted while the painter is still active, since ending the painter would
    // complete the job with the papers painted so far.
    if (!bDone) printer.abort();
    painter.end();
    return bDone;
}

void CPrintCommands::OnFilePrint()
{
    if (!PrepareOutput()) return;
    // Built after PrepareOutput, which may still change the document by ending an edit or
    // calculating its pages.
    CPrintJob job(m_doc);
    QPrinter& printer = JobPrinter();
    QPrintDialog dlg(&printer, m_pWindow);
    dlg.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                   QAbstractPrintDialog::PrintShowPageSize);
    // An empty job would give the range 1 to 0, so the upper limit is at least 1.
    dlg.setMinMax(1, std::max(1, job.GetPaperCount()));
    if (dlg.exec() != QDialog::Accepted) return;
    PrintOn(printer, job, true);
}

bool CPrintCommands::OnFilePrintDirect()
{
    if (!PrepareOutput()) return false;
    CPrintJob job(m_doc);
    QPrinter& printer = JobPrinter();
    return PrintOn(printer, job, true);
}

void CPrintCommands::OnFilePrintPreview()
{
    if (!PrepareOutput()) return;
    CPrintJob job(m_doc);
    QPrinter& printer = JobPrinter();
    QPrintPreviewDialog dlg(&printer, m_pWindow);
    dlg.setWindowTitle(QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"));
    // The preview draws every paper; its print button prints the range chosen.
    connect(&dlg, &QPrintPreviewDialog::paintRequested, this,
            [this, &job](QPrinter* pPrinter) { PrintOn(*pPrinter, job, false); });
    QPrintPreviewWidget* pPreview = dlg.findChild<QPrintPreviewWidget*>();
    if (pPreview && m_profile.GetProfileInt(kPreviewSection, kPreviewPages, 1) == 2)
        pPreview->setViewMode(QPrintPreviewWidget::FacingPagesView);
    dlg.exec();
    // The overview of all pages is not stored, so leaving the preview in that view keeps the
    // earlier choice of 1 or 2.
    if (pPreview && pPreview->viewMode() != QPrintPreviewWidget::AllPagesView)
        m_profile.WriteProfileInt(kPreviewSection, kPreviewPages,
                                  pPreview->viewMode() == QPrintPreviewWidget::FacingPagesView ? 2 : 1);
}

void CPrintCommands::OnFilePrintSetup()
{
    // Takes Printer() and not JobPrinter(), as no job starts here; the dialog writes its choices
    // into the shared printer.
    QPageSetupDialog dlg(&Printer(), m_pWindow);
    dlg.setWindowTitle(QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
    dlg.exec();
}

QString CPrintCommands::SuggestedName(const QString& extension) const
{
    const std::filesystem::path& current = m_doc.GetPathName();
    if (current.empty()) return QString::fromStdString(m_doc.GetTitle()) + QLatin1Char('.') + extension;
    const QFileInfo info(QFile::decodeName(current.c_str()));
    // completeBaseName drops only the last extension, so a document "plan.v2.abc" is offered as
    // "plan.v2.pdf" in its own folder. A document without a path gets its title and no folder.
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + extension);
}

void CPrintCommands::WriteOutput(const QString& path, std::string_view bytes)
{
    const std::filesystem::path native = NativePath(path);
    if (!WriteFileAtomically(native, bytes)) ShowWriteFailed(native);
}

void CPrintCommands::ShowWriteFailed(const std::filesystem::path& path)
{
    CMsgBox::Show(m_pWindow, QString::fromStdString(OutputWriteFailedMessage(path)));
}

void CPrintCommands::OnFilePdf()
{
    if (!PrepareOutput()) return;
    const QString path =
        CFileNameDlg::AskSave(m_pWindow, QStringLiteral("PDFに出力"), SuggestedName(QStringLiteral("pdf")),
                              QStringLiteral("PDF ﾌｧｲﾙ (*.pdf)"), QStringLiteral(".pdf"));
    if (path.isEmpty()) return;
    CPrintJob job(m_doc);
    const std::unique_ptr<QProgressDialog> pProgress =
        MakeProgressDialog(QStringLiteral("PDFファイルに出力しています..."), job.GetPaperCount(), m_pWindow);
    // The PDF is not painted on the printer, but takes its paper size and orientation, so printer
    // setup applies to it too.
    const QPageLayout layout = Printer().pageLayout();
    const CPdfPaper paper{layout.pageSize(), layout.orientation(), QString::fromStdString(m_doc.GetTitle())};
    const std::filesystem::path native = NativePath(path);
    const EPdfResult result = WritePrintJobPdf(job, native, paper, ProgressOf(*pProgress));
    // Closes the progress dialog before a message box can open. Only kFailed is reported; any
    // other result ends the command silently.
    pProgress->reset();
    if (result == EPdfResult::kFailed) ShowWriteFailed(native);
}

void CPrintCommands::OnFileCsv()
{
    if (!PrepareOutput()) return;
    const QString path =
        CFileNameDlg::AskSave(m_pWindow, QStringLiteral("CSVに出力"), SuggestedName(QStringLiteral("csv")),
                              QStringLiteral("CSV ﾌｧｲﾙ (*.csv)"), QStringLiteral(".csv"));
    if (!path.isEmpty()) WriteOutput(path, MakeResultCsv(*m_doc.m_pCnt));
}

void CPrintCommands::OnPrintFont()
{
    // The dialog works on a copy, so cancelling leaves the document's font as it was.
    CPrintFont font = m_doc.m_lfPrint;
    if (!CPrintFontDlg::Ask(m_pWindow, font)) return;
    m_doc.SetPrintFont(font);
}

CPaperFit CPrintCommands::CheckFit(const CPrintSettings& settings)
{
    QPrinter& printer = Printer();
    // The canvas stands on the printer with no painter: nothing is drawn, and the fit is measured
    // in the printer's own pixels, the unit of the area passed below.
    CQtCanvas canvas(printer, nullptr, QFont());
    return CheckPaperFit(settings, m_doc.m_lfPrint, *m_doc.m_pCnt, canvas, CSize{printer.width(), printer.height()});
}

void CPrintCommands::OnPrintPageSetup()
{
    // The dialog gets a copy of the settings and calls back into CheckFit with the values just
    // read, before they reach the document.
    CPrintPageDlg dlg(
        m_doc.m_printSettings, [this](const CPrintSettings& settings) { return CheckFit(settings); }, m_pWindow);
    if (dlg.exec() == QDialog::Accepted) m_doc.m_printSettings = dlg.GetSettings();
}
