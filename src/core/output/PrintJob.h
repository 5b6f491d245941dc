#pragma once
// The print job: the whole project on paper in four sections, in this
// order: the calculation policy, the result sheets of every page several to
// a paper in rows and columns (the first sheet of each row with its labels,
// the others with their values only; under each the rows of CDetailRows),
// the summary of every wall, and the errors and warnings of every page.
// Each paper may carry a header (the building name and the date) and a page
// number, which goes below what the paper holds when its place would be
// over it. Printing, the preview, PDF output and zilvan-cli draw the papers
// through this one job on a canvas. What goes on which paper follows from
// the settings and the project alone, so papers may be drawn in any order,
// and ranges of them on several threads at once (CPaperDrawer).
//
// The job builds each printed sheet in a sheet of its own, in the output
// unit system, and reads the policy text of that system for itself: the
// document's current page, its screen sheet and its policy lines stay as
// they are, even while a preview shows the papers.

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/calc/WallTrace.h"
#include "core/model/Zilvan.h"
#include "core/output/DetailRows.h"
#include "core/output/PaperFit.h"
#include "core/platform/Canvas.h"
#include "core/sheet/Sheet.h"

class CZilvanDoc;
struct CPrintFont;
struct CPrintSettings;

// The papers of each section (printed in the order P, S, Σ, M).
struct CPaperCounts {
    int nPolicy = 0;    // P: the policy text, nLineMax lines a paper
    int nSheets = 0;    // S: the result sheets, columns x rows a paper
    int nMessages = 0;  // M: the message lines, nLineMax lines a paper
    int nSummary = 0;   // Σ: the summary, its header and nLineMax - 1 lines a paper
    int Total() const { return nPolicy + nSheets + nSummary + nMessages; }
    bool operator==(const CPaperCounts&) const = default;
};

// The counts for the line and page numbers given; a section that is not
// printed has none, and the summary of no pages none either. The summary
// has a line per page and the totals line. Settings below 1 count as 1.
CPaperCounts CountPapers(const CPrintSettings& settings, std::size_t nPolicyLines, std::size_t nPages,
                         std::size_t nMessageLines);

// The summary lines (pages, then the totals line) on one summary paper.
int SummaryLinesPerPaper(const CPrintSettings& settings);

// Millimetres as pixels of a device of nLogPixels per inch:
// trunc(nLogPixels * nMillimetres / 25.4 + 0.5).
std::int64_t MillimetresToPixels(int nLogPixels, int nMillimetres);

// The grid of printed sheets, 10 % larger than the print font's character
// width and line height: trunc(n * 1.1 + 0.5).
int EnlargeGrid(int n);

// The top left of a page number of nTextBytes bytes (its cp932 form) drawn
// with character width w and line height h, in a printable area of size
// pixels: left, centred or right, at the top or the bottom, its distance
// from the edge given in millimetres by the settings.
CPoint PageNumberPosition(const CPrintSettings& settings, int nLogPixelsX, int nLogPixelsY, CSize area,
                          std::int64_t nTextBytes, int w, int h);

// The traces (in the output units) that the rows under the sheets and the
// summary lines of some papers show, by page index; made by
// CPrintJob::PreparePapers for those papers.
class CPaperTraces {
public:
    // The trace of page nPage; none when its results do not stand or it
    // was not prepared.
    const std::optional<CWallTrace>& Get(std::size_t nPage) const;

private:
    friend class CPrintJob;
    std::unordered_map<std::size_t, std::optional<CWallTrace>> m_traces;
};

class CPrintJob;

// What draws papers of a job on one thread: the sheet and the rows under it
// of the paper in hand. Several drawers of one job may draw at once, each
// on its own thread and canvas: they only read the job and the project.
class CPaperDrawer {
public:
    explicit CPaperDrawer(const CPrintJob& job) : m_job(job) {}

