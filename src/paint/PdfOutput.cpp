#include "paint/PdfOutput.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "core/output/PrintJob.h"
#include "paint/QtCanvas.h"

namespace {

// A writer of the PDF output's papers: the whole paper printable.
void SetUpWriter(QPdfWriter& writer, const QPageSize& paper, QPageLayout::Orientation orientation)
{
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(QPageLayout(paper, orientation, QMarginsF(0, 0, 0, 0)));
}

}  // namespace

CPaperFit CheckPdfFit(const CPrintJob& job, const QPageSize& paper, QPageLayout::Orientation orientation)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    SetUpWriter(writer, paper, orientation);
    CQtCanvas canvas(writer, nullptr, QFont());
    return job.CheckFit(canvas, CSize{writer.width(), writer.height()});
}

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
        SetUpWriter(writer, paper, orientation);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Zilvan"));
        QPainter painter(&writer);
        bDone = PaintPapers(job, writer, painter, 1, job.GetPaperCount(), progress);
    }
    if (!bDone) return std::nullopt;
    return bytes;
}
