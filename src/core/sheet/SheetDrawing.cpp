// Drawing the page sheet onto a canvas.

#include "core/sheet/SheetDrawing.h"

#include <algorithm>

#include "core/model/Zilvan.h"
#include "core/platform/Cp932.h"

namespace {

// The first character of a non-empty text and the length of its cp932 form
// (1 or 2). A byte that starts no UTF-8 character counts as one character.
std::string_view FirstCharacter(std::string_view text, int& nBytes)
{
    nBytes = 1;
    // A first character that does not fit in one byte leaves this cut empty, so it is cut again at
    // two bytes and takes two columns.
    std::string ch = cp932::CutToBytes(text, 1);
    if (ch.empty()) {
        nBytes = 2;
        ch = cp932::CutToBytes(text, 2);
    }
    // At least one byte is taken, because the loop in DrawFixedPitchText removes what is returned
    // here and would never end on an empty view.
    return text.substr(0, std::max<std::size_t>(ch.size(), 1));
}

CColor CellTextColor(const CSheetCell& cell, int nJudge)
{
    if (cell.m_nEdit == CellEdit::Judge) return nJudge == kNotJudged || nJudge == kJudgeOK ? kBlack : kRed;
    return cell.m_nEdit == CellEdit::None ? kBlack : kBlue;
}

}  // namespace

void DrawFixedPitchText(CCanvas& canvas, int x, int y, int w, std::string_view text)
{
    // True means the canvas has placed the whole line itself; the loop below places it character
    // by character otherwise.
    if (canvas.DrawTextOnGrid(x, y, w, text)) return;
    while (!text.empty()) {
        int nBytes = 1;
        const std::string_view ch = FirstCharacter(text, nBytes);
        canvas.DrawText(x, y, ch);
        // With w = 8, a double-byte character at x = 0 puts the next one at 16, a single-byte one
        // at 8.
        x += nBytes * w;
        text.remove_prefix(ch.size());
    }
}

CRect CellRect(const CSheetCell& cell, int x0, int y0, int cw, int ch)
{
    // The + 1 makes the shared line: with cw = 8 and x0 = 0, a cell at column 2 of width 3 spans
    // 16 to 41, and its neighbour at column 5 starts at 40.
    return CRect{x0 + cell.m_nX * cw, y0 + cell.m_nY * ch, x0 + (cell.m_nX + cell.m_nWidth) * cw + 1,
                 y0 + (cell.m_nY + 1) * ch + 1};
}

CSheetCell* CellFromPoint(const CSheetCellList& cells, CPoint pt, int cw, int ch)
{
    for (CSheetCell& cell : cells) {
        const CRect rc = CellRect(cell, 0, 0, cw, ch);
        if (pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom) return &cell;
    }
    return nullptr;
}

CSheetCell* CellFromId(const CSheetCellList& cells, int nId)
{
    if (nId < 0) return nullptr;  // the labels and results
    for (CSheetCell& cell : cells)
        if (cell.m_nId == nId) return &cell;
    return nullptr;
}

CSheetCell* CellInColumn(const CSheetCellList& cells, const CSheetCell& cell, int nDirection)
{
    // Distance in the direction asked, positive only for rows on that side: from row 5 with -1,
    // row 3 gives 2 and row 7 gives -2. The cell's own row gives 0, which keeps the cell itself
    // out.
    auto rows = [&](const CSheetCell& other) { return (other.m_nY - cell.m_nY) * nDirection; };
    auto holdsFirstColumn = [&](const CSheetCell& other) {
        return other.m_nX <= cell.m_nX && cell.m_nX < other.m_nX + other.m_nWidth;
    };
    // Strict order, so of two equal candidates the earlier in the list stays.
    auto better = [&](const CSheetCell& a, const CSheetCell& b) {
        if (rows(a) != rows(b)) return rows(a) < rows(b);
        if (holdsFirstColumn(a) != holdsFirstColumn(b)) return holdsFirstColumn(a);
        return a.m_nX < b.m_nX;
    };
    CSheetCell* pFound = nullptr;
    for (CSheetCell& other : cells) {
        // Columns are half-open: a cell at column 4 of width 3 does not overlap one that starts at
        // column 7.
        const bool bOverlaps = other.m_nX < cell.m_nX + cell.m_nWidth && cell.m_nX < other.m_nX + other.m_nWidth;
        if (rows(other) > 0 && bOverlaps && other.IsEditable() && (!pFound || better(other, *pFound))) pFound = &other;
    }
    return pFound;
}

