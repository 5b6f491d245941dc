#pragma once
// Painting the papers of a print job on a paged device: a printer, the
// preview's printer or a PDF writer. The painter's origin is the top left of
// the device's printable area, whose size the job places the page numbers in.

#include <functional>

#include "core/platform/Canvas.h"

class QPagedPaintDevice;
class QPainter;

// Told after each paper how many have been painted; false stops the job.
using PaperProgress = std::function<bool(int nPainted)>;

// Draws paper nPaper on a canvas whose printable area is area pixels: the
// job's own CPrintJob::PrintPaper, or a CPaperDrawer's on another thread.
using PaperDraw = std::function<void(CCanvas& canvas, int nPaper, CSize area)>;

// Paints papers nFirst to nLast (from 1) with draw and painter, active on
// device, each on a page of its own. False when progress stopped the job or
// the device refused a new page.
bool PaintPapers(const PaperDraw& draw, QPagedPaintDevice& device, QPainter& painter, int nFirst, int nLast,
                 const PaperProgress& progress = {});
