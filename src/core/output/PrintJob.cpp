/*
 * Divides a project into numbered papers and draws each one on a canvas. The constructor fixes the
 * texts and the paper counts, and every later step finds its section by subtracting those counts
 * from the paper number. Drawing has two phases: PreparePapers does what changes the project or
 * needs the scratch page, then CPaperDrawer reads the result. The traces pass between them in a
 * CPaperTraces keyed by page index, so a paper drawn without preparation shows no working values.
 * CPrintJob::PrintPaper runs both phases for one paper.
 */
#include "core/output/PrintJob.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/output/ResultTrace.h"
#include "core/output/SummaryTable.h"
#include "core/platform/Cp932.h"
#include "core/print/PageFormat.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintSettings.h"
#include "core/sheet/SheetDrawing.h"

namespace {

// The margins and the place of the page number are set in millimetres, while devices report pixels
// per inch.
constexpr double kMillimetresPerInch = 25.4;
constexpr double kSheetGridScale = 1.1;

// A position for the canvas, whatever the settings made of it.
int ToInt(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, INT_MIN, INT_MAX)); }

// Settings that serve as divisors or loop limits pass through here, so a 0 cannot divide by zero
// or give a paper that holds nothing.
int AtLeastOne(int n) { return std::max(n, 1); }

// Rounds up: 41 items at 40 a paper give (41 + 39) / 40 = 2 papers, and no items give 0. nPerPaper
// must not be 0.
int PapersFor(std::size_t nItems, std::size_t nPerPaper)
{
    return ToInt(static_cast<std::int64_t>((nItems + nPerPaper - 1) / nPerPaper));
}

}  // namespace

CPaperCounts CountPapers(const CPrintSettings& settings, std::size_t nPolicyLines, std::size_t nPages,
                         std::size_t nMessageLines)
{
    const std::size_t nLines = static_cast<std::size_t>(AtLeastOne(settings.m_nLineMax));
    // This is the number of sheets on one paper, whereas counts.nSheets is the number of papers.
    const std::size_t nSheets =
        static_cast<std::size_t>(AtLeastOne(settings.m_nOutputColm)) * AtLeastOne(settings.m_nOutputRow);
    CPaperCounts counts;
    if (settings.m_bIsDescript) counts.nPolicy = PapersFor(nPolicyLines, nLines);
    counts.nSheets = PapersFor(nPages, nSheets);
    if (settings.m_bIsSummary && nPages > 0)
        counts.nSummary = PapersFor(nPages + 1, static_cast<std::size_t>(SummaryLinesPerPaper(settings)));
    if (settings.m_bIsWarning) counts.nMessages = PapersFor(nMessageLines, nLines);
    return counts;
}

// One line of each summary paper goes to the header. With nLineMax at 1 the result is still 1, so
// such a paper takes two lines.
int SummaryLinesPerPaper(const CPrintSettings& settings) { return AtLeastOne(settings.m_nLineMax - 1); }

std::int64_t MillimetresToPixels(int nLogPixels, int nMillimetres)
{
    // At 600 pixels per inch, 20 mm is 472.44, plus 0.5 is 472.94, which gives 472. The product is
    // formed in double, so it cannot overflow an int.
    return static_cast<std::int64_t>(std::trunc(double(nLogPixels) * nMillimetres / kMillimetresPerInch + 0.5));
}

// A character 16 pixels wide gives 17.6 + 0.5 = 18.1, so a grid of 18.
int EnlargeGrid(int n) { return static_cast<int>(std::trunc(n * kSheetGridScale + 0.5)); }

CPoint PageNumberPosition(const CPrintSettings& settings, int nLogPixelsX, int nLogPixelsY, CSize area,
                          std::int64_t nTextBytes, int w, int h)
{
    const std::int64_t nWidth = nTextBytes * w;
    const std::int64_t nOffsetX = MillimetresToPixels(nLogPixelsX, settings.m_nPagePosX);
    const std::int64_t nOffsetY = MillimetresToPixels(nLogPixelsY, settings.m_nPagePosY);
    // On an area 4000 wide, a number 300 wide with an offset of 200 starts at 200 on the left,
    // 1850 in the centre and 3500 on the right. The centred place ignores the offset, and any
    // value other than 0 or 1 means right.
    std::int64_t x = 0;
    if (settings.m_nPageLCR == 0)
        x = nOffsetX;
    else if (settings.m_nPageLCR == 1)
        x = (area.cx - nWidth) / 2;
    else
        x = area.cx - nWidth - nOffsetX;
    const std::int64_t y = settings.m_nPageTB == 0 ? nOffsetY : area.cy - h - nOffsetY;
    return CPoint{ToInt(x), ToInt(y)};
}

