#pragma once
// One verdict per wall and the ratio QD/Qa that goes with it, formed from a
// page's results whenever they are shown (sheet, print, CSV, command line,
// status bar); never a field of the page, never stored in a file.

#include <array>
#include <optional>
#include <string>

class CPageList;
class CZilvan;

enum class EVerdict {
    none,        // "-": not calculated, or changed since this run calculated it
    ok,          // "OK": Q1 > QD or Q2 > QD
    ng,          // "NG": neither
    error,       // "エラー": the calculation raised errors
    outOfScope,  // "適用範囲外": r2 < 0.6, where the reduction for openings does not apply
};
inline constexpr int kVerdictCount = static_cast<int>(EVerdict::outOfScope) + 1;

// "-", "OK", "NG", "エラー" or "適用範囲外".
const char* VerdictText(EVerdict eVerdict);

// Qa, the wall's allowable short-term shear: the larger of Q1 and Q2.
double AllowableShear(double dQ1, double dQ2);
// QD/Qa; empty when Qa is 0 (IsZero).
std::optional<double> ShearRatio(double dQD, double dQa);

struct CWallVerdict {
    EVerdict m_eVerdict = EVerdict::none;
    // QD/Qa of the page's results; empty with "-" and "エラー", whose
    // results are stale or incomplete, and when Qa is 0.
    std::optional<double> m_dRatio;
};

// The verdict of the page as its results and its "uncalculated" mark stand.
CWallVerdict GetWallVerdict(const CZilvan& page);

// The ratio to 3 decimals ("0.826"), or "-" when there is none.
std::string RatioText(const std::optional<double>& dRatio);
// The status bar's text: "判定 OK 0.826", the ratio left out when there is none.
std::string VerdictPaneText(const CWallVerdict& verdict);

// How many pages have each verdict (indexed by EVerdict), of how many.
struct CVerdictCounts {
    std::array<int, kVerdictCount> m_nCounts{};
    int m_nPages = 0;
};
CVerdictCounts CountVerdicts(const CPageList& pages);
// Whether a text of the counts names the pages shown "-" too.
enum EUncalculatedCount { kWithoutUncalculated, kWithUncalculated };
// "全 8 ページ: OK 6, NG 2, エラー 0, 適用範囲外 0": pages shown "-" add to
// the whole only, unless kWithUncalculated counts them too (", 未計算 0").
std::string VerdictCountsText(const CVerdictCounts& counts, EUncalculatedCount eUncalculated = kWithoutUncalculated);
