/*
 * Writes rows as comma-separated text and reads such text back row by row. A file's bytes go
 * through DecodeFile first; CReader then walks the text, carrying its position and line number
 * from one Next to the next. The quotes that AppendField adds and doubles are taken off again by
 * Next.
 */
#include "core/platform/Csv.h"

#include <algorithm>

#include "core/platform/Cp932.h"

namespace csv {

namespace {

bool NeedsQuotes(std::string_view field)
{
    if (field.empty()) return false;
    if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t') return true;
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

void AppendField(std::string& out, std::string_view field)
{
    if (!NeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        // A quote inside is doubled: a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendLine(std::string& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        AppendField(out, fields[i]);
    }
    out += "\r\n";
}

std::string_view DecodeFile(std::string_view bytes, std::string& converted)
{
    const bool bBom = bytes.starts_with(kBom);
    if (bBom) bytes.remove_prefix(kBom.size());
    // The result views either bytes or converted, so both must outlive its use. After a byte order
    // mark cp932 is not tried.
    if (cp932::IsUtf8(bytes)) return bytes;
    if (!bBom && cp932::ToUtf8Strictly(bytes, converted)) return converted;
    throw CCsvException(0, "文字コードが UTF-8 でもシフトJIS (cp932) でもありません。");
}

bool CReader::Next(CRecord& record)
{
    while (m_nPos < m_text.size()) {
        record.m_nLine = m_nLine;
        record.m_fields.clear();
        // A row starts with one field and each separating comma adds one, so a,,b gives three. The
        // pointer is taken anew each time, as a growing vector may move its strings.
        std::string* pField = &record.m_fields.emplace_back();
        bool bInQuotes = false;
        std::size_t nQuoteLine = 0;
        while (m_nPos < m_text.size()) {
            // Outside quotes a CR is dropped only right before LF; any other stays in the field.
            const char c = m_text[m_nPos++];
            if (bInQuotes) {
                if (c != '"') {
                    if (c == '\n') ++m_nLine;
                    *pField += c;
                } else if (m_nPos < m_text.size() && m_text[m_nPos] == '"') {
                    *pField += '"';
                    ++m_nPos;
                } else {
                    bInQuotes = false;
                }
                continue;
            }
            if (c == '"') {
                // Quotes may also open in mid-field: a"b,c" reads as the single field ab,c.
                bInQuotes = true;
                nQuoteLine = m_nLine;
            } else if (c == ',') {
                pField = &record.m_fields.emplace_back();
            } else if (c == '\n') {
                ++m_nLine;
                break;
            } else if (c != '\r' || m_nPos >= m_text.size() || m_text[m_nPos] != '\n') {
                *pField += c;
            }
        }
        // Reports the line the open quote stands on, not the end of the text.
        if (bInQuotes) throw CCsvException(nQuoteLine, "引用符が閉じられていません。");
        // Quoted empty fields count as empty too, so a row of "","" is passed over.
        const bool bEmpty = std::all_of(record.m_fields.begin(), record.m_fields.end(),
                                        [](const std::string& field) { return field.empty(); });
        if (!bEmpty) return true;
    }
    return false;
}

}  // namespace csv