    // Draws paper nPaper (from 1 to the job's paper count) on the canvas,
    // whose printable area is area pixels with its top left at (0, 0), with
    // the traces prepared for it. A project without pages gives blank
    // papers. Leaves the canvas in its default font.
    void PrintPaper(CCanvas& canvas, int nPaper, CSize area, const CPaperTraces& traces);

private:
    // Each draws its part of a paper and returns the bottom edge of what it
    // drew (y0 when nothing). Lines: the policy text or the message lines.
    template <class Lines>
    int PrintLines(CCanvas& canvas, const Lines& lines, int nPaperOfSection, int x0, int y0, int w, int h) const;
    int PrintSheets(CCanvas& canvas, int nPaperOfSection, int x0, int y0, int cw, int ch, const CPaperTraces& traces);
    int PrintSummary(CCanvas& canvas, int nPaperOfSection, int x0, int y0, int w, int h,
                     const CPaperTraces& traces) const;
    // The building name at the left margin, the date ending at the right
    // one (as far from the right edge as the left margin is from the left),
    // one line above y0; nothing when the top margin cannot hold the line.
    void PrintHeader(CCanvas& canvas, CSize area, int x0, int y0, int w, int h) const;

    const CPrintJob& m_job;
    CSheet m_sheet;        // the sheet last printed
    CDetailRows m_detail;  // the rows under it
};

class CPrintJob {
public:
    // Prepares the job for the document as it stands, printed with the
    // settings and the font given (which outlive the job; each paper is
    // drawn with them as they stand): the policy text of the output unit
    // system, the document's message lines rebuilt from every page (they
    // stay there after the job) and the paper counts. The document counts
    // as printing for as long as the job exists; its pages must not change
    // meanwhile.
    CPrintJob(CZilvanDoc& doc, const CPrintSettings& settings, const CPrintFont& font);
    // The same with the document's own print settings and font.
    explicit CPrintJob(CZilvanDoc& doc);
    ~CPrintJob();
    CPrintJob(const CPrintJob&) = delete;
    CPrintJob& operator=(const CPrintJob&) = delete;

    const CPaperCounts& GetCounts() const { return m_counts; }
    int GetPaperCount() const { return m_counts.Total(); }

    // Draws paper nPaper (from 1 to GetPaperCount()) on the canvas, whose
    // printable area is area pixels with its top left at (0, 0). Papers may
    // be drawn in any order and again; a project without pages gives blank
    // papers. Leaves the canvas in its default font.
    void PrintPaper(CCanvas& canvas, int nPaper, CSize area);

    // What papers nFirst to nLast need before drawers on other threads draw
    // them: the traces of their pages (the calculation runs again on a
    // scratch page), added to traces, and the written wall reinforcement of
    // those pages, so that drawing them only reads the project. Only on the
    // thread that owns the project, while no drawer draws.
    void PreparePapers(int nFirst, int nLast, CPaperTraces& traces);

    // The page number of paper nPaper as printed; empty when it has none.
    std::string PageNumberText(int nPaper) const;

    // Whether the job's papers fit a printable area of the canvas's device
    // (core/output/PaperFit.h).
    CPaperFit CheckFit(CCanvas& canvas, CSize area) const;

private:
    friend class CPaperDrawer;
    // The pages paper nPaper shows, by index [nFirst, nEnd): in sheets, or
    // as summary lines; whether it shows their traces.
    struct CPaperPages {
        std::size_t nFirst = 0;
        std::size_t nEnd = 0;
        bool bSheets = false;
        bool bTraced = false;
    };
    CPaperPages PagesOnPaper(int nPaper) const;
    // The trace of the stored results of the page, in the output units.
    std::optional<CWallTrace> OutputTrace(const CZilvan& page);

    CZilvanDoc& m_doc;
    const CPrintSettings& m_settings;
    const CPrintFont& m_lfPrint;
    std::vector<std::string> m_arrPolicyText;  // in the output unit system; only when printed
    CPaperCounts m_counts;
    CZilvan m_scratch;             // where the check runs again for a trace
    CPaperDrawer m_drawer{*this};  // the papers of PrintPaper
};