CPoint DrawSheetAt(CCanvas& canvas, const CSheetCellList& cells, int x0, int y0, int cw, int ch, bool bColoured)
{
    if (!bColoured) canvas.SetTextColor(kBlack);
    CPoint edge;
    for (const CSheetCell& cell : cells) {
        int nJudge = 0;
        // The judgement comes back with the text, so this call has to precede the choice of
        // colour.
        const std::string strText = cell.GetCellText(&nJudge);
        const CRect rect = CellRect(cell, x0, y0, cw, ch);
        canvas.FrameRect(rect);
        if (bColoured) canvas.SetTextColor(CellTextColor(cell, nJudge));
        canvas.DrawTextInRect(rect, strText, cell.m_nAlign == 0 ? TextAlign::Left : TextAlign::Centre);
        edge.x = std::max(edge.x, rect.right - 1);
        edge.y = std::max(edge.y, rect.bottom - 1);
    }
    return edge;
}

void DrawSheetView(CCanvas& canvas, const CSheetCellList& cells, const std::vector<std::string>& arrPolicyText,
                   const CPrintFont& deviceFont)
{
    canvas.SelectDefaultFont();
    const CTextMetrics tm = canvas.GetTextMetrics();
    const CPoint edge = DrawSheetAt(canvas, cells, 0, 0, tm.nAveCharWidth, tm.LineHeight(), true);

    // The gap is one character of the screen font, whose metrics also made the grid.
    const int x0 = edge.x + tm.nAveCharWidth;
    canvas.SelectFont(deviceFont);
    const CTextMetrics tmPrint = canvas.GetTextMetrics();
    // The text colour is still that of the last cell drawn, which may be blue or red.
    canvas.SetTextColor(kBlack);
    for (std::size_t i = 0; i < arrPolicyText.size(); ++i)
        DrawFixedPitchText(canvas, x0, static_cast<int>(i) * tmPrint.LineHeight(), tmPrint.nAveCharWidth,
                           arrPolicyText[i]);
    canvas.SelectDefaultFont();
}

CSize CalcScrollSizes(CCanvas& canvas, const CSheetCellList& cells, const std::vector<std::string>& arrPolicyText,
                      const CPrintFont& deviceFont)
{
    if (cells.IsEmpty()) return CSize{100, 100};
    canvas.SelectDefaultFont();
    const CTextMetrics tm = canvas.GetTextMetrics();
    int nRight = 0;
    int nBottom = 0;
    for (const CSheetCell& cell : cells) {
        // The same grid as in DrawSheetView, so that the extent matches the cells on screen.
        const CRect rect = CellRect(cell, 0, 0, tm.nAveCharWidth, tm.LineHeight());
        nRight = std::max(nRight, rect.right);
        nBottom = std::max(nBottom, rect.bottom);
    }

    canvas.SelectFont(deviceFont);
    const CTextMetrics tmPrint = canvas.GetTextMetrics();
    canvas.SelectDefaultFont();
    const int w = tmPrint.nAveCharWidth;
    const int h = tmPrint.LineHeight();
    const int x1 = nRight + w;
    for (std::size_t i = 0; i < arrPolicyText.size(); ++i) {
        // The cp932 length is the number of columns DrawFixedPitchText moves on by: three
        // double-byte and two single-byte characters make 8 columns, 56 pixels at w = 7. x1 stays
        // fixed, so a long line does not push the next one right.
        nRight = std::max(nRight, x1 + static_cast<int>(cp932::ByteLength(arrPolicyText[i])) * w);
        nBottom = std::max(nBottom, static_cast<int>(i + 1) * h);
    }
    return CSize{nRight + 2 * w, nBottom + 2 * h};
}
