/*
 * Decodes the bytes, resolves the header once into field positions, indexes the project's pages by
 * mark, and then settles the rows one at a time. A row ends as a refusal, as a comparison with the
 * page of its mark, or as a new page. Errors in the header or the decoding end the import by an
 * exception, while those of a row are noted and reading goes on. The project is only read, and its
 * pages must stay as they are meanwhile, because the index holds views of their marks.
 */
#include "core/document/WallImport.h"

#include <memory>
#include <unordered_map>

#include "core/model/ZilvanCnt.h"
#include "core/platform/Csv.h"

namespace {

// Rows between two reports of the progress.
constexpr std::size_t kRowsPerProgress = 4096;

std::string Quoted(std::string_view text) { return "「" + std::string(text) + "」"; }

// The column of the file and the input of the sheet it gives.
struct CFileColumn {
    std::size_t m_nField;
    std::uint8_t m_nColumn;
};

// The header: which field gives which input, and which field the mark.
struct CHeader {
    std::size_t m_nFields = 0;
    std::size_t m_nMarkField = 0;
    std::vector<CFileColumn> m_inputs;  // the mark's column not among them
};

CHeader ReadHeader(const std::vector<std::string>& fields, int bSI, std::vector<std::string>& ignored)
{
    const std::span<const CSheetColumn> columns = SheetColumns();
    CHeader header;
    header.m_nFields = fields.size();
    std::vector<bool> seen(columns.size());
    bool bMark = false;
    for (std::size_t nField = 0; nField < fields.size(); ++nField) {
        const std::string_view name = ddx::Trim(fields[nField]);
        std::size_t nColumn = 0;
        while (nColumn < columns.size() && ColumnHeader(columns[nColumn], bSI) != name) ++nColumn;
        // The size test comes first because an unknown name leaves nColumn one past the last
        // column. A known column that is no input is treated like an unknown one.
        if (nColumn == columns.size() || !columns[nColumn].IsInput()) {
            // Without this search a force heading of the other unit system would be passed over as
            // unknown and its values left out. No conversion is tried; the whole file is refused.
            for (const CSheetColumn& column : columns)
                if (column.IsInput() && column.eUnit == EColumnUnit::force && ColumnHeader(column, !bSI) == name)
                    throw CWallImportException(Quoted(name) +
                                               (bSI ? "は重力単位の列です。この文書の入力はＳＩ単位です。"
                                                    : "はＳＩ単位の列です。この文書の入力は重力単位です。"));
            ignored.emplace_back(fields[nField]);
            continue;
        }
        if (seen[nColumn]) throw CWallImportException("見出しの行に" + Quoted(name) + "の列が2つあります。");
        seen[nColumn] = true;
        if (nColumn == kMarkColumn) {
            bMark = true;
            header.m_nMarkField = nField;
        } else {
            // The narrowing holds as long as SheetColumns() has at most 256 entries.
            header.m_inputs.push_back({nField, static_cast<std::uint8_t>(nColumn)});
        }
    }
    if (!bMark) throw CWallImportException("見出しの行に「符号」の列がありません。");
    return header;
}

// The page of a mark, and how many pages hold it.
struct CMarkPages {
    std::uint32_t m_nPage;
    std::uint32_t m_nCount;
};

std::unordered_map<std::string_view, CMarkPages> PagesByMark(const CPageList& pages)
{
    std::unordered_map<std::string_view, CMarkPages> byMark;
    byMark.reserve(pages.GetCount());
    std::uint32_t nIndex = 0;
    for (const CZilvan& page : pages) {
        // The index advances for every page, because the argument is built even when the mark is
        // already there; emplace then keeps the first entry. Marks A, B, A give A page 0 with
        // count 2, and B page 1 with count 1.
        auto [it, bNew] = byMark.emplace(page.m_strMark, CMarkPages{nIndex++, 1});
        if (!bNew) ++it->second.m_nCount;
    }
    return byMark;
}

// Whether the tables (or the project's carried records) hold a name of the
// column's kind.
bool TablesHold(const CZilvanCnt& cnt, CellEdit eEdit, std::string_view name)
{
    switch (eEdit) {
    case CellEdit::Concrete: return cnt.FindConcrete(name) != nullptr;
    case CellEdit::BarMaterial: return cnt.FindBarMaterial(name) != nullptr;
    default: return cnt.FindBarShape(name) != nullptr;  // bar shapes, the wall reinforcement's too
    }
}

// One row read against its page (the project's, or a new one): the values
// it changes, or the reason it is refused.
class CRowReader {
public:
    CRowReader(const CZilvanCnt& cnt, const CHeader& header, int bSI) : m_cnt(cnt), m_header(header), m_bSI(bSI) {}

