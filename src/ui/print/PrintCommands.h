#pragma once
// The printing commands of the ﾌｧｲﾙ menu: print with the print dialog, print
// at once on the printer in use (the shell's print request), the preview,
// printer setup, PDF and CSV output, the print font and the page setup.
// One printer serves them all, as printer setup and the print dialog left
// it. Print, preview, PDF and CSV first end the editing in progress and,
// when pages changed since they were calculated, ask whether to calculate
// every page.

#include <QObject>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/output/PaperFit.h"

class CPrintJob;
class CProfileStore;
struct CPrintSettings;
class CZilvanDoc;
class QPrinter;
class QWidget;

class CPrintCommands : public QObject {
    Q_OBJECT
public:
    // Prints the document; its dialogs and boxes are modal over pWindow. The
    // profile keeps how many papers the preview shows side by side. endEdit
    // ends the editing in progress, the value being typed stored; calcAll
    // calculates every page as its command does.
    CPrintCommands(CZilvanDoc& doc, CProfileStore& profile, QWidget* pWindow, std::function<void()> endEdit,
                   std::function<void()> calcAll);
    ~CPrintCommands() override;

    void OnFilePrint();
    // True when every paper was printed.
    bool OnFilePrintDirect();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnFilePdf();
    void OnFileCsv();
    void OnPrintFont();
    void OnPrintPageSetup();

    // The printer of every job, made at its first use.
    QPrinter& Printer();

    // Tests give the printer a PDF file to print into when it is made.
    using PrinterHook = std::function<void(QPrinter& printer)>;
    static void SetPrinterHook(PrinterHook hook);

private:
    // The printer for a new job: named after the document, every paper.
    QPrinter& JobPrinter();
    // Ends the editing in progress, refuses a job of page numbers only (the
    // user is told), and asks about pages not calculated since they
    // changed; false when the job is not to go on.
    bool PrepareOutput();
    // How the settings would fit the printer's paper with the print font.
    CPaperFit CheckFit(const CPrintSettings& settings);
    // Papers of the printer's range, with a way to cancel a long job. False
    // when the job could not start (the user is told) or was cancelled.
    bool PrintOn(QPrinter& printer, CPrintJob& job, bool bShowProgress);
    // The name offered for an output file: the document's, with extension.
    QString SuggestedName(const QString& extension) const;
    void WriteOutput(const QString& path, std::string_view bytes);
    // Says that the output file could not be written.
    void ShowWriteFailed(const std::filesystem::path& path);

    CZilvanDoc& m_doc;
    CProfileStore& m_profile;
    QWidget* m_pWindow;
    std::function<void()> m_endEdit;
    std::function<void()> m_calcAll;
    std::unique_ptr<QPrinter> m_pPrinter;
};
