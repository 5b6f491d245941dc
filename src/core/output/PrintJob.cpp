#include "core/output/PrintJob.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/document/ZilvanDoc.h"
#include "core/platform/Cp932.h"
#include "core/print/PageFormat.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintSettings.h"
#include "core/sheet/SheetDrawing.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kSheetGridScale = 1.1;

// A position for the canvas, whatever the settings made of it.
int ToInt(std::int64_t n) { return static_cast<int>(std::clamp<std::int64_t>(n, INT_MIN, INT_MAX)); }

int AtLeastOne(int n) { return std::max(n, 1); }

int PapersFor(std::size_t nItems, std::size_t nPerPaper)
{
    return ToInt(static_cast<std::int64_t>((nItems + nPerPaper - 1) / nPerPaper));
}

}  // namespace

CPaperCounts CountPapers(const CPrintSettings& settings, std::size_t nPolicyLines, std::size_t nPages,
                         std::size_t nMessageLines)
{
    const std::size_t nLines = static_cast<std::size_t>(AtLeastOne(settings.m_nLineMax));
    const std::size_t nSheets =
        static_cast<std::size_t>(AtLeastOne(settings.m_nOutputColm)) * AtLeastOne(settings.m_nOutputRow);
    CPaperCounts counts;
    if (settings.m_bIsDescript) counts.nPolicy = PapersFor(nPolicyLines, nLines);
    counts.nSheets = PapersFor(nPages, nSheets);
    if (settings.m_bIsWarning) counts.nMessages = PapersFor(nMessageLines, nLines);
    return counts;
}

std::int64_t MillimetresToPixels(int nLogPixels, int nMillimetres)
{
    return static_cast<std::int64_t>(std::trunc(double(nLogPixels) * nMillimetres / kMillimetresPerInch + 0.5));
}

int EnlargeGrid(int n) { return static_cast<int>(std::trunc(n * kSheetGridScale + 0.5)); }

CPoint PageNumberPosition(const CPrintSettings& settings, int nLogPixelsX, int nLogPixelsY, CSize area,
                          std::int64_t nTextBytes, int w, int h)
{
    const std::int64_t nWidth = nTextBytes * w;
    const std::int64_t nOffsetX = MillimetresToPixels(nLogPixelsX, settings.m_nPagePosX);
    const std::int64_t nOffsetY = MillimetresToPixels(nLogPixelsY, settings.m_nPagePosY);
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

CPrintJob::CPrintJob(CZilvanDoc& doc, const CPrintSettings& settings, const CPrintFont& font)
    : m_doc(doc), m_settings(settings), m_lfPrint(font)
{
    m_doc.BeginPrinting();
    if (m_settings.m_bIsDescript) m_arrPolicyText = m_doc.MakePolicyText(m_settings.m_nOutputUnits);
    if (m_settings.m_bIsWarning) m_doc.UpdateMessageText();
    m_counts = CountPapers(m_settings, m_arrPolicyText.size(), static_cast<std::size_t>(m_doc.GetPageCount()),
                           m_doc.m_arrMessageText.size());
}

CPrintJob::CPrintJob(CZilvanDoc& doc) : CPrintJob(doc, doc.m_printSettings, doc.m_lfPrint) {}

CPrintJob::~CPrintJob() { m_doc.EndPrinting(); }

std::string CPrintJob::PageNumberText(int nPaper) const
{
    const std::int64_t nNumber = std::int64_t{m_settings.m_nPageNo} + nPaper - 1;
    if (!m_settings.m_bIsPageNo || nNumber <= 0) return {};
    return FormatPageNumber(m_settings.m_strPageFormat, nNumber);
}

void CPrintJob::PrintPaper(CCanvas& canvas, int nPaper, CSize area)
{
    if (m_doc.GetPageCount() == 0 || nPaper < 1 || nPaper > GetPaperCount()) return;
    canvas.SelectFont(MakeFontForDevice(m_lfPrint, canvas.GetLogPixelsY()));
    canvas.SetTextColor(kBlack);
    const CTextMetrics tm = canvas.GetTextMetrics();
    int w = tm.nAveCharWidth;
    int h = tm.LineHeight();
    const int xm = ToInt(MillimetresToPixels(canvas.GetLogPixelsX(), m_settings.m_nLeftWhite));
    const int ym = ToInt(MillimetresToPixels(canvas.GetLogPixelsY(), m_settings.m_nTopWhite));

    const int d = nPaper - 1;
    const int nSheetsEnd = m_counts.nPolicy + m_counts.nSheets;
    if (d < m_counts.nPolicy) {
        PrintLines(canvas, m_arrPolicyText, d, xm, ym, w, h);
    } else if (d < nSheetsEnd) {
        w = EnlargeGrid(w);
        h = EnlargeGrid(h);
        PrintSheets(canvas, d - m_counts.nPolicy, xm, ym, w, h);
    } else {
        PrintLines(canvas, m_doc.m_arrMessageText, d - nSheetsEnd, xm, ym, w, h);
    }

    const std::string strNumber = PageNumberText(nPaper);
    if (!strNumber.empty()) {
        const CPoint pt = PageNumberPosition(m_settings, canvas.GetLogPixelsX(), canvas.GetLogPixelsY(), area,
                                             static_cast<std::int64_t>(cp932::ByteLength(strNumber)), w, h);
        canvas.DrawText(pt.x, pt.y, strNumber);
    }
    canvas.SelectDefaultFont();
}

template <class Lines>
void CPrintJob::PrintLines(CCanvas& canvas, const Lines& lines, int nPaperOfSection, int x0, int y0, int w, int h) const
{
    const std::size_t nPerPaper = static_cast<std::size_t>(AtLeastOne(m_settings.m_nLineMax));
    const std::size_t nFirst = static_cast<std::size_t>(nPaperOfSection) * nPerPaper;
    for (std::size_t k = 0; k < nPerPaper && nFirst + k < lines.size(); ++k)
        DrawFixedPitchText(canvas, x0, ToInt(y0 + std::int64_t(k) * h), w, lines[nFirst + k]);
}

void CPrintJob::PrintSheets(CCanvas& canvas, int nPaperOfSection, int x0, int y0, int cw, int ch)
{
    const int nColumns = AtLeastOne(m_settings.m_nOutputColm);
    const int nRows = AtLeastOne(m_settings.m_nOutputRow);
    CZilvanCnt& cnt = *m_doc.m_pCnt;
    std::ptrdiff_t nPage = std::ptrdiff_t{nPaperOfSection} * nColumns * nRows;
    int y = y0;
    for (int nRow = 0; nRow < nRows && cnt.m_listPage.GetAtIndex(nPage); ++nRow) {
        int x = x0;
        int nBottom = y;
        for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
            CZilvan* pPage = cnt.m_listPage.GetAtIndex(nPage++);
            if (!pPage) break;
            m_sheet.BuildSheet(pPage, cnt, nColumn > 0 ? kValuesOnly : kWithLabels, kOutputUnits,
                               m_settings.m_nOutputUnits);
            const CPoint edge = DrawSheetAt(canvas, m_sheet.m_listCells, x, y, cw, ch, false);
            x = edge.x;
            nBottom = edge.y;
        }
        y = nBottom + ch;
    }
}