const std::optional<CWallTrace>& CPaperTraces::Get(std::size_t nPage) const
{
    // The shared empty value lets Get return a reference for an unprepared page too, without
    // adding an entry to the map, so several threads may call it at once.
    static const std::optional<CWallTrace> kNone;
    const auto it = m_traces.find(nPage);
    return it == m_traces.end() ? kNone : it->second;
}

CPrintJob::CPrintJob(CZilvanDoc& doc, const CPrintSettings& settings, const CPrintFont& font)
    : m_doc(doc), m_settings(settings), m_lfPrint(font)
{
    // The message lines are rebuilt before CountPapers runs, because their number decides how many
    // papers the last section has. With warnings off they are left as they were, and CountPapers
    // ignores their number.
    m_doc.BeginPrinting();
    if (m_settings.m_bIsDescript) m_arrPolicyText = m_doc.MakePolicyText(m_settings.m_nOutputUnits);
    if (m_settings.m_bIsWarning) m_doc.UpdateMessageText();
    m_counts = CountPapers(m_settings, m_arrPolicyText.size(), static_cast<std::size_t>(m_doc.GetPageCount()),
                           m_doc.m_arrMessageText.size());
}

CPrintJob::CPrintJob(CZilvanDoc& doc) : CPrintJob(doc, doc.m_printSettings, doc.m_lfPrint) {}

// Ends what the constructor began with BeginPrinting, which is also why a job cannot be copied.
CPrintJob::~CPrintJob() { m_doc.EndPrinting(); }

std::string CPrintJob::PageNumberText(int nPaper) const
{
    // The first number may be 0 or negative to leave leading papers unnumbered: with m_nPageNo at
    // -1, papers 1 and 2 give -1 and 0 and stay blank, and paper 3 shows 1.
    const std::int64_t nNumber = std::int64_t{m_settings.m_nPageNo} + nPaper - 1;
    if (!m_settings.m_bIsPageNo || nNumber <= 0) return {};
    return FormatPageNumber(m_settings.m_strPageFormat, nNumber);
}

CPaperFit CPrintJob::CheckFit(CCanvas& canvas, CSize area) const
{
    return CheckPaperFit(m_settings, m_lfPrint, *m_doc.m_pCnt, canvas, area);
}

void CPrintJob::PrintPaper(CCanvas& canvas, int nPaper, CSize area)
{
    // The traces live for this one paper, so drawing it again calculates them again and shows the
    // pages as they stand.
    CPaperTraces traces;
    PreparePapers(nPaper, nPaper, traces);
    m_drawer.PrintPaper(canvas, nPaper, area, traces);
}

CPrintJob::CPaperPages CPrintJob::PagesOnPaper(int nPaper) const
{
    const std::size_t nPages = static_cast<std::size_t>(m_doc.GetPageCount());
    // Counted from 0 at the first sheet paper, so policy papers come out negative and match
    // neither section below.
    const int d = nPaper - 1 - m_counts.nPolicy;
    auto range = [nPages](std::size_t nPerPaper, int nPaperOfSection) {
        // Both ends are held to the page count: with 10 pages at 4 a paper, the third paper shows
        // pages 8 and 9. A summary paper with nothing but the totals line gets an empty range.
        const std::size_t nFirst = std::min(nPages, static_cast<std::size_t>(nPaperOfSection) * nPerPaper);
        return std::pair{nFirst, std::min(nPages, nFirst + nPerPaper)};
    };
    if (d >= 0 && d < m_counts.nSheets) {
        const std::size_t nPerPaper =
            static_cast<std::size_t>(AtLeastOne(m_settings.m_nOutputColm)) * AtLeastOne(m_settings.m_nOutputRow);
        const auto [nFirst, nEnd] = range(nPerPaper, d);
        return {nFirst, nEnd, true, m_settings.m_bIsDetail != 0};
    }
    if (d >= m_counts.nSheets && d < m_counts.nSheets + m_counts.nSummary) {
        const auto [nFirst, nEnd] =
            range(static_cast<std::size_t>(SummaryLinesPerPaper(m_settings)), d - m_counts.nSheets);
        // Summary lines need the traces whatever the detail setting, while sheets need them only
        // with it.
        return {nFirst, nEnd, false, true};
    }
    return {};
}

void CPrintJob::PreparePapers(int nFirst, int nLast, CPaperTraces& traces)
{
    CZilvanCnt& cnt = *m_doc.m_pCnt;
    cnt.BeginCalculation();
    // Paper numbers outside the job are skipped, so a caller may ask for a range that runs past
    // the last paper.
    for (int n = std::max(nFirst, 1); n <= std::min(nLast, GetPaperCount()); ++n) {
        const CPaperPages pages = PagesOnPaper(n);
        for (std::size_t i = pages.nFirst; i < pages.nEnd; ++i) {
            CZilvan& page = *cnt.m_listPage.GetAtIndex(static_cast<std::ptrdiff_t>(i));
            if (pages.bSheets) page.FormatWallBarText();
            // A page may be on both a sheet paper and a summary paper of the range; the first
            // trace stored for it is kept.
            if (pages.bTraced) traces.m_traces.try_emplace(i, OutputTrace(page));
        }
    }
}