    // False with the reason in m_strRefused. Changes and warnings are
    // appended to those given only when the row is accepted.
    bool Read(const csv::CRecord& record, const CZilvan& page, std::uint32_t nPage, std::vector<CFieldChange>& changes,
              std::vector<CImportNote>& warnings)
    {
        // The row is gathered in these two buffers first, so that a refusal at its last column
        // leaves nothing of it in the caller's lists.
        m_row.clear();
        m_warnings.clear();
        const std::span<const CSheetColumn> columns = SheetColumns();
        for (const CFileColumn& input : m_header.m_inputs) {
            const CSheetColumn& column = columns[input.m_nColumn];
            const std::string& text = record.m_fields[input.m_nField];
            ddx::CRead<CColumnValue> read = ReadColumnValue(column, page, text);
            if (!read) {
                if (read.m_strMessage.empty()) continue;  // what the page holds
                m_strRefused =
                    Quoted(ColumnHeader(column, m_bSI)) + "の" + Quoted(ddx::Excerpt(text)) + ": " + read.m_strMessage;
                return false;
            }
            // Comes before the name check, so a name the page already holds brings no warning even
            // when the tables lack it.
            if (ColumnHolds(column, page, *read.m_value)) continue;
            for (std::string_view name : ColumnNames(column, *read.m_value)) {
                if (!TablesHold(m_cnt, column.eEdit, name))
                    m_warnings.push_back({record.m_nLine, Quoted(ColumnHeader(column, m_bSI)) + "の" + Quoted(name) +
                                                              "は表にありません。そのまま取り込みます。"});
            }
            m_row.push_back({nPage, input.m_nColumn, std::move(*read.m_value)});
        }
        // Moving the elements out leaves m_row at its size, which Changed() relies on until the
        // next Read.
        for (CFieldChange& change : m_row) changes.push_back(std::move(change));
        for (CImportNote& warning : m_warnings) warnings.push_back(std::move(warning));
        return true;
    }

    // Meaningful only after Read returned true; a refused row may leave behind the values gathered
    // before the bad one.
    bool Changed() const { return !m_row.empty(); }

    std::string m_strRefused;

private:
    const CZilvanCnt& m_cnt;
    const CHeader& m_header;
    int m_bSI;
    std::vector<CFieldChange> m_row;
    std::vector<CImportNote> m_warnings;
};

}  // namespace

std::optional<CWallImport> ReadWallImport(std::string_view bytes, const CZilvanCnt& cnt, int bSI,
                                          const std::function<bool(std::size_t, std::size_t)>& progress)
{
    CWallImport result;
    std::string converted;
    try {
        const std::string_view text = csv::DecodeFile(bytes, converted);
        csv::CReader reader(text);
        csv::CRecord record;
        if (!reader.Next(record)) throw CWallImportException("ファイルに見出しの行がありません。");
        const CHeader header = ReadHeader(record.m_fields, bSI, result.m_ignored);
        const auto byMark = PagesByMark(cnt.m_listPage);
        // The keys are copies, unlike those of byMark, because record is filled anew for each row.
        std::unordered_map<std::string, std::size_t> fileMarks;  // the line of each mark read
        CRowReader rows(cnt, header, bSI);
        std::size_t nRows = 0;
        while (reader.Next(record)) {
            // Rows refused below count as well, so the first report comes at data row 4096
            // whatever the rows hold. Stopping drops everything gathered so far.
            if (progress && ++nRows % kRowsPerProgress == 0 && !progress(reader.Position(), text.size()))
                return std::nullopt;
            auto refuse = [&](std::string strReason) {
                result.m_refused.push_back({record.m_nLine, std::move(strReason)});
            };
            // The equal count keeps the field numbers taken from the header in range for this row:
            // under a header of 5 fields, field 4 of a row with 4 fields would not exist.
            if (record.m_fields.size() != header.m_nFields) {
                refuse("列の数 (" + std::to_string(record.m_fields.size()) + ") が見出しの列の数 (" +
                       std::to_string(header.m_nFields) + ") と違います。");
                continue;
            }
            const std::string& mark = record.m_fields[header.m_nMarkField];
            if (mark.empty()) {
                refuse("符号が空です。");
                continue;
            }
            // Only the verdict is used; the mark is looked up and stored exactly as the record
            // holds it.
            if (const ddx::CRead<std::string> read = ddx::ReadFileText(mark); !read) {
                refuse(read.m_strMessage);
                continue;
            }
            const auto [itLine, bFirst] = fileMarks.emplace(mark, record.m_nLine);
            if (!bFirst) {
                refuse("符号" + Quoted(mark) + "は " + std::to_string(itLine->second) + " 行目にもあります。");
                continue;
            }
            const auto itPage = byMark.find(mark);
            if (itPage != byMark.end() && itPage->second.m_nCount > 1) {
                refuse("符号" + Quoted(mark) + "のページが " + std::to_string(itPage->second.m_nCount) +
                       " 枚あります。");
                continue;
            }
            if (itPage != byMark.end()) {
                const std::uint32_t nPage = itPage->second.m_nPage;
                if (!rows.Read(record, *cnt.m_listPage.GetAtIndex(nPage), nPage, result.m_changes, result.m_warnings)) {
                    refuse(rows.m_strRefused);
                    continue;
                }
                ++(rows.Changed() ? result.m_nUpdated : result.m_nUnchanged);
                continue;
            }
            // A new page: its values go straight into it.
            auto pPage = std::make_unique<CZilvan>(bSI);
            pPage->m_strMark = mark;
            std::vector<CFieldChange> values;
            // Index 0 is a filler: these values are written into the new page below and never
            // reach m_changes. When the row is refused, the page goes with pPage.
            if (!rows.Read(record, *pPage, 0, values, result.m_warnings)) {
                refuse(rows.m_strRefused);
                continue;
            }
            for (CFieldChange& value : values)
                ExchangeColumnValue(SheetColumns()[value.m_nColumn], *pPage, value.m_value);
            result.m_added.AddTail(std::move(pPage));
            ++result.m_nAdded;
        }
    } catch (const csv::CCsvException& e) {
        if (e.m_nLine == 0) throw CWallImportException(e.what());
        throw CWallImportException(std::to_string(e.m_nLine) + " 行目: " + e.what());
    }
    return result;
}
