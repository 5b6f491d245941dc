#pragma once
// The values of a page's sheet as the columns of a table (the CSV of the
// results, and the import of inputs from it): each column's label with its
// unit in the input unit system, the page field it shows, whether it is an
// input, how its value is written and how a written value is read back.
// The table is the same for every page, so a writer walks it once per page
// and formats straight from the fields.
//
// Inputs are written in the shortest form that reads back exactly (a real)
// or as they are (an integer, a name, the written wall reinforcement);
// results as the sheet shows them, without its padding, and empty where the
// sheet shows "-".

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/platform/DataExchange.h"
#include "core/sheet/CellInput.h"
#include "core/sheet/SheetCell.h"

class CZilvan;

// The unit a column's label carries.
enum class EColumnUnit { none, mm, cm2, force };

struct CSheetColumn {
    const char* pszLabel;  // the sheet's label ("壁厚 t"), without its unit
    EColumnUnit eUnit;
    // The cell's editor: None or Judge for a result, the others for an input.
    CellEdit eEdit;
    // A result's format, as its cell has it without the width ("%.3f");
    // none: the force format of the unit system ("%.1f" SI, "%.2f" gravity).
    const char* pszResultFormat;
    // The field of the page, as a cell binds it.
    CSheetCell::Value (*field)(CZilvan& page);
    // Shown only under r = min(r1, r2, r3).
    bool bOnlyWithR3 = false;

    bool IsInput() const { return CSheetCell::IsEditable(eEdit); }
};

// Every column, in the order of the CSV of the results.
std::span<const CSheetColumn> SheetColumns();
// The place of the mark among them, the first.
constexpr std::size_t kMarkColumn = 0;

// The label with its unit in the unit system bSI: "壁厚 t(mm)", "Qs(kN)".
std::string ColumnHeader(const CSheetColumn& column, int bSI);

// What the values of a project are written in: its input unit system (the
// format of forces) and its reduction formula (r3 only under r = min(r1,
// r2, r3), whose sheet has it).
struct CColumnFormat {
    int bSI = 0;
    int nRateFormula = 0;
};

// How a force is written, as the sheet shows it.
inline const char* ForceFormat(int bSI) { return bSI ? "%.1f" : "%.2f"; }

// Appends the column's value of the page (see above).
void AppendColumnValue(std::string& out, const CSheetColumn& column, const CZilvan& page, const CColumnFormat& format);

// The value of an input column, of its field's kind: a real, an integer, a
// name or the written text, or the four fields of the wall reinforcement.
using CColumnValue = std::variant<int, double, std::string, CWallBarInput>;

// The value a text gives the input column of the page, under the rules of
// its cell (the number rule, the ranges, names with a file form, the list's
// 128 bytes; the wall reinforcement as "D10･D13@200(D)" with a pitch of 1 to
// 9999), or the refusal with its message. Unset (no value and no message)
// when the text is what the column writes for the page: the page holds it
// already, whatever its field holds (a value read from a file that no cell
// would take).
ddx::CRead<CColumnValue> ReadColumnValue(const CSheetColumn& column, const CZilvan& page, std::string_view text);

// Whether the page's field holds the value already.
bool ColumnHolds(const CSheetColumn& column, const CZilvan& page, const CColumnValue& value);

// The names a value of the column holds that a table should have: its
// concrete, bar material or bar shape names (the wall reinforcement's two
// bars, those not empty). What they should be found in is the column's edit
// kind (the wall reinforcement's are bar shapes).
std::vector<std::string_view> ColumnNames(const CSheetColumn& column, const CColumnValue& value);

// Puts value into the page's field and the field's value into value, so a
// second exchange gives the page back as it was. The written wall
// reinforcement follows its four fields.
void ExchangeColumnValue(const CSheetColumn& column, CZilvan& page, CColumnValue& value);
