#pragma once
// The print job as a PDF file: the same papers as on a printer, at 600 dpi,
// the whole paper printable, the texts real text in embedded fonts.

#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <optional>

#include "core/output/PaperFit.h"
#include "paint/PaperPainter.h"

class CPrintJob;

// The resolution of PDF output, in pixels per inch.
inline constexpr int kPdfResolution = 600;

// The PDF of every paper of the job on paper of the size and orientation
// given, titled title; none when progress stopped it.
std::optional<QByteArray> MakePrintJobPdf(CPrintJob& job, const QPageSize& paper, QPageLayout::Orientation orientation,
                                          const QString& title, const PaperProgress& progress = {});

// Whether the job's papers fit PDF paper of that size and orientation.
CPaperFit CheckPdfFit(const CPrintJob& job, const QPageSize& paper, QPageLayout::Orientation orientation);
