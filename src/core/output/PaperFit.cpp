/*
 * Works out the extent of a job's papers from font metrics and settings, without drawing, and
 * gathers a sentence for each part that overflows. It takes its margins, enlarged grid and page
 * number place from the same helpers as the drawing in PrintJob.cpp, so a change to the layout
 * there has to be matched here. Positions are summed in 64 bits, so large settings overflow the
 * paper and not the arithmetic.
 */
#include "core/output/PaperFit.h"

#include <algorithm>

#include "core/model/ZilvanCnt.h"
#include "core/output/DetailRows.h"
#include "core/output/PrintJob.h"
#include "core/output/SummaryTable.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintSettings.h"
#include "core/sheet/Sheet.h"
#include "core/sheet/SheetDrawing.h"

namespace {

// Columns and rows of the sheet of a page, with or without its labels.
CSize SheetGrid(const CZilvanCnt& cnt, ESheetLabels eLabels)
{
    // A blank page is enough, since just the extent of the cells is wanted: a cell at column 3
    // that is 4 wide gives at least 7 columns.
    CZilvan page;
    CSheet sheet;
    sheet.BuildSheet(&page, cnt, eLabels, kInputUnits, 0);
    CSize grid;
    for (const CSheetCell& cell : sheet.m_listCells) {
        grid.cx = std::max(grid.cx, cell.m_nX + cell.m_nWidth);
        grid.cy = std::max(grid.cy, cell.m_nY + 1);
    }
    return grid;
}

}  // namespace

CPaperFit CheckPaperFit(const CPrintSettings& settings, const CPrintFont& font, const CZilvanCnt& cnt, CCanvas& canvas,
                        CSize area)
{
    canvas.SelectFont(MakeFontForDevice(font, canvas.GetLogPixelsY()));
    const CTextMetrics tm = canvas.GetTextMetrics();
    canvas.SelectDefaultFont();
    const std::int64_t w = tm.nAveCharWidth;
    const std::int64_t h = tm.LineHeight();
    const std::int64_t w2 = EnlargeGrid(tm.nAveCharWidth);
    const std::int64_t h2 = EnlargeGrid(tm.LineHeight());
    const std::int64_t xm = MillimetresToPixels(canvas.GetLogPixelsX(), settings.m_nLeftWhite);
    const std::int64_t ym = MillimetresToPixels(canvas.GetLogPixelsY(), settings.m_nTopWhite);

    // When not even one character fits, the result carries no overflow sentences, and the left
    // margin is named as the cause if both directions fail.
    CPaperFit fit;
    const bool bAcross = xm + w > area.cx;
    if (bAcross || ym + h > area.cy) {
        fit.m_bNothingFits = true;
        fit.m_bAcross = bAcross;
        return fit;
    }

    // The sheets: the first of a row with its labels, the others without;
    // rows one line apart; each sheet with the rows under it and a note.
    const CSize labelled = SheetGrid(cnt, kWithLabels);
    const std::int64_t nColumns = std::max(settings.m_nOutputColm, 1);
    const std::int64_t nRows = std::max(settings.m_nOutputRow, 1);
    const std::int64_t nSheetRows =
        labelled.cy + (settings.m_bIsDetail ? CDetailRows::kRows : 0) + CDetailRows::kNoteRows;
    // Only the first sheet of a row has labels: 3 columns take one labelled width and two of
    // values only.
    const std::int64_t nRight = xm + (labelled.cx + (nColumns - 1) * SheetGrid(cnt, kValuesOnly).cx) * w2;
    // One blank line separates rows of sheets, as in PrintSheets: 2 rows of 40 lines take 81. The
    // note row is counted whether or not a page has one.
    const std::int64_t nBottom = ym + nRows * nSheetRows * h2 + (nRows - 1) * h2;
    bool bSheetsFit = nRight < area.cx && nBottom < area.cy;
    if (settings.m_bIsPageNo) {
        // Only y is used, so the text length is given as 0. The number must lie wholly above the
        // sheets or below their last line.
        const std::int64_t y = PageNumberPosition(settings, canvas.GetLogPixelsX(), canvas.GetLogPixelsY(), area, 0,
                                                  static_cast<int>(w2), static_cast<int>(h2))
                                   .y;
        bSheetsFit = bSheetsFit && (y + h2 <= ym || y > nBottom);
    }
    if (!bSheetsFit) fit.m_arrOverflows.emplace_back(kSheetsOverflow);
    if (settings.m_bIsHeader && ym - h < 0) fit.m_arrOverflows.emplace_back(kHeaderOverflow);
    if (settings.m_bIsSummary &&
        xm + static_cast<std::int64_t>(CSummaryTable(cnt.m_listPage.GetCount(), settings.m_nOutputUnits).LineBytes()) *
                    w >
            area.cx)
        fit.m_arrOverflows.emplace_back(kSummaryOverflow);
    return fit;
}

std::string OverflowQuestion(const CPaperFit& fit)
{
    std::string text;
    for (const std::string& overflow : fit.m_arrOverflows) text += overflow;
    return text + "このまま設定しますか？";
}
