#pragma once
// Comma-separated files as spreadsheets read and write them. The program
// writes UTF-8 with a byte order mark, fields quoted where they must be,
// lines ended by CR LF; it reads what spreadsheets write: UTF-8 with or
// without the mark, or cp932 (what they write by default in Japan).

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
// Appends one field, quoted when it must be, without a separator.
void AppendField(std::string& out, std::string_view field);

// A file that cannot be read: the line (1-based) it fails on, 0 for the
// whole file.
class CCsvException : public std::runtime_error {
public:
    CCsvException(std::size_t nLine, const std::string& what) : std::runtime_error(what), m_nLine(nLine) {}
    std::size_t m_nLine;
};

// The text of a file's bytes, in UTF-8: the bytes themselves when they are
// UTF-8 (a byte order mark at the start passed over), else their cp932
// form read into converted, which then holds the text. Throws CCsvException
// (line 0) for bytes that are neither.
std::string_view DecodeFile(std::string_view bytes, std::string& converted);

// One row of a file and the line number (1-based) it begins on.
struct CRecord {
    std::size_t m_nLine = 0;
    std::vector<std::string> m_fields;
};

// The rows of a text, one at a time, so that a file of a million rows is
// never held as rows all at once. CR LF or LF end a line; empty lines and
// rows of nothing but separators (",,,", a spreadsheet's empty row) are
// passed over.
class CReader {
public:
    explicit CReader(std::string_view text) : m_text(text) {}

    // The next row; false at the end of the text. Throws CCsvException for
    // a quote that is never closed.
    bool Next(CRecord& record);
    // How far into the text the rows read so far reach, in bytes.
    std::size_t Position() const { return m_nPos; }

private:
    std::string_view m_text;
    std::size_t m_nPos = 0;
    std::size_t m_nLine = 1;
};

}  // namespace csv
