#include "paint/PdfOutput.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "core/output/PrintJob.h"

std::optional<QByteArray> MakePrintJobPdf(CPrintJob& job, const QPageSize& paper, QPageLayout::Orientation orientation,
                                          const QString& title, const PaperProgress& progress)
{
    // Into memory first: the file is written whole or not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool bDone = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Zilvan"));
        QPainter painter(&writer);
        bDone = PaintPapers(job, writer, painter, 1, job.GetPaperCount(), progress);
    }
    if (!bDone) return std::nullopt;
    return bytes;
}
