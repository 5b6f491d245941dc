#pragma once
// Whether the papers of a print job fit the printable area, as the page
// setup and zilvan-cli print check it before a job: the sheets side by side
// (columns x a sheet's width) and one below the other (rows x a sheet's
// height, with the rows printed under it) together with the page number's
// line, the header in the top margin, and the summary's lines across. A job
// whose papers would carry nothing but page numbers is refused.

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Canvas.h"

class CZilvanCnt;
struct CPrintFont;
struct CPrintSettings;

struct CPaperFit {
    // Not one character of the print font fits between the margins and the
    // paper's right or bottom edge (margins or font far too large).
    bool m_bNothingFits = false;
    // Then, whether the left margin (rather than the top one) is the cause.
    bool m_bAcross = false;
    // What does not fit, one sentence each.
    std::vector<std::string> m_arrOverflows;
};

// The check for the settings and the print font on a printable area of the
// canvas's device (its top left at (0, 0)), with the sheets of the
// project's reduction formula. Leaves the canvas in its default font.
CPaperFit CheckPaperFit(const CPrintSettings& settings, const CPrintFont& font, const CZilvanCnt& cnt, CCanvas& canvas,
                        CSize area);

// What the page setup asks when something does not fit: the sentences and
// "このまま設定しますか？".
std::string OverflowQuestion(const CPaperFit& fit);

inline constexpr std::string_view kNothingFitsMessage =
    "余白または印刷フォントが大きすぎて、用紙にはページ番号のほかに何も印刷されません。"
    "上余白、左余白または印刷フォントを小さくしてください。";
inline constexpr std::string_view kSheetsOverflow = "シートが用紙に収まりません。";
inline constexpr std::string_view kHeaderOverflow = "上余白にヘッダーが収まりません。";
inline constexpr std::string_view kSummaryOverflow = "一覧表が用紙の幅に収まりません。";
