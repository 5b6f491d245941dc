/*
 * Writes the fields of a page as table text and reads input text back, driven by one constant
 * table that gives each column its label, unit, editor and field. Inputs are written exactly;
 * results are rounded, and a zero is left empty. Reading compares the text with what the field
 * would be written as and parses it only when they differ, giving a value and leaving the page
 * alone. ExchangeColumnValue then swaps such a value in and hands back the old one. The wall
 * reinforcement has its own path: its column binds the display text, but its value is four fields.
 */
#include "core/sheet/SheetColumns.h"

#include <charconv>
#include <cstdio>

#include "core/model/Zilvan.h"
#include "core/platform/IsZero.h"

namespace {

using E = CellEdit;
using U = EColumnUnit;

// A lambda without captures converts to the plain function pointer the table stores. The address
// must convert to an alternative of CSheetCell::Value, so a member of an unrelated type does not
// compile.
#define ZILVAN_FIELD(member) [](CZilvan& p) -> CSheetCell::Value { return &p.member; }

// The order is that of the CSV, and the mark must stay first because kMarkColumn is 0. A result
// bound to an int needs a format of its own, since only reals fall back to the force format;
// inputs and judgements do not use one.
const CSheetColumn kColumns[] = {
    {"符号", U::none, E::Edit, nullptr, ZILVAN_FIELD(m_strMark)},
    {"ｺﾝｸﾘｰﾄ材質", U::none, E::Concrete, nullptr, ZILVAN_FIELD(m_strConcrete)},
    {"壁筋", U::none, E::BarMaterial, nullptr, ZILVAN_FIELD(m_strWallBarMaterial)},
    {"柱帯筋", U::none, E::BarMaterial, nullptr, ZILVAN_FIELD(m_strHoopMaterial)},
    {"壁厚 t", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dThickness)},
    {"L", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dLength)},
    {"H", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dHeight)},
    {"L'", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dClearLength)},
    {"H'", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dClearHeight)},
    {"lo (1)", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dOpeningWidth)},
    {"ho (1)", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dOpeningHeight)},
    {"r1", U::none, E::None, "%.4f", ZILVAN_FIELD(m_dR1)},
    {"r2", U::none, E::None, "%.4f", ZILVAN_FIELD(m_dR2)},
    {"r3", U::none, E::None, "%.4f", ZILVAN_FIELD(m_dR3), true},
    {"壁配筋", U::none, E::WallBar, nullptr, ZILVAN_FIELD(m_strWallBarText)},
    {"Ps(%)", U::none, E::None, "%.3f", ZILVAN_FIELD(m_dPs)},
    {"Qs", U::force, E::Edit, nullptr, ZILVAN_FIELD(m_dQs)},
    {"倍率 n", U::none, E::Edit, nullptr, ZILVAN_FIELD(m_dFactorN)},
    {"QD", U::force, E::None, nullptr, ZILVAN_FIELD(m_dQD)},
    {"Q1", U::force, E::None, nullptr, ZILVAN_FIELD(m_dQ1)},
    {"Q1 判定", U::none, E::Judge, nullptr, ZILVAN_FIELD(m_nJudge1)},
    {"柱1 B", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dColumnB[0])},
    {"柱2 B", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dColumnB[1])},
    {"柱1 D", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dColumnD[0])},
    {"柱2 D", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dColumnD[1])},
    {"柱1 dt", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dColumnDt[0])},
    {"柱2 dt", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dColumnDt[1])},
    {"柱1 帯筋 本数", U::none, E::Edit, nullptr, ZILVAN_FIELD(m_nHoopCount[0])},
    {"柱1 帯筋", U::none, E::BarShape, nullptr, ZILVAN_FIELD(m_strHoopBar[0])},
    {"柱2 帯筋 本数", U::none, E::Edit, nullptr, ZILVAN_FIELD(m_nHoopCount[1])},
    {"柱2 帯筋", U::none, E::BarShape, nullptr, ZILVAN_FIELD(m_strHoopBar[1])},
    {"柱1 帯筋 ﾋﾟｯﾁ", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_nHoopPitch[0])},
    {"柱2 帯筋 ﾋﾟｯﾁ", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_nHoopPitch[1])},
    {"柱1 Qc", U::force, E::None, nullptr, ZILVAN_FIELD(m_dQc[0])},
    {"柱2 Qc", U::force, E::None, nullptr, ZILVAN_FIELD(m_dQc[1])},
    {"Qw", U::force, E::None, nullptr, ZILVAN_FIELD(m_dQw)},
    {"Q2", U::force, E::None, nullptr, ZILVAN_FIELD(m_dQ2)},
    {"Q2 判定", U::none, E::Judge, nullptr, ZILVAN_FIELD(m_nJudge2)},
    {"lo (2)", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dOpeningWidth2)},
    {"ho (2)", U::mm, E::Edit, nullptr, ZILVAN_FIELD(m_dOpeningHeight2)},
    {"Tv", U::force, E::None, nullptr, ZILVAN_FIELD(m_dTv)},
    {"Tv at", U::cm2, E::None, "%.3f", ZILVAN_FIELD(m_dAtV)},
    {"Th", U::force, E::None, nullptr, ZILVAN_FIELD(m_dTh)},
    {"Th at", U::cm2, E::None, "%.3f", ZILVAN_FIELD(m_dAtH)},
    {"Td", U::force, E::None, nullptr, ZILVAN_FIELD(m_dTd)},
    {"Td at", U::cm2, E::None, "%.3f", ZILVAN_FIELD(m_dAtD)},
    {"縦筋 本数", U::none, E::None, "%d", ZILVAN_FIELD(m_nBarCountV)},
    {"縦筋", U::none, E::BarShape, nullptr, ZILVAN_FIELD(m_strVertBar)},
    {"横筋 本数", U::none, E::None, "%d", ZILVAN_FIELD(m_nBarCountH)},
    {"横筋", U::none, E::BarShape, nullptr, ZILVAN_FIELD(m_strHorzBar)},
    {"斜筋 本数", U::none, E::None, "%d", ZILVAN_FIELD(m_nBarCountD)},
    {"斜筋", U::none, E::BarShape, nullptr, ZILVAN_FIELD(m_strDiagBar)},
    {"at'", U::cm2, E::None, "%.3f", ZILVAN_FIELD(m_dAtDPrime)},
};

