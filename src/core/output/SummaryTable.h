#pragma once
// The summary printed after the sheets: one line per page (No., 符号, t, L,
// H, r, QD, Q1, Q2, Qa, 検定比, 判定) under a header line with the units of
// the output unit system, and the totals per verdict as the last line. The
// lines are drawn on the fixed character grid, so each column is a number
// of bytes of the line's cp932 form; every page line is as wide as the
// header.

#include <cstddef>
#include <optional>
#include <string>

#include "core/calc/WallTrace.h"

class CPageList;
class CZilvan;

class CSummaryTable {
public:
    // The table of nPages pages in output unit system nOutputSI; No. is as
    // wide as the largest number.
    CSummaryTable(std::size_t nPages, int nOutputSI);

    std::string Header() const;
    // The line of the page at nIndex; r comes from the trace of its stored
    // results ("-" without one), the rest from the results themselves.
    std::string PageLine(std::size_t nIndex, const CZilvan& page, const std::optional<CWallTrace>& trace) const;
    // "全 8 ページ: OK 6, NG 2, エラー 0, 適用範囲外 0, 未計算 0".
    static std::string TotalsLine(const CPageList& pages);
    // The bytes of the header and of every page line.
    std::size_t LineBytes() const;

    // The marks keep this many bytes.
    static constexpr std::size_t kMarkBytes = 8;

private:
    int m_nNumberWidth;
    int m_nOutputSI;
};
