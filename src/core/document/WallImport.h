#pragma once
// The inputs of walls from a spreadsheet: a CSV file of the columns of the
// CSV of the results (core/sheet/SheetColumns.h), read against a project
// into what it would change. Each row is keyed by its mark: the page that
// holds the mark gets the row's values, a new mark makes a new page (with
// the page defaults for the columns the file lacks). The file needs the
// mark column and any of the input columns, in any order; results and
// unknown columns are passed over. It is read as the material CSV is: UTF-8
// with or without its byte order mark, or cp932 (core/platform/Csv.h).
//
// A row is refused, and changes nothing, for an empty mark, a mark that
// several pages hold or that a row taken before has, a field count other than
// the header's, or a value its cell would refuse. A name the tables lack is
// taken as given, with a warning.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/PageList.h"
#include "core/sheet/SheetColumns.h"

class CZilvanCnt;

// A file that cannot be imported at all; the message (Japanese) says why.
class CWallImportException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A row refused, or a warning, with the line (1-based) of the file it is on.
struct CImportNote {
    std::size_t m_nLine = 0;
    std::string m_strText;
};

// One value an accepted row changes: the page by its index, the column by
// its place in SheetColumns().
struct CFieldChange {
    std::uint32_t m_nPage = 0;
    std::uint8_t m_nColumn = 0;
    CColumnValue m_value;
};

// What a file would do to the project.
struct CWallImport {
    std::size_t m_nUpdated = 0;    // pages that some value of their row changes
    std::size_t m_nAdded = 0;      // new pages
    std::size_t m_nUnchanged = 0;  // pages whose row holds nothing new
    std::vector<CImportNote> m_refused;
    std::vector<CImportNote> m_warnings;
    std::vector<std::string> m_ignored;  // the headers of the columns passed over

    std::vector<CFieldChange> m_changes;  // in the order of the file
    CPageList m_added;                    // the new pages, in the order of the file
};

// Reads the bytes of a CSV file against the project, in input unit system
// bSI, without changing it. progress, when given, is told the bytes read
// so far of the text's total now and then, and returns false to stop: the
// result is then none. Throws CWallImportException for bytes that are no
// text, a quote never closed, a header without the mark column, an input
// column named twice, or a force column in the other unit system.
std::optional<CWallImport> ReadWallImport(std::string_view bytes, const CZilvanCnt& cnt, int bSI,
                                          const std::function<bool(std::size_t, std::size_t)>& progress = {});
