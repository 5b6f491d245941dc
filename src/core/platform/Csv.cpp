/*
 * Writes rows of fields as comma-separated text and splits such text back into records. AppendLine
 * quotes the fields that NeedsQuotes picks; Parse undoes this in one pass over the bytes. It
 * gathers a field, moves it into the current record at a comma outside quotes, and moves the
 * record to the result at a line feed outside quotes or the end of the text.
 */
#include "platform/Csv.h"

namespace csv {

namespace {

bool NeedsQuotes(std::string_view field)
{
    if (field.empty()) return false;
    if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t') return true;
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

void AppendLine(std::string& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += ',';
        const std::string& field = fields[i];
        if (!NeedsQuotes(field)) {
            out += field;
            continue;
        }
        out += '"';
        for (char c : field) {
            // A quote inside the field is written twice: a"b becomes "a""b".
            if (c == '"') out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
}

std::vector<CRecord> Parse(std::string_view text)
{
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    std::vector<CRecord> records;
    CRecord record;
    std::string field;
    std::size_t nLine = 1;
    bool bInQuotes = false;
    bool bLineHasText = false;   // anything at all on the line, an empty field included
    std::size_t nQuoteLine = 0;

    auto endField = [&] {
        record.m_fields.push_back(std::move(field));
        field.clear();
    };
    auto endLine = [&] {
        if (bLineHasText) {
            endField();
            records.push_back(std::move(record));
        }
        record = CRecord{};
        field.clear();
        bLineHasText = false;
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!bLineHasText) record.m_nLine = nLine;
        if (bInQuotes) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    bInQuotes = false;
                }
            } else {
                if (c == '\n') ++nLine;
                field += c;
            }
            continue;
        }
        switch (c) {
        case '"':
            bInQuotes = true;
            nQuoteLine = nLine;
            bLineHasText = true;
            break;
        case ',':
            bLineHasText = true;
            endField();
            break;
        case '\r':
            // The CR of a CR LF is dropped and the LF ends the line; a lone CR stays in the field.
            if (i + 1 < text.size() && text[i + 1] == '\n') break;
            field += c;
            bLineHasText = true;
            break;
        case '\n':
            endLine();
            ++nLine;
            break;
        default:
            field += c;
            bLineHasText = true;
        }
    }
    if (bInQuotes) throw CCsvException(nQuoteLine, "引用符が閉じられていません。");
    // Adds a last line that no line feed ended; otherwise bLineHasText is false and nothing is
    // added.
    endLine();
    return records;
}

}  // namespace csv
