/*
 * Draws a run of papers in order through one canvas, ending early when a new page or progress is
 * refused.
 */
#include "paint/PaperPainter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "paint/QtCanvas.h"

bool PaintPapers(const PaperDraw& draw, QPagedPaintDevice& device, QPainter& painter, int nFirst, int nLast,
                 const PaperProgress& progress)
{
    const CSize area{device.width(), device.height()};
    CQtCanvas canvas(device, &painter, QFont());
    for (int n = nFirst; n <= nLast; ++n) {
        // The first paper uses the page already open: papers 3 to 5 ask for two new pages.
        if (n > nFirst && !device.newPage()) return false;
        draw(canvas, n, area);
        if (progress && !progress(n - nFirst + 1)) return false;
    }
    return true;
}
