#pragma once
// Painting the papers of a print job on a paged device: a printer, the
// preview's printer or a PDF writer. The painter's origin is the top left of
// the device's printable area, whose size the job places the page numbers in.

#include <functional>

class CPrintJob;
class QPagedPaintDevice;
class QPainter;

// Told after each paper how many have been painted; false stops the job.
using PaperProgress = std::function<bool(int nPainted)>;

// Paints papers nFirst to nLast (from 1) of the job with painter, active on
// device, each on a page of its own. False when progress stopped the job or
// the device refused a new page.
bool PaintPapers(CPrintJob& job, QPagedPaintDevice& device, QPainter& painter, int nFirst, int nLast,
                 const PaperProgress& progress = {});
