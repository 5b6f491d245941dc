/*
 * Keeps a list of page indices that stands for the filtered and sorted rows, and reads each cell's
 * text from the page on demand. Filter builds the indices in page order and SortRows then
 * rearranges them, so the two run in that order after each change of filter or sorting. With no
 * filter and no sort column the index list stays empty and row numbers are page indices. Flags for
 * repeated marks are kept by page index, apart from the rows, and only Refresh renews them. Rows
 * and flags go stale when pages are added, removed or changed, until Refresh is called.
 */
#include "core/output/WallList.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <limits>
#include <string_view>

#include "core/model/Globals.h"
#include "core/model/PageList.h"
#include "core/platform/FormatNumber.h"
#include "core/platform/IsZero.h"

namespace {

// Indexed by the value of EWallColumn, so the order must be that of the enum. The force columns
// stand without a unit because Header adds it.
const char* const kHeaders[kWallColumnCount] = {"No.", "符号", "t(mm)",  "L(mm)", "H(mm)", "QD",
                                                "Q1",  "Q2",   "検定比", "判定",  "ｴﾗｰ",   "ﾜｰﾆﾝｸﾞ"};

bool IsForce(EWallColumn e) { return e == EWallColumn::QD || e == EWallColumn::Q1 || e == EWallColumn::Q2; }

// Any column other than QD and Q1 gives Q2, so callers ask only for columns that IsForce accepts.
double Force(const CZilvan& page, EWallColumn e)
{
    return e == EWallColumn::QD ? page.m_dQD : e == EWallColumn::Q1 ? page.m_dQ1 : page.m_dQ2;
}

bool Passes(EWallFilter eFilter, EVerdict eVerdict)
{
    switch (eFilter) {
    case EWallFilter::ng: return eVerdict == EVerdict::ng;
    case EWallFilter::error: return eVerdict == EVerdict::error;
    case EWallFilter::outOfScope: return eVerdict == EVerdict::outOfScope;
    case EWallFilter::uncalculated: return eVerdict == EVerdict::none;
    case EWallFilter::all: break;
    }
    return true;
}

// The number a column sorts by (the mark sorts by its text).
double SortKey(const CZilvan& page, std::size_t nIndex, EWallColumn e)
{
    switch (e) {
    case EWallColumn::thickness: return page.m_dThickness;
    case EWallColumn::length: return page.m_dLength;
    case EWallColumn::height: return page.m_dHeight;
    case EWallColumn::QD:
    case EWallColumn::Q1:
    case EWallColumn::Q2: return Force(page, e);
    // A page without a ratio counts as less than every number: first in ascending order, last in
    // descending.
    case EWallColumn::ratio: return GetWallVerdict(page).m_dRatio.value_or(-std::numeric_limits<double>::infinity());
    // Verdicts sort by their place in EVerdict, not by their text.
    case EWallColumn::verdict: return static_cast<double>(GetWallVerdict(page).m_eVerdict);
    case EWallColumn::errors: return static_cast<double>(page.m_arrErrors.size());
    case EWallColumn::warnings: return static_cast<double>(page.m_arrWarnings.size());
    case EWallColumn::number:
    case EWallColumn::mark: break;
    }
    return static_cast<double>(nIndex);
}

}  // namespace

// The list keeps a reference to the pages, so they must outlive it.
CWallList::CWallList(const CPageList& pages) : m_pages(pages) { Refresh(); }

std::string CWallList::Header(EWallColumn eColumn)
{
    std::string header = kHeaders[static_cast<int>(eColumn)];
    if (IsForce(eColumn)) header += g_bSIUnit ? "(kN)" : "(t)";
    return header;
}

void CWallList::Refresh()
{
    FindRepeatedMarks();
    Filter();
    SortRows();
}

