/*
 * Carries values between a sheet cell and its edit text. CellEditText gives the text to edit,
 * ReadCellInput turns the edited text into a value or a refusal message, CellHolds tells whether
 * the cell already has that value, and WriteCell stores it. These four choose by GetValueKind, and
 * CCellInput must hold the matching alternative: int for Int, double for Real, a string for
 * String. CellChoices and FindChoice serve cells filled from a list of names.
 */
#include "core/sheet/CellInput.h"

#include "core/model/ZilvanCnt.h"

namespace {

// The table's names, then those of the project's carried records that serve now.
template <class T>
std::vector<std::string> NamesOf(const CObjList<T>& table, const CCarriedMaterials& carried)
{
    std::vector<std::string> names;
    names.reserve(table.GetCount());
    for (const T& record : table) names.push_back(record.m_strName);
    // Carried names follow the table's own, so an index below the table's count still means a
    // table record; a name in both lists appears twice.
    if (const CObjList<T>* pCarried = carried.Serving<T>())
        for (const T& record : *pCarried) names.push_back(record.m_strName);
    return names;
}

}  // namespace

CWallBarInput WallBarOf(const CZilvan& page)
{
    return {page.m_strWallBar1, page.m_strWallBar2, page.m_nArrangement, page.m_nWallBarPitch};
}

void SetWallBar(CZilvan& page, const CWallBarInput& bars)
{
    page.m_strWallBar1 = bars.m_strWallBar1;
    page.m_strWallBar2 = bars.m_strWallBar2;
    page.m_nArrangement = bars.m_nArrangement;
    page.m_nWallBarPitch = bars.m_nWallBarPitch;
    // Comes last, so that it runs on the four new values.
    page.FormatWallBarText();
}

std::string CellEditText(const CSheetCell& cell)
{
    switch (cell.GetValueKind()) {
    case CellValue::Int: return ddx::FormatInt(*cell.GetInt());
    case CellValue::Real: return ddx::FormatReal(*cell.GetReal());
    case CellValue::String: return cell.GetString();
    case CellValue::Text: break;
    }
    return cell.GetText();
}

ddx::CRead<CCellInput> ReadCellInput(const CSheetCell& cell, std::string_view text)
{
    // Untouched text gives back the stored value instead of being read again: a real with more
    // digits than its text shows keeps them, and no range or length check can refuse what the cell
    // already holds.
    if (text == CellEditText(cell)) {
        switch (cell.GetValueKind()) {
        case CellValue::Int: return {*cell.GetInt(), {}};
        case CellValue::Real: return {*cell.GetReal(), {}};
        default: return {std::string(text), {}};
        }
    }
    return ReadInputText(cell.m_nEdit, cell.GetValueKind(), text);
}

ddx::CRead<CCellInput> ReadInputText(CellEdit eEdit, CellValue eKind, std::string_view text)
{
    auto refused = [](std::string strMessage) { return ddx::CRead<CCellInput>::Refused(std::move(strMessage)); };
    switch (eKind) {
    case CellValue::Int: {
        const ddx::CRead<long> read = ddx::ReadInt(text, ddx::kWordMin, ddx::kWordMax);
        if (!read) return refused(read.m_strMessage);
        // Narrowed to int because CellHolds and WriteCell look for that alternative, not long.
        return {static_cast<int>(*read.m_value), {}};
    }
    case CellValue::Real: {
        const ddx::CRead<double> read = ddx::ReadReal(text, ddx::kRealMin, ddx::kRealMax);
        if (!read) return refused(read.m_strMessage);
        return {*read.m_value, {}};
    }
    default: {
        const bool bList = eEdit != CellEdit::Edit;
        ddx::CRead<std::string> read = bList ? ddx::ReadText(text, ddx::kListMaxChars) : ddx::ReadFileText(text);
        if (!read) return refused(read.m_strMessage);
        return {std::move(*read.m_value), {}};
    }
    }
}

std::string CellChangeName(const CSheetCell& cell)
{
    return std::string(cell.m_pszName ? cell.m_pszName : "入力") + "の変更";
}

bool CellHolds(const CSheetCell& cell, const CCellInput& value)
{
    switch (cell.GetValueKind()) {
    case CellValue::Int: return std::holds_alternative<int>(value) && *cell.GetInt() == std::get<int>(value);
    case CellValue::Real: return std::holds_alternative<double>(value) && *cell.GetReal() == std::get<double>(value);
    case CellValue::String:
        return std::holds_alternative<std::string>(value) && cell.GetString() == std::get<std::string>(value);
    case CellValue::Text: break;
    }
    // WriteCell stores nothing in a Text cell, so any value counts as already held.
    return true;
}

// The value must be of the cell's kind, as ReadCellInput returns it: std::get throws
// std::bad_variant_access for another alternative.
void WriteCell(const CSheetCell& cell, const CCellInput& value)
{
    switch (cell.GetValueKind()) {
    case CellValue::Int: *cell.GetInt() = std::get<int>(value); break;
    case CellValue::Real: *cell.GetReal() = std::get<double>(value); break;
    case CellValue::String: cell.SetString(std::get<std::string>(value)); break;
    case CellValue::Text: break;
    }
}

std::vector<std::string> CellChoices(const CSheetCell& cell, const CZilvanCnt& cnt)
{
    switch (cell.m_nEdit) {
    case CellEdit::Concrete: return NamesOf(cnt.m_listConcrete, cnt.m_carried);
    case CellEdit::BarMaterial: return NamesOf(cnt.m_listBarRaw, cnt.m_carried);
    case CellEdit::BarShape: return NamesOf(cnt.m_listBar, cnt.m_carried);
    default: return {};
    }
}

int FindChoice(const std::vector<std::string>& names, std::string_view name)
{
    // An empty name begins every string and would otherwise pick the first choice.
    if (name.empty()) return -1;
    int nPrefix = -1;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
        // The first prefix match is noted but the search goes on, as a later exact match wins: in
        // {"D10A", "D10"}, "D10" gives 1 and "D1" gives 0.
        if (nPrefix < 0 && std::string_view(names[i]).starts_with(name)) nPrefix = static_cast<int>(i);
    }
    return nPrefix;
}
