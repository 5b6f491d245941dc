#pragma once
// The print job: the whole project on paper in three sections, in this
// order: the calculation policy, the result sheets of every page several to
// a paper in rows and columns (the first sheet of each row with its labels,
// the others with their values only), and the errors and warnings of every
// page. Each paper may carry a page number. Printing, the preview, PDF
// output and zilvan-cli draw the papers through this one job on a canvas.
//
// The job builds each printed sheet in a sheet of its own, in the output
// unit system, and reads the policy text of that system for itself: the
// document's current page, its screen sheet and its policy lines stay as
// they are, even while a preview shows the papers.

#include <cstdint>
#include <string>
#include <vector>

#include "core/platform/Canvas.h"
#include "core/sheet/Sheet.h"

class CZilvanDoc;
struct CPrintFont;
struct CPrintSettings;

// The papers of each section.
struct CPaperCounts {
    int nPolicy = 0;    // P: the policy text, nLineMax lines a paper
    int nSheets = 0;    // S: the result sheets, columns x rows a paper
    int nMessages = 0;  // M: the message lines, nLineMax lines a paper
    int Total() const { return nPolicy + nSheets + nMessages; }
    bool operator==(const CPaperCounts&) const = default;
};

// The counts for the line and page numbers given; a section that is not
// printed has none. Settings below 1 count as 1.
CPaperCounts CountPapers(const CPrintSettings& settings, std::size_t nPolicyLines, std::size_t nPages,
                         std::size_t nMessageLines);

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

    // The page number of paper nPaper as printed; empty when it has none.
    std::string PageNumberText(int nPaper) const;

private:
    // Lines: the policy text or the message lines.
    template <class Lines>
    void PrintLines(CCanvas& canvas, const Lines& lines, int nPaperOfSection, int x0, int y0, int w, int h) const;
    void PrintSheets(CCanvas& canvas, int nPaperOfSection, int x0, int y0, int cw, int ch);

    CZilvanDoc& m_doc;
    const CPrintSettings& m_settings;
    const CPrintFont& m_lfPrint;
    std::vector<std::string> m_arrPolicyText;  // in the output unit system; only when printed
    CPaperCounts m_counts;
    CSheet m_sheet;  // the sheet last printed
};