void CWallList::FindRepeatedMarks()
{
    // An open table of the first page of each mark, with its hash: a mark
    // met again marks both pages. Half empty at most, so a look ends soon.
    struct CSlot {
        std::uint32_t nHash;
        std::uint32_t nPage;  // kEmpty: none
    };
    constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
    const std::size_t nPages = m_pages.GetCount();
    // A power of two, so that "& (nSlots - 1)" wraps an index round: 1000 pages give 2048 slots, 3
    // pages give 16. With at least half the slots empty, the endless-looking search below is sure
    // to meet one.
    const std::size_t nSlots = std::bit_ceil(std::max<std::size_t>(nPages * 2, 16));
    std::vector<CSlot> slots(nSlots, CSlot{0, kEmpty});
    m_repeated.assign(nPages, false);
    const std::hash<std::string_view> hash;
    for (std::uint32_t nPage = 0; nPage < nPages; ++nPage) {
        m_pages.Prefetch(nPage + CPageList::kPrefetchAhead);
        const std::string& mark = m_pages.GetAtIndex(nPage)->m_strMark;
        const std::size_t nFull = hash(mark);
        // The shift binds before the ^, so this folds the upper half of the hash into the lower.
        // The slot comes from the low bits of nFull alone.
        const auto nHash = static_cast<std::uint32_t>(nFull >> 32 ^ nFull);
        for (std::size_t i = nFull & (nSlots - 1);; i = (i + 1) & (nSlots - 1)) {
            CSlot& slot = slots[i];
            if (slot.nPage == kEmpty) {
                slot = CSlot{nHash, nPage};
                break;
            }
            // Equal hashes only suggest equal marks; the texts decide. The slot keeps the first
            // page: with one mark on pages 0, 4 and 7, page 4 flags 0 and 4, and page 7 flags 0
            // again and 7.
            if (slot.nHash == nHash && m_pages.GetAtIndex(slot.nPage)->m_strMark == mark) {
                m_repeated[slot.nPage] = true;
                m_repeated[nPage] = true;
                break;
            }
        }
    }
}

void CWallList::SetFilter(EWallFilter eFilter)
{
    m_eFilter = eFilter;
    Filter();
    SortRows();
}

void CWallList::Sort(std::optional<EWallColumn> eColumn, bool bDescending)
{
    m_eSortColumn = eColumn;
    m_bDescending = bDescending;
    // Filtering again puts the rows back in page order, which the stable sort needs for ties to
    // follow the pages rather than the previous sort. It also fills m_rows when the list was in
    // the all-in-order state until now.
    Filter();
    SortRows();
}

void CWallList::Filter()
{
    m_rows.clear();
    // A sort by number does not count as in order here, even ascending: it gets a filled m_rows.
    m_bAllInOrder = m_eFilter == EWallFilter::all && !m_eSortColumn;
    if (m_bAllInOrder) return;
    std::uint32_t nIndex = 0;
    for (const CZilvan& page : m_pages) {
        if (Passes(m_eFilter, GetWallVerdict(page).m_eVerdict)) m_rows.push_back(nIndex);
        ++nIndex;
    }
}