std::optional<CWallTrace> CPrintJob::OutputTrace(const CZilvan& page)
{
    // Every call reuses m_scratch, so two traces cannot be made at the same time. The trace comes
    // in the current unit system and is then converted to the output one.
    const std::optional<CWallTrace> trace = TraceOfStoredResults(*m_doc.m_pCnt, page, m_scratch);
    if (!trace) return std::nullopt;
    return TraceInOutputUnits(*trace, g_bSIUnit, m_settings.m_nOutputUnits);
}

void CPaperDrawer::PrintPaper(CCanvas& canvas, int nPaper, CSize area, const CPaperTraces& traces)
{
    const CPrintSettings& settings = m_job.m_settings;
    const CPaperCounts& counts = m_job.m_counts;
    // Returns before the canvas is touched, so a blank paper leaves its font and colour alone.
    if (m_job.m_doc.GetPageCount() == 0 || nPaper < 1 || nPaper > counts.Total()) return;
    canvas.SelectFont(MakeFontForDevice(m_job.m_lfPrint, canvas.GetLogPixelsY()));
    canvas.SetTextColor(kBlack);
    const CTextMetrics tm = canvas.GetTextMetrics();
    int w = tm.nAveCharWidth;
    int h = tm.LineHeight();
    const int xm = ToInt(MillimetresToPixels(canvas.GetLogPixelsX(), settings.m_nLeftWhite));
    const int ym = ToInt(MillimetresToPixels(canvas.GetLogPixelsY(), settings.m_nTopWhite));

    const int d = nPaper - 1;
    const int nSheetsEnd = counts.nPolicy + counts.nSheets;
    const int nSummaryEnd = nSheetsEnd + counts.nSummary;
    int nBottom = ym;
    if (d < counts.nPolicy) {
        nBottom = PrintLines(canvas, m_job.m_arrPolicyText, d, xm, ym, w, h);
    } else if (d < nSheetsEnd) {
        // The enlarged grid stays in w and h for the page number below, as CheckPaperFit assumes;
        // the header goes back to the plain metrics in tm.
        w = EnlargeGrid(w);
        h = EnlargeGrid(h);
        nBottom = PrintSheets(canvas, d - counts.nPolicy, xm, ym, w, h, traces);
    } else if (d < nSummaryEnd) {
        nBottom = PrintSummary(canvas, d - nSheetsEnd, xm, ym, w, h, traces);
    } else {
        nBottom = PrintLines(canvas, m_job.m_doc.m_arrMessageText, d - nSummaryEnd, xm, ym, w, h);
    }
    if (settings.m_bIsHeader) PrintHeader(canvas, area, xm, ym, tm.nAveCharWidth, tm.LineHeight());

    const std::string strNumber = m_job.PageNumberText(nPaper);
    if (!strNumber.empty()) {
        // A number that would overlap the contents moves half a line below them: with contents
        // from 100 to 3000 and h at 50, a y of 2980 becomes 3025. One that ends above the top
        // margin stays.
        CPoint pt = PageNumberPosition(settings, canvas.GetLogPixelsX(), canvas.GetLogPixelsY(), area,
                                       static_cast<std::int64_t>(cp932::ByteLength(strNumber)), w, h);
        // Never over what the paper holds: below it instead.
        if (pt.y < nBottom && pt.y + h > ym) pt.y = nBottom + h / 2;
        canvas.DrawText(pt.x, pt.y, strNumber);
    }
    canvas.SelectDefaultFont();
}

void CPaperDrawer::PrintHeader(CCanvas& canvas, CSize area, int x0, int y0, int w, int h) const
{
    const CZilvanDoc& doc = m_job.m_doc;
    const int y = y0 - h;
    if (y < 0) return;
    // The date is placed first and the name gets what is left. With an area 2000 wide, x0 at 100,
    // w at 10 and a date of 10 bytes, the date starts at 1800 and the name is cut to 1700 / 10 - 1
    // = 169 bytes.
    const std::int64_t nDateX = std::int64_t{area.cx} - x0 - std::int64_t(cp932::ByteLength(doc.m_strDate)) * w;
    DrawFixedPitchText(canvas, ToInt(std::max<std::int64_t>(nDateX, x0)), y, w, doc.m_strDate);
    // The name ends a character before the date.
    const std::int64_t nNameBytes = (nDateX - x0) / std::max(w, 1) - 1;
    if (nNameBytes > 0)
        DrawFixedPitchText(canvas, x0, y, w,
                           cp932::CutToBytes(doc.m_strBuilding, static_cast<std::size_t>(nNameBytes)));
}

