#pragma once
// Drawing the page sheet: the framed cells on a character grid, and on
// screen the calculation policy text to their right. The screen view and
// printing draw through the same functions onto a canvas.

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Canvas.h"
#include "core/sheet/Sheet.h"

struct CPrintFont;

// One line of text on a fixed grid: each character by itself, at x, then x
// moves on by w for a single-byte character and by 2 w for a double-byte
// one (by the length of its cp932 form), whatever the font's own widths.
void DrawFixedPitchText(CCanvas& canvas, int x, int y, int w, std::string_view text);

// The frame of a cell on a grid of cw by ch pixels whose origin is (x0, y0).
// Neighbouring cells overlap by one pixel, so they share their frame line.
CRect CellRect(const CSheetCell& cell, int x0, int y0, int cw, int ch);

// The cell under a point of a grid of cw by ch pixels whose origin is (0, 0):
// the first in list order whose frame holds it (left and top edges inside,
// right and bottom outside), so a shared frame line belongs to the earlier
// cell. nullptr when there is none.
CSheetCell* CellFromPoint(const CSheetCellList& cells, CPoint pt, int cw, int ch);
// The first cell of the id; nullptr when there is none (and for -1).
CSheetCell* CellFromId(const CSheetCellList& cells, int nId);
// The input cell above (nDirection -1) or below (+1) cell, as a spreadsheet's
// arrow keys go: in the nearest row that has input cells under cell's
// columns, the one that holds cell's first column, else the leftmost of
// them. nullptr when there is none.
CSheetCell* CellInColumn(const CSheetCellList& cells, const CSheetCell& cell, int nDirection);

// Draws the cells at (x0, y0) on a grid of cw by ch pixels, in the font in
// use; each text on one line in its cell, left or centred, at the bottom.
// bColoured gives the screen's colours (editable cells blue, "NG" red, the
// rest black); without it everything is black. Returns the right and bottom
// edges of the cells drawn (without the frame's last pixel); (0, 0) when
// there are none.
CPoint DrawSheetAt(CCanvas& canvas, const CSheetCellList& cells, int x0, int y0, int cw, int ch, bool bColoured);

// The screen: the cells on the grid of the canvas's default font (average
// character width by line height), then the policy lines in the print font
// made for the canvas (MakeFontForDevice), from one character width right of
// the cells (from x = w when there are none), one line of that font apart.
void DrawSheetView(CCanvas& canvas, const CSheetCellList& cells, const std::vector<std::string>& arrPolicyText,
                   const CPrintFont& deviceFont);

// The scrollable extent of the screen drawing: the cells and the policy
// lines plus two characters and two lines of the print font made for the
// canvas; 100 by 100 pixels when there are no cells. Leaves the canvas in
// its default font.
CSize CalcScrollSizes(CCanvas& canvas, const CSheetCellList& cells, const std::vector<std::string>& arrPolicyText,
                      const CPrintFont& deviceFont);
