// The display text of a sheet cell.

#include "core/sheet/SheetCell.h"

#include <cstdio>
#include <utility>

#include "core/model/Zilvan.h"
#include "core/platform/IsZero.h"

namespace {

// By EJudge.
const char* const kJudgeText[] = {"-", "OK", "NG"};

// The cell's printf format applied to one value.
template <class T>
std::string FormatValue(const std::string& strFormat, T value)
{
    // The first pass writes nothing and only returns the length, so no width or value can overrun
    // a fixed buffer.
    const int nLength = std::snprintf(nullptr, 0, strFormat.c_str(), value);
    if (nLength <= 0) return {};
    std::string strText(static_cast<std::size_t>(nLength), '\0');
    // The size given includes the terminating zero, which lands on the string's own terminator.
    std::snprintf(strText.data(), strText.size() + 1, strFormat.c_str(), value);
    return strText;
}

}  // namespace

// The alternatives of Value stand in the order of CellValue, so index 0 is a constant text,
// aligned left; a cell bound to a field is centred.
CSheetCell::CSheetCell(int nX, int nY, int nWidth, CellEdit nEdit, int nId, std::string strFormat, Value value)
    : m_nX(nX),
      m_nY(nY),
      m_nWidth(nWidth),
      m_nEdit(nEdit),
      m_nId(nId),
      m_nAlign(value.index() == static_cast<std::size_t>(CellValue::Text) ? 0 : 1),
      m_strFormat(std::move(strFormat)),
      m_value(value)
{
}

std::string CSheetCell::GetCellText(int* pnJudge) const
{
    int nJudge = 0;
    std::string strText = "-";
    // A Judge cell must be bound to an int; GetInt throws for any other kind.
    if (m_nEdit == CellEdit::Judge) {
        nJudge = *GetInt();
        // A value no calculation sets (a damaged file) keeps "-".
        if (nJudge >= kNotJudged && nJudge <= kJudgeNG) strText = kJudgeText[nJudge];
    } else {
        // Results of 0 show "-"; inputs show their 0.
        const bool bInput = m_nEdit == CellEdit::Edit;
        // A result of 0 leaves the "-" set above, while an edit box with 0.0 and "%7.1f" shows
        // 0.0.
        switch (GetValueKind()) {
        case CellValue::Text: strText = FormatValue(m_strFormat, GetText()); break;
        case CellValue::Int:
            if (bInput || *GetInt() != 0) strText = FormatValue(m_strFormat, *GetInt());
            break;
        case CellValue::Real:
            if (bInput || !IsZero(*GetReal())) strText = FormatValue(m_strFormat, *GetReal());
            break;
        case CellValue::String: strText = FormatValue(m_strFormat, GetString().c_str()); break;
        }
    }
    if (pnJudge) *pnJudge = nJudge;
    return strText;
}
