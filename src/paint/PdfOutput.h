#pragma once
// The print job as a PDF file: the same papers as on a printer, at 600 dpi,
// the whole paper printable, the texts real text in embedded fonts. Ranges
// of papers are drawn on several threads at once, each into a PDF of its
// own written as it goes, and joined into the one file at the end: what is
// held in memory does not grow with the papers.

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <filesystem>

#include "core/output/PaperFit.h"
#include "paint/PaperPainter.h"

class CPrintJob;

// The resolution of PDF output, in pixels per inch.
inline constexpr int kPdfResolution = 600;

// The paper of a PDF file and its title.
struct CPdfPaper {
    QPageSize size = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString title;
};

// How writing a PDF file ended.
enum class EPdfResult { kWritten, kCancelled, kFailed };

// Writes the PDF of every paper of the job as target, on at most nThreads
// threads (0: one for each processor this program may run on), fewer for a
// job of few papers; one thread draws the papers in one PDF, as a printer
// does. progress is told on the calling thread, a few times a second, how
// many papers are drawn; false stops every thread. Unless written, target is
// as it was and no part of the output is left anywhere.
EPdfResult WritePrintJobPdf(CPrintJob& job, const std::filesystem::path& target, const CPdfPaper& paper,
                            const PaperProgress& progress = {}, int nThreads = 0);

// Whether the job's papers fit PDF paper of that size and orientation.
CPaperFit CheckPdfFit(const CPrintJob& job, const QPageSize& paper, QPageLayout::Orientation orientation);
