#pragma once
// What the editor of an input cell shows and how its text is read back:
// an integer (0 to 65535, the range of the file's 16-bit words), a real
// (-99999 to 99999) or a text, and the names a list offers. A text left as
// the editor showed it gives the cell's own value exactly, so leaving a cell
// without typing never rounds what it holds.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/platform/DataExchange.h"
#include "core/sheet/SheetCell.h"

class CZilvan;
class CZilvanCnt;

// A value for a cell, of its value kind: Int, Real or String.
using CCellInput = std::variant<int, double, std::string>;

// The four fields of the wall reinforcement, as its dialog hands them over.
struct CWallBarInput {
    CSharedString m_strWallBar1;
    CSharedString m_strWallBar2;
    int m_nArrangement = 0;
    int m_nWallBarPitch = 0;

    bool operator==(const CWallBarInput&) const = default;
};

// The wall reinforcement of a page.
CWallBarInput WallBarOf(const CZilvan& page);
// Sets it, and the text the sheet shows for it.
void SetWallBar(CZilvan& page, const CWallBarInput& bars);

// The text the editor of the cell opens with: a real with up to 15
// significant digits, an integer, or the text itself.
std::string CellEditText(const CSheetCell& cell);

// The value of the text typed into the cell's editor by the rule of its
// value kind, or the refusal with its message. A list's choice is a text of
// at most 128 bytes.
ddx::CRead<CCellInput> ReadCellInput(const CSheetCell& cell, std::string_view text);
// The same rule for a cell of that editor and value kind, for a text that
// is not what the cell shows now.
ddx::CRead<CCellInput> ReadInputText(CellEdit eEdit, CellValue eKind, std::string_view text);

// The change of the cell's value as the undo and redo prompts name it:
// "壁厚の変更".
std::string CellChangeName(const CSheetCell& cell);

// Whether the cell holds the value already.
bool CellHolds(const CSheetCell& cell, const CCellInput& value);
// Writes the value into the field the cell points at (a label: nothing).
void WriteCell(const CSheetCell& cell, const CCellInput& value);

// The names a list cell offers, in table order, then the project's carried
// records (none for other cells).
std::vector<std::string> CellChoices(const CSheetCell& cell, const CZilvanCnt& cnt);
// The entry a list shows for the name: the one equal to it, else the first
// that begins with it; -1 when none does or the name is empty.
int FindChoice(const std::vector<std::string>& names, std::string_view name);
