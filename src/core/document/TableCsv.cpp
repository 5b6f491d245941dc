/*
 * Writes a material table as CSV and reads it back under strict checks. Both directions take their
 * columns from MaterialFields, so the header written is the header demanded on reading. Reading
 * goes from the outside in: CSV syntax, unit line, header line, then each record field by field. A
 * failure at any of these stages throws and leaves the list empty, so a caller never gets part of
 * a table.
 */
#include "document/TableCsv.h"

#include <memory>
#include <vector>

#include "document/MaterialFields.h"
#include "platform/Csv.h"

namespace {

constexpr const char* kUnitTitle = "単位系";
constexpr const char* kGravityName = "重力単位";
constexpr const char* kSIName = "ＳＩ単位";
constexpr const char* kSIHalfWidthName = "SI単位";
constexpr const char* kBothName = "共通";

// The unit system a file of this kind names: bar shapes are the same in both.
template <class T>
const char* UnitName(int bSIUnit)
{
    if constexpr (std::is_same_v<T, CBar>) return kBothName;
    return bSIUnit ? kSIName : kGravityName;
}

template <class T>
std::vector<std::string> Header()
{
    std::vector<std::string> labels;
    for (const CMaterialField<T>& field : MaterialFields<T>()) labels.emplace_back(field.pszLabel);
    return labels;
}

std::string Joined(const std::vector<std::string>& fields)
{
    std::string out;
    for (const std::string& f : fields) out += (out.empty() ? "" : ",") + f;
    return out;
}

// Whether the unit line names the unit system of the file wanted.
template <class T>
bool IsUnitLine(const csv::CRecord& record, int bSIUnit)
{
    if (record.m_fields.size() != 2 || record.m_fields[0] != kUnitTitle) return false;
    const std::string& name = record.m_fields[1];
    // Reading also accepts the half-width spelling; writing uses the full-width one alone.
    if constexpr (!std::is_same_v<T, CBar>)
        if (bSIUnit && name == kSIHalfWidthName) return true;
    return name == UnitName<T>(bSIUnit);
}

// Why the unit line was refused: the other unit system, or no unit line.
template <class T>
std::string UnitLineRefusal(const csv::CRecord& record, int bSIUnit)
{
    if constexpr (!std::is_same_v<T, CBar>) {
        // Testing the line against the opposite unit system tells a valid file in the wrong units
        // from a malformed line. Bar shapes have one name for both, so they skip this.
        if (IsUnitLine<T>(record, !bSIUnit))
            return std::string(UnitName<T>(!bSIUnit)) + "の表です。いまの入力単位は" + UnitName<T>(bSIUnit) +
                   "なので取り込めません。";
    }
    return std::string("単位系の行が違います。「") + kUnitTitle + "," + UnitName<T>(bSIUnit) + "」の行が要ります。";
}

}  // namespace

template <class T>
std::string FormatTableCsv(const CObjList<T>& list, int bSIUnit)
{
    std::string out(csv::kBom);
    csv::AppendLine(out, {kUnitTitle, UnitName<T>(bSIUnit)});
    csv::AppendLine(out, Header<T>());
    for (const T& rec : list) csv::AppendLine(out, FieldTexts(rec));
    return out;
}

template <class T>
void ParseTableCsv(std::string_view text, std::string_view fileName, int bSIUnit, CObjList<T>& list)
{
    list.RemoveAll();
    auto fail = [&](std::size_t nLine, const std::string& what) {
        // Drops the records appended from earlier lines before throwing.
        list.RemoveAll();
        throw CTableCsvException(std::string(fileName) + " の " + std::to_string(nLine) + " 行目: " + what);
    };
    std::vector<csv::CRecord> records;
    try {
        records = csv::Parse(text);
    } catch (const csv::CCsvException& e) {
        // The parser's own line number is passed on, so syntax errors read like the others.
        fail(e.m_nLine, e.what());
    }
    // Guards the two index accesses below; the list is already empty here, and there is no line to
    // name.
    if (records.size() < 2) throw CTableCsvException(std::string(fileName) + ": 単位系の行と見出しの行がありません。");
    if (!IsUnitLine<T>(records[0], bSIUnit)) fail(records[0].m_nLine, UnitLineRefusal<T>(records[0], bSIUnit));
    const std::vector<std::string> header = Header<T>();
    // The labels must agree in text, number and order, because the cells below are matched to
    // fields by position.
    if (records[1].m_fields != header) fail(records[1].m_nLine, "見出しの行が違います。「" + Joined(header) + "」の行が要ります。");

    const auto fields = MaterialFields<T>();
    std::vector<std::string> names;
    for (std::size_t i = 2; i < records.size(); ++i) {
        const csv::CRecord& record = records[i];
        // Checked first because the loop below indexes the cells by field number.
        if (record.m_fields.size() != fields.size())
            fail(record.m_nLine, "項目が " + std::to_string(record.m_fields.size()) + " 個あります。" +
                                     std::to_string(fields.size()) + " 個のはずです。");
        auto rec = std::make_unique<T>(EmptyRecord<T>());
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const std::string& cell = record.m_fields[k];
            // A name is only checked here, against the names of the earlier lines; other fields
            // are checked and stored in one call. An empty text means accepted.
            std::string refusal = fields[k].type == EFieldType::Name ? NameRefusal(cell, names)
                                                                    : ReadFieldText(fields[k], cell, *rec);
            if (!refusal.empty())
                fail(record.m_nLine, std::string("「") + fields[k].pszLabel + "」の「" + cell + "」: " + refusal);
            // The name is stored once it has passed the check above.
            if (fields[k].type == EFieldType::Name) ReadFieldText(fields[k], cell, *rec);
        }
        // Runs after the field loop, so that it sees the whole record.
        CompleteRecord(*rec, bSIUnit);
        // Must precede the move below, which leaves rec null.
        names.push_back(rec->m_strName);
        list.AddTail(std::move(rec));
    }
}

// The template bodies are in this source alone, so a further record type needs its own
// instantiations here.
template std::string FormatTableCsv(const CObjList<CConcreteRaw>&, int);
template std::string FormatTableCsv(const CObjList<CBarRaw>&, int);
template std::string FormatTableCsv(const CObjList<CBar>&, int);
template void ParseTableCsv(std::string_view, std::string_view, int, CObjList<CConcreteRaw>&);
template void ParseTableCsv(std::string_view, std::string_view, int, CObjList<CBarRaw>&);
template void ParseTableCsv(std::string_view, std::string_view, int, CObjList<CBar>&);
