// zilvan-cli-print: what zilvan-cli print hands over to. Opens the project
// as the program does, calculates it with --calc (nothing is saved), and
// writes the print job as a PDF: the program's own papers at 600 dpi, drawn
// on every processor, with their progress on standard error when that is a
// terminal. What
// does not fit the paper is said on standard error; a job whose papers
// would carry nothing but page numbers is refused (exit 2).

#include <unistd.h>
#include <QGuiApplication>

#include <clocale>
#include <cstdio>
#include <filesystem>

#include "cli/Commands.h"
#include "cli/DocCommand.h"
#include "cli/PrintOptions.h"
#include "core/document/ZilvanDoc.h"
#include "core/output/OutputFile.h"
#include "core/output/PrintJob.h"
#include "paint/FontSubstitutes.h"
#include "paint/PdfOutput.h"

namespace {

QPageSize PageSize(CliPaper paper)
{
    switch (paper) {
    case CliPaper::A3: return QPageSize(QPageSize::A3);
    case CliPaper::B4: return QPageSize(QPageSize::JisB4);
    case CliPaper::B5: return QPageSize(QPageSize::JisB5);
    case CliPaper::Letter: return QPageSize(QPageSize::Letter);
    case CliPaper::A4: break;
    }
    return QPageSize(QPageSize::A4);
}

// The papers drawn so far, on one line of the terminal.
PaperProgress TerminalProgress(int nPapers)
{
    return [nPapers](int nPainted) {
        std::fprintf(stderr, "\rPDFファイルに出力しています... %d / %d", nPainted, nPapers);
        std::fflush(stderr);
        return true;
    };
}

// Qt's own notes are not for the command line's user.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
}

int PrintPdf(const CPrintOptions& opts, CZilvanDoc& doc)
{
    if (opts.bCalc) doc.OnCalcAll();

    // Fonts need a Qt application, which needs no screen on this platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    static int argc = 1;
    static char name[] = "zilvan-cli-print";
    static char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // the sheet's numbers are written with a point
    RegisterFontSubstitutes();

    const CPrintSettings settings = opts.Settings();
    const CPrintFont font = opts.Font();
    CPrintJob job(doc, settings, font);
    const QPageSize paper = PageSize(opts.Paper());
    const QPageLayout::Orientation orientation = opts.bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const CPaperFit fit = CheckPdfFit(job, paper, orientation);
    if (fit.m_bNothingFits) {
        std::fprintf(stderr, "%s\n", std::string(kNothingFitsMessage).c_str());
        return 2;
    }
    // What does not fit is said; the papers print all the same.
    for (const std::string& overflow : fit.m_arrOverflows) std::fprintf(stderr, "%s\n", overflow.c_str());
    const std::filesystem::path out = *opts.out;
    const CPdfPaper pdfPaper{paper, orientation, QString::fromStdString(doc.GetTitle())};
    const bool bProgress = ::isatty(STDERR_FILENO) != 0;
    const EPdfResult result =
        WritePrintJobPdf(job, out, pdfPaper, bProgress ? TerminalProgress(job.GetPaperCount()) : PaperProgress());
    if (bProgress) std::fputc('\n', stderr);
    if (result != EPdfResult::kWritten) {
        std::fprintf(stderr, "%s\n", OutputWriteFailedMessage(out).c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const CliArgs args(argv + 1, argv + argc);
    // The output is checked first; then opts is filled by the one parse that
    // opens the document (a second parse would repeat the --set values).
    if (int nExit = CPrintOptions().Parse(args)) return nExit;
    CPrintOptions opts;
    return RunDocCommand(opts.Declare(), opts.doc, args, [&opts](CZilvanDoc& doc) { return PrintPdf(opts, doc); });
}