#undef ZILVAN_FIELD

// The field of a page only read; the table binds fields as cells do.
CSheetCell::Value FieldOf(const CSheetColumn& column, const CZilvan& page)
{
    // The cast only serves the shared signature of the table. Callers must not write through the
    // pointer; ExchangeColumnValue, which does, takes a page that is not const.
    return column.field(const_cast<CZilvan&>(page));
}

const char* const kJudgeText[] = {"", "OK", "NG"};  // by EJudge; "-" is empty

// snprintf returns the full length even when it cuts the text, so the length appended is held to
// the 63 characters that are in the buffer. 1e70 with "%.1f" would need 73 and is cut to 63.
template <class T>
void AppendPrinted(std::string& out, const char* pszFormat, T value)
{
    char sz[64];
    const int nLength = std::snprintf(sz, sizeof sz, pszFormat, value);
    if (nLength > 0) out.append(sz, static_cast<std::size_t>(nLength) < sizeof sz ? nLength : sizeof sz - 1);
}

// Takes no format, because an input does not depend on the decimals shown: a force is written as
// the field holds it, without conversion. ReadColumnValue relies on this to produce the same text
// for its comparison.
void AppendInput(std::string& out, const CSheetColumn& column, const CZilvan& page)
{
    // Comes before the visit, which would otherwise write the stored display text the column
    // binds.
    if (column.eEdit == E::WallBar) {
        page.AppendWallBarText(out);
        return;
    }
    std::visit(
        [&out](auto* p) {
            using T = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
            if constexpr (std::is_same_v<T, int>) {
                // A 32-bit int takes at most 11 characters with its sign, so to_chars cannot run
                // out of room. It writes no terminating zero; the end comes from ptr.
                char sz[16];
                out.append(sz, std::to_chars(sz, sz + sizeof sz, *p).ptr);
            } else if constexpr (std::is_same_v<T, double>) {
                ddx::AppendRealExactly(out, *p);
            } else if constexpr (std::is_same_v<T, char>) {
                out.append(p);
            } else {
                out.append(std::string_view(*p));
            }
        },
        FieldOf(column, page));
}

