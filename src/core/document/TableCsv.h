#pragma once
// A material table as a spreadsheet file (CSV): written in UTF-8 with a byte
// order mark, lines ended by CR LF, every number exact; read as spreadsheets
// write it (see core/platform/Csv.h).
//
//   単位系,重力単位                 the unit system of the stresses (ＳＩ単位;
//                                   共通 for bar shapes, the same in both)
//   名称,種類,基準強度,...          the editor's field labels, in its order
//   Fc210,普通,210,0,70,...          one line per record, numbers as the edits
//                                   show them (with more digits where those
//                                   would not give the number back), kinds
//                                   by their names
//
// The editor dialogs import and export it, and so does zilvan-cli tables.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/model/Materials.h"
#include "core/platform/ObjList.h"

// A CSV table that cannot be read or written; the message (Japanese) names
// the file, the line and the field.
class CTableCsvException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file of the list, its stresses in the unit system bSIUnit.
template <class T>
std::string FormatTableCsv(const CObjList<T>& list, int bSIUnit);

// Reads the records of a file's bytes into list (emptied first), for the
// unit system bSIUnit. Every field goes through the editor's rules: the name
// rule and the name check against the rows before it, the number rule with
// the ranges of the edits, the kinds by name. A concrete without direct
// input gets its derived stresses, as registering it does; a stress of the
// file that shows as the derived one is kept as it is, so that what
// FormatTableCsv wrote reads back bit for bit. Returns the notice that
// names the other stresses of such rows, which were not used (empty when
// there were none, or only zeros). Throws for a file of the other unit
// system, a wrong header, a row that cannot be read or bytes that are no
// text; the list is then empty. fileName is for messages.
template <class T>
std::string ParseTableCsv(std::string_view bytes, std::string_view fileName, int bSIUnit, CObjList<T>& list);

extern template std::string FormatTableCsv(const CObjList<CConcreteRaw>&, int);
extern template std::string FormatTableCsv(const CObjList<CBarRaw>&, int);
extern template std::string FormatTableCsv(const CObjList<CBar>&, int);
extern template std::string ParseTableCsv(std::string_view, std::string_view, int, CObjList<CConcreteRaw>&);
extern template std::string ParseTableCsv(std::string_view, std::string_view, int, CObjList<CBarRaw>&);
extern template std::string ParseTableCsv(std::string_view, std::string_view, int, CObjList<CBar>&);