void CWallList::SortRows()
{
    // Filter has left the rows ascending by page, so the number column needs at most a reversal.
    // Without a column the descending flag has no effect.
    if (!m_eSortColumn || *m_eSortColumn == EWallColumn::number) {
        if (m_bDescending && m_eSortColumn) std::reverse(m_rows.begin(), m_rows.end());
        return;
    }
    const EWallColumn eColumn = *m_eSortColumn;
    const bool bDescending = m_bDescending;
    if (eColumn == EWallColumn::mark) {
        // The first 8 bytes decide most comparisons without a look at the page.
        struct CMarkKey {
            std::uint64_t nPrefix;  // big-endian: compares as the bytes do
            std::string_view mark;
            std::uint32_t nPage;
        };
        std::vector<CMarkKey> keyed;
        keyed.reserve(m_rows.size());
        for (std::uint32_t nIndex : m_rows) {
            // A view of the page's own text, so the pages must not change until the sort is done.
            const std::string_view mark = m_pages.GetAtIndex(nIndex)->m_strMark;
            std::uint64_t nPrefix = 0;
            // Marks shorter than 8 bytes are filled up with zeros: "W1" gives 0x5731000000000000,
            // less than "W10" with 0x5731300000000000. The cast to unsigned char keeps bytes from
            // 0x80 up, as in Japanese marks, from spreading their sign over the prefix.
            for (std::size_t i = 0; i < 8; ++i)
                nPrefix = nPrefix << 8 | (i < mark.size() ? static_cast<unsigned char>(mark[i]) : 0u);
            keyed.push_back({nPrefix, mark, nIndex});
        }
        // Descending swaps the operands instead of reversing the result, so equal marks stay in
        // page order both ways. Equal prefixes fall back to the whole mark.
        std::stable_sort(keyed.begin(), keyed.end(), [bDescending](const CMarkKey& a, const CMarkKey& b) {
            const CMarkKey& x = bDescending ? b : a;
            const CMarkKey& y = bDescending ? a : b;
            return x.nPrefix != y.nPrefix ? x.nPrefix < y.nPrefix : x.mark < y.mark;
        });
        for (std::size_t i = 0; i < keyed.size(); ++i) m_rows[i] = keyed[i].nPage;
        return;
    }
    // The keys once, then the rows by them.
    std::vector<std::pair<double, std::uint32_t>> keyed;
    // Each key is worked out once per row, not at each comparison; for ratio and verdict that
    // saves a GetWallVerdict call every time.
    keyed.reserve(m_rows.size());
    for (std::uint32_t nIndex : m_rows)
        keyed.emplace_back(SortKey(*m_pages.GetAtIndex(nIndex), nIndex, eColumn), nIndex);
    std::stable_sort(keyed.begin(), keyed.end(), [bDescending](const auto& a, const auto& b) {
        return bDescending ? b.first < a.first : a.first < b.first;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) m_rows[i] = keyed[i].second;
}

std::size_t CWallList::GetRowCount() const { return m_bAllInOrder ? m_pages.GetCount() : m_rows.size(); }

// nRow must be below GetRowCount(); it is not checked here.
std::size_t CWallList::PageIndex(std::size_t nRow) const { return m_bAllInOrder ? nRow : m_rows[nRow]; }

std::optional<std::size_t> CWallList::RowOfPage(std::size_t nIndex) const
{
    if (m_bAllInOrder) return nIndex < m_pages.GetCount() ? std::optional<std::size_t>(nIndex) : std::nullopt;
    // Sorted rows are in no order of index, so the search goes through them one by one.
    const auto it = std::find(m_rows.begin(), m_rows.end(), nIndex);
    if (it == m_rows.end()) return std::nullopt;
    return static_cast<std::size_t>(it - m_rows.begin());
}

std::string CWallList::CellText(std::size_t nRow, EWallColumn eColumn) const
{
    const std::size_t nIndex = PageIndex(nRow);
    const CZilvan& page = *m_pages.GetAtIndex(static_cast<std::ptrdiff_t>(nIndex));
    switch (eColumn) {
    case EWallColumn::number: return std::to_string(nIndex + 1);
    case EWallColumn::mark: return page.m_strMark;
    case EWallColumn::thickness: return FormatNumber("%.1f", page.m_dThickness);
    case EWallColumn::length: return FormatNumber("%.1f", page.m_dLength);
    case EWallColumn::height: return FormatNumber("%.1f", page.m_dHeight);
    case EWallColumn::QD:
    case EWallColumn::Q1:
    case EWallColumn::Q2: {
        const double d = Force(page, eColumn);
        // The force is already in the input unit system, so only the decimals depend on it: 1 for
        // kN, 2 for t.
        return IsZero(d) ? "-" : FormatNumber(g_bSIUnit ? "%.1f" : "%.2f", d);
    }
    case EWallColumn::ratio: return RatioText(GetWallVerdict(page).m_dRatio);
    case EWallColumn::verdict: return VerdictText(GetWallVerdict(page).m_eVerdict);
    case EWallColumn::errors: return std::to_string(page.m_arrErrors.size());
    case EWallColumn::warnings: return std::to_string(page.m_arrWarnings.size());
    }
    return {};
}

EVerdict CWallList::RowVerdict(std::size_t nRow) const
{
    return GetWallVerdict(*m_pages.GetAtIndex(static_cast<std::ptrdiff_t>(PageIndex(nRow)))).m_eVerdict;
}

// The flags cover the whole page list, so a mark counts as repeated even when the filter hides the
// other page that has it.
bool CWallList::IsRepeatedMark(std::size_t nRow) const { return m_repeated[PageIndex(nRow)]; }

// rows holds row numbers of the current view, not page indices, and the lines come out in the
// order given.
std::string CWallList::CopyText(const std::vector<std::size_t>& rows) const
{
    std::string text;
    auto line = [&text](auto cell) {
        for (int c = 0; c < kWallColumnCount; ++c) {
            if (c > 0) text += '\t';
            std::string field = cell(static_cast<EWallColumn>(c));
            // A mark's own tab or line end would start another cell.
            std::replace_if(
                field.begin(), field.end(), [](char ch) { return ch == '\t' || ch == '\n' || ch == '\r'; }, ' ');
            text += field;
        }
        text += '\n';
    };
    line(&CWallList::Header);
    for (std::size_t nRow : rows) line([this, nRow](EWallColumn e) { return CellText(nRow, e); });
    return text;
}
