#pragma once
// The fields of the material records as their editors show them: the label,
// the kind of control, and how the text of a control is read into the record
// and written back. The editor dialogs and the CSV form of the tables share
// them, so a spreadsheet's columns are the dialog's fields in its order.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/Materials.h"
#include "core/platform/DataExchange.h"

enum class EFieldType {
    Name,     // the record's name: an edit, taken as typed (the name rule is the name check's)
    Choice,   // a drop-down list; its text is the chosen entry's
    Flag,     // a check box; its text is "1" (on) or "0" (off)
    Real,     // a numeric edit under the number rule, kMaterialRealMin to kMaterialRealMax
    Integer,  // an integer edit: a whole number from 0 to 65535
};

template <class T>
struct CMaterialField {
    const char* pszLabel;
    EFieldType type;
    std::string T::*pStr = nullptr;             // Name
    int T::*pInt = nullptr;                     // Choice, Flag, Integer
    double T::*pDouble = nullptr;               // Real
    std::span<const char* const> choices = {};  // Choice: the entries, by index
    int T::*pEnabledBy = nullptr;               // a flag that must be on for the edit to be enabled
};

// The fields of a record, in the order the editor's controls take them
// (the order of their columns in a CSV file).
template <class T>
std::span<const CMaterialField<T>> MaterialFields();

// The range of every number of the material editors: no negative strength,
// stress or size (a stress of 0 is derived when the calculation needs it),
// and no larger number than the sheet takes.
inline constexpr double kMaterialRealMin = 0;
inline constexpr double kMaterialRealMax = ddx::kRealMax;

// How a real is written: as the edits show it ("%.*g" with 15 digits), or
// so that it reads back bit for bit (the CSV files).
enum class ERealForm { Shown, Exact };

// The text a control shows for the field.
template <class T>
std::string FieldText(const CMaterialField<T>& field, const T& rec, ERealForm form = ERealForm::Shown);
// The texts of every field.
template <class T>
std::vector<std::string> FieldTexts(const T& rec, ERealForm form = ERealForm::Shown);

// Reads a control's text into the record's field. Returns the refusal (the
// program's message) and leaves the field as it was when the text cannot be
// read; an empty text when it was read. Names are taken as typed (the name
// check is the editor's).
template <class T>
std::string ReadFieldText(const CMaterialField<T>& field, std::string_view text, T& rec);

// Whether the field's edit is enabled for the field values.
template <class T>
bool IsFieldEnabled(const CMaterialField<T>& field, const T& rec)
{
    return !field.pEnabledBy || rec.*field.pEnabledBy != 0;
}

// The field values an editor shows when no entry is current.
template <class T>
T EmptyRecord();

// Completes a record filled from field values: a concrete without direct
// input gets its derived stresses in the unit system's table unit; bar
// materials and bar shapes carry only what was typed.
void CompleteRecord(CConcreteRaw& rec, int bSIUnit);
inline void CompleteRecord(CBarRaw&, int) {}
inline void CompleteRecord(CBar&, int) {}

// The longest material name, in bytes of its file form: the longest text
// the sheet's lists take, so that every material can be chosen on a page.
inline constexpr std::size_t kMaterialNameMax = ddx::kListMaxChars;

// The name rule of every way a material name comes in: the editors'
// register and modify, the CSV files and the readable form of the tables.
// The blanks at its ends (spaces, tabs, full-width spaces, as spreadsheets
// leave them) are removed; the name is then refused when it is empty
// ("名称を入力して下さい。"), holds a control character or a character with
// no cp932 form, or is longer than kMaterialNameMax bytes.
ddx::CRead<std::string> ReadMaterialName(std::string_view text);

// The refusal of a name that another entry of the list has, byte for byte.
inline constexpr char kSameNameMessage[] = "同じ名称が登録されています。";

// The check of a record that comes from elsewhere than an editor (a
// project file): the editor's own refusal of it, as if its values were
// typed into the editor's fields one by one (the name check with no other
// names). Empty when the editor would take every value.
template <class T>
std::string RecordRefusal(const T& rec);

// The unit of the stresses the dialogs show: "kg/cm2", or "N/mm2" under SI units.
const char* StressUnitLabel(int bSIUnit);

template <>
std::span<const CMaterialField<CConcreteRaw>> MaterialFields();
template <>
std::span<const CMaterialField<CBarRaw>> MaterialFields();
template <>
std::span<const CMaterialField<CBar>> MaterialFields();
template <>
CConcreteRaw EmptyRecord();
template <>
CBarRaw EmptyRecord();
template <>
CBar EmptyRecord();

#define ZILVAN_MATERIAL_FIELD_FUNCTIONS(T, ext)                                             \
    ext template std::string FieldText(const CMaterialField<T>&, const T&, ERealForm);      \
    ext template std::vector<std::string> FieldTexts(const T&, ERealForm);                  \
    ext template std::string ReadFieldText(const CMaterialField<T>&, std::string_view, T&); \
    ext template std::string RecordRefusal(const T&);
ZILVAN_MATERIAL_FIELD_FUNCTIONS(CConcreteRaw, extern)
ZILVAN_MATERIAL_FIELD_FUNCTIONS(CBarRaw, extern)
ZILVAN_MATERIAL_FIELD_FUNCTIONS(CBar, extern)
