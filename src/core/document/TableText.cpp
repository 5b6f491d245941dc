/*
 * Writes material tables as tab-separated text and reads them back, both led by the member list of
 * the record type, which fixes the columns and their order. Reading takes one line at a time:
 * blank and comment lines are passed over, the first other line must be the header, and those
 * after it become records through ReadField. A record is appended only once all its cells are
 * read, so an error leaves the complete ones before it in the list.
 */
#include "core/document/TableText.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "core/document/MaterialFields.h"
#include "core/model/RecordMembers.h"

namespace {

template <class T>
using CField = CRecordMember<T>;

template <class T>
std::span<const CField<T>> Fields()
{
    return RecordMembers<T>();
}

std::string FormatNumber(double d)
{
    // Without a precision, to_chars gives the shortest text that reads back to the same double.
    // The longest such text has 24 characters, so 32 are enough and the result code needs no
    // check.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, res.ptr);
}

// Removes spaces only. Tabs are separators and must not be trimmed.
std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The field names, separated by sep.
template <class T>
std::string FieldNames(std::span<const CField<T>> fields, const char* sep)
{
    std::string names;
    for (const CField<T>& f : fields) {
        if (!names.empty()) names += sep;
        names += f.pszName;
    }
    return names;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Gives one field more than there are tabs, empty ones included: "D10", two tabs and "9.53" make
// three fields. The views point into line.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

// Reads the text of one field into the record; an error text when it cannot.
template <class T>
std::string ReadField(std::string_view text, const CField<T>& field, T& rec)
{
    // A member is a name, a word or a double, told by which pointer is set; the double is what
    // remains when the first two are null.
    if (field.pStr) {
        ddx::CRead<std::string> name = ReadMaterialName(text);
        if (!name) return "名称「" + ddx::Excerpt(text) + "」: " + name.m_strMessage;
        rec.*field.pStr = std::move(*name.m_value);
        return {};
    }
    std::string_view num = TrimBlanks(text);
    const char* end = num.data() + num.size();
    if (field.pWord) {
        int n = -1;
        auto res = std::from_chars(num.data(), end, n);
        // The whole text must be used up, so "12x" fails on the end pointer, and 65536 and -1 fail
        // on the range. Reading into an int first lets such values be seen before they are stored.
        if (num.empty() || res.ec != std::errc() || res.ptr != end || n < 0 || n > 65535)
            return std::string(field.pszName) + " の「" + ddx::Excerpt(text) +
                   "」は 0 から 65535 までの整数ではありません。";
        rec.*field.pWord = n;
        return {};
    }
    double d = 0;
    auto res = std::from_chars(num.data(), end, d);
    // from_chars also accepts "inf" and "nan", hence the test for a finite number.
    if (num.empty() || res.ec != std::errc() || res.ptr != end || !std::isfinite(d))
        return std::string(field.pszName) + " の「" + ddx::Excerpt(text) + "」は数ではありません。";
    rec.*field.pDouble = d;
    return {};
}

}  // namespace

template <class T>
std::string FormatTableText(const CObjList<T>& list)
{
    const auto fields = Fields<T>();
    // An empty list still gives the header line, which ParseTableText requires.
    std::string out = FieldNames(fields, "\t") + '\n';
    for (const T& rec : list) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (i) out += '\t';
            const CField<T>& f = fields[i];
            if (f.pStr) {
                const std::string& s = rec.*f.pStr;
                // A '#' matters only in the first column, where it would make the whole line a
                // comment when read back. A tab or line break would shift the cells in any column.
                if (s.find_first_of("\t\r\n") != std::string::npos || (i == 0 && s.starts_with('#')))
                    throw CTableTextException("名称「" + s +
                                              "」はタブや改行を含むか「#」で始まるため、文字の表に書けません。");
                out += s;
            } else if (f.pWord) {
                out += std::to_string(rec.*f.pWord);
            } else {
                out += FormatNumber(rec.*f.pDouble);
            }
        }
        out += '\n';
    }
    return out;
}

template <class T>
void ParseTableText(std::string_view text, std::string_view fileName, CObjList<T>& list)
{
    const auto fields = Fields<T>();
    // Some editors put a byte order mark first; left in place it would become part of the first
    // header name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    bool bHeader = false;
    // Skipped lines are counted too, so that messages give the line an editor shows. The last line
    // may lack its line feed.
    for (std::size_t nLine = 1; !text.empty(); ++nLine) {
        std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Only a '#' in the very first position makes a comment; one after a space is read as
        // data.
        if (IsBlankLine(line) || line.starts_with('#')) continue;

        auto fail = [&](const std::string& what) {
            throw CTableTextException(std::string(fileName) + " の " + std::to_string(nLine) + " 行目: " + what);
        };
        std::vector<std::string_view> cells = SplitTabs(line);
        if (!bHeader) {
            bool bSame = cells.size() == fields.size();
            // The size comparison comes first and ends the loop through bSame, so fields[i] is
            // never read past its end.
            for (std::size_t i = 0; bSame && i < cells.size(); ++i) bSame = TrimBlanks(cells[i]) == fields[i].pszName;
            if (!bSame) fail("見出しの行が違います。タブで区切った " + FieldNames(fields, " ") + " の行が要ります。");
            bHeader = true;
            continue;
        }
        if (cells.size() != fields.size())
            fail("項目が " + std::to_string(cells.size()) + " 個あります。" + std::to_string(fields.size()) +
                 " 個のはずです。");
        // Owned here until AddTail, so a failing cell discards the half-filled record.
        auto rec = std::make_unique<T>();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            std::string error = ReadField(cells[i], fields[i], *rec);
            if (!error.empty()) fail(error);
        }
        list.AddTail(std::move(rec));
    }
    if (!bHeader) throw CTableTextException(std::string(fileName) + ": 見出しの行がありません。");
}

template std::string FormatTableText(const CObjList<CConcreteRaw>&);
template std::string FormatTableText(const CObjList<CBarRaw>&);
template std::string FormatTableText(const CObjList<CBar>&);
template void ParseTableText(std::string_view, std::string_view, CObjList<CConcreteRaw>&);
template void ParseTableText(std::string_view, std::string_view, CObjList<CBarRaw>&);
template void ParseTableText(std::string_view, std::string_view, CObjList<CBar>&);
