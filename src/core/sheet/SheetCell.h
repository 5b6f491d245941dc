#pragma once
// One cell of a page sheet: a framed box on the character grid that shows a
// label, or a field of the page it points at.

#include <string>
#include <string_view>
#include <variant>

#include "core/platform/SharedString.h"

// How a cell is edited.
enum class CellEdit {
    None = 0,          // labels and results
    WallBar = 1,       // the wall reinforcement dialog
    Edit = 10,         // an edit box for a real, an integer or a string
    Concrete = 11,     // a list of the project's concrete names
    BarMaterial = 12,  // a list of the bar-material names
    BarShape = 13,     // a list of the bar-shape names
    Judge = 14,        // shows a judgement; not editable
};

// What the value of a cell points at.
enum class CellValue {
    Text = 0,  // a constant label text
    Int = 1,
    Real = 2,
    String = 3,  // a string or a shared text
};

class CSheetCell {
public:
    // The bound value, not owned; its alternative is the value kind (both
    // strings are String).
    using Value = std::variant<const char*, int*, double*, std::string*, CSharedString*>;

    CSheetCell(int nX, int nY, int nWidth, CellEdit nEdit, int nId, std::string strFormat, Value value);

    CellValue GetValueKind() const { return KindOf(m_value); }
    // The value kind of a bound value.
    static CellValue KindOf(const Value& value)
    {
        return value.index() > static_cast<std::size_t>(CellValue::String) ? CellValue::String
                                                                           : static_cast<CellValue>(value.index());
    }
    // Every kind but None and Judge is edited by the user.
    static bool IsEditable(CellEdit nEdit) { return nEdit != CellEdit::None && nEdit != CellEdit::Judge; }
    bool IsEditable() const { return IsEditable(m_nEdit); }

    // The text the cell shows now. For a Judge cell *pnJudge receives the
    // judgement value, for any other cell 0.
    std::string GetCellText(int* pnJudge = nullptr) const;

    const char* GetText() const { return std::get<const char*>(m_value); }
    int* GetInt() const { return std::get<int*>(m_value); }
    double* GetReal() const { return std::get<double*>(m_value); }
    // The string a String cell points at, and a new one for it.
    const std::string& GetString() const
    {
        if (const auto* pp = std::get_if<CSharedString*>(&m_value)) return (*pp)->str();
        return *std::get<std::string*>(m_value);
    }
    void SetString(std::string_view s) const
    {
        if (const auto* pp = std::get_if<CSharedString*>(&m_value))
            **pp = s;
        else
            std::get<std::string*>(m_value)->assign(s);
    }

    int m_nX;      // left edge, in character widths
    int m_nY;      // row, in line heights
    int m_nWidth;  // in character widths
    CellEdit m_nEdit;
    int m_nId;     // number of the editable cell in build order, -1 for others
    int m_nAlign;  // 0 left, 1 centred
    std::string m_strFormat;
    Value m_value;
    const char* m_pszName = nullptr;  // an input cell's name, as the undo prompt shows it ("壁厚")
};
