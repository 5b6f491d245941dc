#pragma once
// The wall list: one row per page with its mark, sizes, forces, ratio,
// verdict and the number of its errors and warnings, in the input unit
// system as the screen shows it. The rows can be sorted by any column and
// kept to the pages of one verdict; marks that occur on more than one page
// are known. The list holds no copy of a page: each text is read from the
// page when asked for, so a view draws a screenful of a million rows at
// once. After any change of the pages, Refresh brings the rows up to date.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/calc/Verdict.h"

class CPageList;

enum class EWallColumn { number, mark, thickness, length, height, QD, Q1, Q2, ratio, verdict, errors, warnings };
inline constexpr int kWallColumnCount = static_cast<int>(EWallColumn::warnings) + 1;

// Which pages the list shows: every one, or those of one verdict ("未計算":
// the verdict "-").
enum class EWallFilter { all, ng, error, outOfScope, uncalculated };

class CWallList {
public:
    explicit CWallList(const CPageList& pages);

    // The header of a column, with its unit in the input unit system ("QD(kN)").
    static std::string Header(EWallColumn eColumn);

    // The pages changed (or may have): rows, order and repeated marks anew.
    void Refresh();
    void SetFilter(EWallFilter eFilter);
    EWallFilter GetFilter() const { return m_eFilter; }
    // Sorts by the column, ascending or descending; ties keep page order.
    // No column: page order.
    void Sort(std::optional<EWallColumn> eColumn, bool bDescending);

    std::size_t GetRowCount() const;
    // The index in the page list of the page shown in the row.
    std::size_t PageIndex(std::size_t nRow) const;
    // The row that shows the page at nIndex; none when the filter leaves it out.
    std::optional<std::size_t> RowOfPage(std::size_t nIndex) const;

    // The text of a cell; results of 0 and missing ratios show "-".
    std::string CellText(std::size_t nRow, EWallColumn eColumn) const;
    EVerdict RowVerdict(std::size_t nRow) const;
    // Whether the row's mark is that of another page too.
    bool IsRepeatedMark(std::size_t nRow) const;

    // The rows given, as a spreadsheet takes them from the clipboard: the
    // header line, then a line per row, the cells separated by tabs.
    std::string CopyText(const std::vector<std::size_t>& rows) const;

private:
    void FindRepeatedMarks();
    void Filter();
    void SortRows();

    const CPageList& m_pages;
    EWallFilter m_eFilter = EWallFilter::all;
    std::optional<EWallColumn> m_eSortColumn;
    bool m_bDescending = false;
    bool m_bAllInOrder = true;          // every page in page order: m_rows unused
    std::vector<std::uint32_t> m_rows;  // page indices, row by row
    std::vector<bool> m_repeated;       // by page index
};