// The page's forces are not converted, so format.bSI must name the system they are held in. It
// only picks the decimals: 12.34 gives 12.3 in SI and 12.34 in gravity units.
void AppendResult(std::string& out, const CSheetColumn& column, const CZilvan& page, const CColumnFormat& format)
{
    // The column stays in the table and merely gets no text, so the columns are the same under
    // every formula.
    if (column.bOnlyWithR3 && format.nRateFormula != 0) return;
    const CSheetCell::Value value = FieldOf(column, page);
    if (column.eEdit == E::Judge) {
        const int nJudge = *std::get<int*>(value);
        // A value no calculation sets (a damaged file) shows "-".
        if (nJudge >= kNotJudged && nJudge <= kJudgeNG) out.append(kJudgeText[nJudge]);
        return;
    }
    if (int* const* ppn = std::get_if<int*>(&value)) {
        if (**ppn != 0) AppendPrinted(out, column.pszResultFormat, **ppn);
        return;
    }
    const double d = *std::get<double*>(value);
    // An empty text stands for the "-" of the sheet, so a result of zero is not written as 0.0.
    if (IsZero(d)) return;
    const char* pszFormat = column.pszResultFormat ? column.pszResultFormat : ForceFormat(format.bSI);
    AppendPrinted(out, pszFormat, d);
}

// Carries the message of a refused read of another type, such as a number or a name, over into the
// type of a column value.
ddx::CRead<CColumnValue> Refused(std::string strMessage)
{
    return ddx::CRead<CColumnValue>::Refused(std::move(strMessage));
}

// The four fields of the wall reinforcement from its written form: the
// first bar, "･" and the second, "@", the pitch, the arrangement's suffix.
ddx::CRead<CColumnValue> ReadWallBar(std::string_view text)
{
    static constexpr std::string_view kDot = kWallBarDot;
    const std::string strForm = "壁配筋は D10@200(D) や D10･D13@150(T) の形で入力してください。";
    CWallBarInput bars;
    // Stays -1 when no suffix matches, which refuses the text before the length of the suffix is
    // subtracted below.
    bars.m_nArrangement = -1;
    for (int n : {kSingleBars, kDoubleBars, kStaggeredBars})
        if (text.ends_with(ArrangementSuffix(n))) bars.m_nArrangement = n;
    // The last "@" counts, so an earlier one stays part of a bar name: "A@B@200(D)" has the sizes
    // "A@B" and the pitch 200.
    const std::size_t nAt = text.rfind('@');
    if (bars.m_nArrangement < 0 || nAt == std::string_view::npos) return Refused(strForm);
    // The 3 is the length of the suffix in bytes. "D10@200(D)" has 10 bytes and its "@" at 3,
    // which leaves 10 - 3 - 3 - 1 = 3 characters, "200".
    const ddx::CRead<long> pitch = ddx::ReadInt(text.substr(nAt + 1, text.size() - 3 - nAt - 1), 1, 9999);
    if (!pitch) return Refused(pitch.m_strMessage);
    bars.m_nWallBarPitch = static_cast<int>(*pitch.m_value);
    const std::string_view sizes = text.substr(0, nAt);
    const std::size_t nDot = sizes.find(kDot);
    // Without a dot, substr up to npos takes the whole text as the first bar and the second is
    // read from an empty text. "D10･D13" is split into D10 and D13; the dot is skipped by its
    // size, as it may take several bytes.
    for (auto [pName, name] :
         {std::pair{&bars.m_strWallBar1, sizes.substr(0, nDot)},
          std::pair{&bars.m_strWallBar2,
                    nDot == std::string_view::npos ? std::string_view() : sizes.substr(nDot + kDot.size())}}) {
        ddx::CRead<std::string> read = ddx::ReadText(name, ddx::kListMaxChars);
        if (!read) return Refused(read.m_strMessage);
        *pName = *read.m_value;
    }
    return {std::move(bars), {}};
}

}  // namespace

std::span<const CSheetColumn> SheetColumns() { return kColumns; }

// Only a force depends on bSI. A label without a unit is passed on as it is; "Ps(%)" already
// carries its sign.
std::string ColumnHeader(const CSheetColumn& column, int bSI)
{
    std::string header = column.pszLabel;
    switch (column.eUnit) {
    case U::mm: header += "(mm)"; break;
    case U::cm2: header += "(cm2)"; break;
    case U::force: header += bSI ? "(kN)" : "(t)"; break;
    case U::none: break;
    }
    return header;
}

