#pragma once
// The readable form of a material table, for keeping tables in version
// control: UTF-8 text, one record per line, fields separated by tabs.
//
//   # comment lines begin with '#'; empty lines are passed over
//   m_strName<TAB>m_nKind<TAB>...      the header: the record's fields by name
//   D10<TAB>0<TAB>11<TAB>9.53<TAB>...  one line per record, in list order
//
// Numbers are written in the shortest form that reads back bit for bit.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/model/Materials.h"
#include "core/platform/ObjList.h"

// A readable table that cannot be read or written; the message (Japanese)
// names the file and the line.
class CTableTextException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of the list. Throws for a name that the form cannot hold (a tab,
// a line break, or a '#' at its beginning).
template <class T>
std::string FormatTableText(const CObjList<T>& list);

// Appends the records of the text to the list. Throws for a missing or wrong
// header, a line with the wrong number of fields, a field that is no number
// (integers 0 to 65535, finite decimals) and a name the name rule refuses
// (ReadMaterialName, which also removes the blanks at its ends); the list
// then holds the records before the bad line. fileName is for messages.
template <class T>
void ParseTableText(std::string_view text, std::string_view fileName, CObjList<T>& list);

extern template std::string FormatTableText(const CObjList<CConcreteRaw>&);
extern template std::string FormatTableText(const CObjList<CBarRaw>&);
extern template std::string FormatTableText(const CObjList<CBar>&);
extern template void ParseTableText(std::string_view, std::string_view, CObjList<CConcreteRaw>&);
extern template void ParseTableText(std::string_view, std::string_view, CObjList<CBarRaw>&);
extern template void ParseTableText(std::string_view, std::string_view, CObjList<CBar>&);
