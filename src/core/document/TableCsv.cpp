/*
 * Turns material tables into CSV and back, driven by the field descriptions from MaterialFields,
 * so that header, column order and cell rules come from one list. Reading goes strictly forward:
 * the unit line, the header line, then one record per row, with stresses that are not entered
 * directly replaced by derived ones. A refusal goes through one lambda that empties the list and
 * throws, so a caller gets either the whole table or none of it.
 */
#include "core/document/TableCsv.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "core/document/MaterialFields.h"
#include "core/platform/Csv.h"
#include "core/platform/ShortList.h"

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
    // The half-width spelling is accepted when reading, though FormatTableCsv writes the
    // full-width one. Bar shapes have a single unit name and skip this.
    if constexpr (!std::is_same_v<T, CBar>)
        if (bSIUnit && name == kSIHalfWidthName) return true;
    return name == UnitName<T>(bSIUnit);
}

// Why the unit line was refused: the other unit system, or no unit line.
template <class T>
std::string UnitLineRefusal(const csv::CRecord& record, int bSIUnit)
{
    if constexpr (!std::is_same_v<T, CBar>) {
        // The same test with the flag turned tells a table of the other unit system from a line
        // that is no unit line, so that the message can say which it was.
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
    for (const T& rec : list) csv::AppendLine(out, FieldTexts(rec, ERealForm::Exact));
    return out;
}

template <class T>
std::string ParseTableCsv(std::string_view bytes, std::string_view fileName, int bSIUnit, CObjList<T>& list)
{
    list.RemoveAll();
    // Always throws, so the code after a call may rely on the condition having been met. Line
    // number 0 leaves the line out of the message, for a file that ends too early.
    auto fail = [&](std::size_t nLine, const std::string& what) {
        list.RemoveAll();
        throw CTableCsvException(std::string(fileName) + (nLine ? " の " + std::to_string(nLine) + " 行目: " : ": ") +
                                 what);
    };
    try {
        std::string converted;
        const std::string_view text = csv::DecodeFile(bytes, converted);
        csv::CReader reader(text);
        csv::CRecord record;
        if (!reader.Next(record)) fail(0, "単位系の行と見出しの行がありません。");
        if (!IsUnitLine<T>(record, bSIUnit)) fail(record.m_nLine, UnitLineRefusal<T>(record, bSIUnit));
        const std::vector<std::string> header = Header<T>();
        if (!reader.Next(record)) fail(0, "見出しの行がありません。");
        if (record.m_fields != header)
            fail(record.m_nLine, "見出しの行が違います。「" + Joined(header) + "」の行が要ります。");

        const auto fields = MaterialFields<T>();
        std::unordered_set<std::string_view> names;  // into the records of list
        // The number of line feeds is only an estimate of the rows, to save rehashing.
        names.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
        CShortList notUsed;
        while (reader.Next(record)) {
            if (record.m_fields.size() != fields.size())
                fail(record.m_nLine, "項目が " + std::to_string(record.m_fields.size()) + " 個あります。" +
                                         std::to_string(fields.size()) + " 個のはずです。");
            // The record belongs to rec until the whole row has been read, so a refused row never
            // enters the list.
            auto rec = std::make_unique<T>(EmptyRecord<T>());
            for (std::size_t k = 0; k < fields.size(); ++k) {
                const std::string& cell = record.m_fields[k];
                auto refuse = [&](const std::string& why) {
                    fail(record.m_nLine,
                         std::string("「") + fields[k].pszLabel + "」の「" + ddx::Excerpt(cell) + "」: " + why);
                };
                if (fields[k].type != EFieldType::Name) {
                    if (std::string refusal = ReadFieldText(fields[k], cell, *rec); !refusal.empty()) refuse(refusal);
                    continue;
                }
                ddx::CRead<std::string> name = ReadMaterialName(cell);
                if (!name) refuse(name.m_strMessage);
                // Checked before the name is moved into the record. The set holds the names of
                // earlier rows only, so the second of two equal names is the one refused.
                if (names.contains(*name.m_value)) refuse(kSameNameMessage);
                rec->m_strName = std::move(*name.m_value);
            }
            // The fields a row without direct input does not use are derived.
            T derived = *rec;
            // Worked out on a copy, because the values from the file are still needed for the
            // comparison below.
            CompleteRecord(derived, bSIUnit);
            for (const CMaterialField<T>& field : fields) {
                if (field.type != EFieldType::Real || IsFieldEnabled(field, *rec)) continue;
                double& dValue = (*rec).*field.pDouble;
                const double dDerived = derived.*field.pDouble;
                // Values that are equal, or that show as the same text, leave the file's number
                // untouched. Otherwise the derived one wins: with 70 derived, a 0 in the file
                // becomes 70 silently, while a 65 becomes 70 and is named in the notice.
                if (dValue == dDerived || ddx::FormatReal(dValue) == ddx::FormatReal(dDerived)) continue;
                if (dValue != 0)
                    notUsed.Add(std::string(fileName) + " の " + std::to_string(record.m_nLine) + " 行目 「" +
                                field.pszLabel + "」の「" + ddx::FormatReal(dValue) + "」");
                dValue = dDerived;
            }
            // The view must point into the record now owned by the list, since rec is empty after
            // the move. It stays valid as long as that record is neither removed nor renamed.
            names.insert(list.GetAt(list.AddTail(std::move(rec)))->m_strName);
        }
        if (notUsed.IsEmpty()) return {};
        return notUsed.Text(
            "「直接入力」が 0 の行の許容応力度は、基準強度から求めた値にしました。次の値は使っていません。");
    } catch (const csv::CCsvException& e) {
        // Errors of the CSV layer carry their own line number and leave as the same exception type
        // as the other refusals.
        fail(e.m_nLine, e.what());
    }
    return {};
}

template std::string FormatTableCsv(const CObjList<CConcreteRaw>&, int);
template std::string FormatTableCsv(const CObjList<CBarRaw>&, int);
template std::string FormatTableCsv(const CObjList<CBar>&, int);
template std::string ParseTableCsv(std::string_view, std::string_view, int, CObjList<CConcreteRaw>&);
template std::string ParseTableCsv(std::string_view, std::string_view, int, CObjList<CBarRaw>&);
template std::string ParseTableCsv(std::string_view, std::string_view, int, CObjList<CBar>&);