void AppendColumnValue(std::string& out, const CSheetColumn& column, const CZilvan& page, const CColumnFormat& format)
{
    if (column.IsInput())
        AppendInput(out, column, page);
    else
        AppendResult(out, column, page, format);
}

// Meant for input columns. The page is used for the comparison and for the kind of its field, and
// is not changed.
ddx::CRead<CColumnValue> ReadColumnValue(const CSheetColumn& column, const CZilvan& page, std::string_view text)
{
    std::string written;
    AppendInput(written, column, page);
    // Must come before any parsing: a stored value outside the range of its cell would be refused,
    // although the text leaves it as it is.
    if (text == written) return {};
    if (column.eEdit == E::WallBar) return ReadWallBar(text);
    const CSheetCell::Value field = FieldOf(column, page);
    // Only the kind of the field is passed on, so the text is judged by the same rule as one typed
    // into the cell.
    ddx::CRead<CCellInput> read = ReadInputText(column.eEdit, CSheetCell::KindOf(field), text);
    if (!read) return Refused(std::move(read.m_strMessage));
    // Moves the int, real or string into the wider variant, which can also hold the wall
    // reinforcement. The empty message marks success.
    return {std::visit([](auto&& v) { return CColumnValue(std::move(v)); }, std::move(*read.m_value)), {}};
}

bool ColumnHolds(const CSheetColumn& column, const CZilvan& page, const CColumnValue& value)
{
    // Compares the four fields, not the display text the column is bound to.
    if (const auto* pBars = std::get_if<CWallBarInput>(&value)) return *pBars == WallBarOf(page);
    return std::visit(
        [&value](auto* p) {
            using T = std::remove_cv_t<std::remove_pointer_t<decltype(p)>>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
                const T* pValue = std::get_if<T>(&value);
                // Exact comparison without a tolerance: a real that differs in its last bit counts
                // as a change. A value of another kind is never held.
                return pValue && *pValue == *p;
            } else if constexpr (std::is_same_v<T, char>) {
                // A constant text cannot be changed through a column, so it counts as held.
                return true;
            } else {
                const std::string* pValue = std::get_if<std::string>(&value);
                return pValue && *pValue == std::string_view(*p);
            }
        },
        FieldOf(column, page));
}

// The views point into value, which must outlive them and stay unchanged while they are used.
std::vector<std::string_view> ColumnNames(const CSheetColumn& column, const CColumnValue& value)
{
    std::vector<std::string_view> names;
    if (const auto* pBars = std::get_if<CWallBarInput>(&value)) {
        for (const CSharedString* pName : {&pBars->m_strWallBar1, &pBars->m_strWallBar2})
            if (!pName->empty()) names.push_back(pName->str());
    } else if (column.eEdit == E::Concrete || column.eEdit == E::BarMaterial || column.eEdit == E::BarShape) {
        // An empty name is passed on here, unlike an empty wall bar above. The value must be a
        // string, or std::get throws.
        names.push_back(std::get<std::string>(value));
    }
    return names;
}

void ExchangeColumnValue(const CSheetColumn& column, CZilvan& page, CColumnValue& value)
{
    if (auto* pBars = std::get_if<CWallBarInput>(&value)) {
        // The old fields are read before SetWallBar overwrites them. Setting through it, and not
        // through the bound text, keeps fields and text in step.
        CWallBarInput old = WallBarOf(page);
        SetWallBar(page, *pBars);
        *pBars = std::move(old);
        return;
    }
    // The value must be of the field's kind, as ReadColumnValue gives it; std::get throws
    // otherwise, before the page is changed.
    std::visit(
        [&value](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, double>) {
                std::swap(*p, std::get<T>(value));
            } else if constexpr (std::is_same_v<T, std::string>) {
                p->swap(std::get<std::string>(value));
            } else if constexpr (std::is_same_v<T, CSharedString>) {
                std::string& s = std::get<std::string>(value);
                // A shared text is not swapped directly with a std::string, so the old text is
                // copied out before the assignment replaces it.
                std::string old = p->str();
                *p = s;
                s = std::move(old);
            }
        },
        column.field(page));
}