template <class Lines>
int CPaperDrawer::PrintLines(CCanvas& canvas, const Lines& lines, int nPaperOfSection, int x0, int y0, int w,
                             int h) const
{
    const std::size_t nPerPaper = static_cast<std::size_t>(AtLeastOne(m_job.m_settings.m_nLineMax));
    const std::size_t nFirst = static_cast<std::size_t>(nPaperOfSection) * nPerPaper;
    // k ends as the number of lines drawn, so the bottom returned is that of the text and not of a
    // full paper.
    std::size_t k = 0;
    for (; k < nPerPaper && nFirst + k < lines.size(); ++k)
        DrawFixedPitchText(canvas, x0, ToInt(y0 + std::int64_t(k) * h), w, lines[nFirst + k]);
    return ToInt(y0 + std::int64_t(k) * h);
}

int CPaperDrawer::PrintSummary(CCanvas& canvas, int nPaperOfSection, int x0, int y0, int w, int h,
                               const CPaperTraces& traces) const
{
    const CZilvanCnt& cnt = *m_job.m_doc.m_pCnt;
    const std::size_t nPages = cnt.m_listPage.GetCount();
    const CSummaryTable table(nPages, m_job.m_settings.m_nOutputUnits);
    const std::size_t nPerPaper = static_cast<std::size_t>(SummaryLinesPerPaper(m_job.m_settings));
    const std::size_t nFirst = static_cast<std::size_t>(nPaperOfSection) * nPerPaper;
    // The header is repeated on each summary paper, and the wall lines start one line below it.
    DrawFixedPitchText(canvas, x0, y0, w, table.Header());
    int y = y0 + h;
    // Index nPages stands for the totals line, hence the <=. With 50 pages at 49 lines a paper,
    // the second paper holds page index 49 and then the totals.
    for (std::size_t i = nFirst; i < nFirst + nPerPaper && i <= nPages; ++i, y += h) {
        if (i == nPages) {
            DrawFixedPitchText(canvas, x0, y, w, CSummaryTable::TotalsLine(cnt.m_listPage));
        } else {
            const CZilvan& page = *cnt.m_listPage.GetAtIndex(static_cast<std::ptrdiff_t>(i));
            DrawFixedPitchText(canvas, x0, y, w, table.PageLine(i, page, traces.Get(i)));
        }
    }
    return y;
}

int CPaperDrawer::PrintSheets(CCanvas& canvas, int nPaperOfSection, int x0, int y0, int cw, int ch,
                              const CPaperTraces& traces)
{
    const CPrintSettings& settings = m_job.m_settings;
    const bool bDetail = settings.m_bIsDetail != 0;
    const int nColumns = AtLeastOne(settings.m_nOutputColm);
    const int nRows = AtLeastOne(settings.m_nOutputRow);
    const CZilvanCnt& cnt = *m_job.m_doc.m_pCnt;
    // Index of the first page on this paper: the third paper of 2 x 3 sheets starts at page 12.
    // GetAtIndex gives null past the last page, which ends both loops.
    std::ptrdiff_t nPage = std::ptrdiff_t{nPaperOfSection} * nColumns * nRows;
    int y = y0;
    int nBottom = y0;
    for (int nRow = 0; nRow < nRows && cnt.m_listPage.GetAtIndex(nPage); ++nRow) {
        // The next row starts below the tallest sheet of this one.
        int x = x0;
        for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
            const std::size_t nIndex = static_cast<std::size_t>(nPage);
            CZilvan* pPage = cnt.m_listPage.GetAtIndex(nPage++);
            if (!pPage) break;
            const ESheetLabels eLabels = nColumn > 0 ? kValuesOnly : kWithLabels;
            m_sheet.BuildSheet(pPage, cnt, eLabels, kOutputUnits, settings.m_nOutputUnits);
            const CPoint edge = DrawSheetAt(canvas, m_sheet.m_listCells, x, y, cw, ch, false);
            // The rows under the sheet start where it ended: from y = 100 to an edge of 400 with
            // ch at 20 is 15 rows, so they begin at row 15.
            m_detail.Build(*pPage, traces.Get(nIndex), settings.m_nOutputUnits, bDetail, eLabels, (edge.y - y) / ch);
            const CPoint under = DrawSheetAt(canvas, m_detail.m_listCells, x, y, cw, ch, false);
            // The next sheet goes against the right edge of this one, so a labelled sheet and one
            // with values only may differ in width.
            x = edge.x;
            nBottom = std::max({nBottom, edge.y, under.y});
        }
        y = nBottom + ch;
    }
    return nBottom;
}
