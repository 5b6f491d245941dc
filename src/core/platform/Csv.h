#pragma once
// Comma-separated files as spreadsheets read and write them: UTF-8 with a
// byte order mark, fields quoted where they must be, lines ended by CR LF.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace csv {

// The byte order mark a spreadsheet takes as UTF-8.
inline constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Appends one line: the fields, each quoted when it holds a comma, a quote,
// a line break or blanks at its ends; then CR LF.
void AppendLine(std::string& out, const std::vector<std::string>& fields);

// One line of a file and the line number (1-based) it begins on.
struct CRecord {
    std::size_t m_nLine = 0;
    std::vector<std::string> m_fields;
};

// A quote left open: the line it was opened on.
class CCsvException : public std::runtime_error {
public:
    CCsvException(std::size_t nLine, const std::string& what) : std::runtime_error(what), m_nLine(nLine) {}
    std::size_t m_nLine;
};

// Every line of the text (a byte order mark at its start is passed over;
// CR LF or LF end a line; empty lines are left out). Throws CCsvException
// for a quote that is never closed.
std::vector<CRecord> Parse(std::string_view text);

}  // namespace csv
