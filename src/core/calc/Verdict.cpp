/*
 * Derives a wall's verdict from the judgements, message lists, r2 and uncalculated mark of its
 * page, and formats it for display. VerdictOf makes the choice for both the single verdict and the
 * counts, so the two agree. The page is only read.
 */
#include "core/calc/Verdict.h"

#include <cstdio>

#include "core/model/PageList.h"
#include "core/platform/FormatNumber.h"
#include "core/platform/IsZero.h"

namespace {

int Index(EVerdict eVerdict) { return static_cast<int>(eVerdict); }

EVerdict VerdictOf(const CZilvan& page)
{
    // A calculation stopped by an error can leave both judgements at kNotJudged, so messages count
    // as a sign of it too.
    const bool bCalculated = page.m_nJudge1 != kNotJudged || page.m_nJudge2 != kNotJudged ||
                             !page.m_arrErrors.empty() || !page.m_arrWarnings.empty();
    if (!bCalculated || page.m_bUncalculated) return EVerdict::none;
    // The order decides: errors come before r2, which a stopped calculation may not have reached,
    // and r2 = 0.55 gives outOfScope even when Q1 exceeds QD.
    if (!page.m_arrErrors.empty()) return EVerdict::error;
    if (page.m_dR2 < 0.6) return EVerdict::outOfScope;
    return page.m_nJudge1 == kJudgeOK || page.m_nJudge2 == kJudgeOK ? EVerdict::ok : EVerdict::ng;
}

}  // namespace

const char* VerdictText(EVerdict eVerdict)
{
    // Must stay in the order of EVerdict, whose value is the index.
    static const char* const texts[kVerdictCount] = {"-", "OK", "NG", "エラー", "適用範囲外"};
    return texts[Index(eVerdict)];
}

double AllowableShear(double dQ1, double dQ2) { return dQ1 > dQ2 ? dQ1 : dQ2; }

std::optional<double> ShearRatio(double dQD, double dQa)
{
    if (IsZero(dQa)) return std::nullopt;
    return dQD / dQa;
}

CWallVerdict GetWallVerdict(const CZilvan& page)
{
    CWallVerdict verdict;
    verdict.m_eVerdict = VerdictOf(page);
    // outOfScope still gets its ratio. With QD = 413, Q1 = 450 and Q2 = 500, Qa is 500 and the
    // ratio 0.826.
    if (verdict.m_eVerdict != EVerdict::none && verdict.m_eVerdict != EVerdict::error)
        verdict.m_dRatio = ShearRatio(page.m_dQD, AllowableShear(page.m_dQ1, page.m_dQ2));
    return verdict;
}

std::string RatioText(const std::optional<double>& dRatio) { return dRatio ? FormatNumber("%.3f", *dRatio) : "-"; }

std::string VerdictPaneText(const CWallVerdict& verdict)
{
    std::string text = "判定 ";
    text += VerdictText(verdict.m_eVerdict);
    if (verdict.m_dRatio) {
        text += ' ';
        text += RatioText(verdict.m_dRatio);
    }
    return text;
}

CVerdictCounts CountVerdicts(const CPageList& pages)
{
    CVerdictCounts counts;
    // Pages without a verdict are counted under none, so the counts add up to m_nPages.
    for (const CZilvan& page : pages) ++counts.m_nCounts[Index(VerdictOf(page))];
    counts.m_nPages = static_cast<int>(pages.GetCount());
    return counts;
}

std::string VerdictCountsText(const CVerdictCounts& counts, EUncalculatedCount eUncalculated)
{
    const auto& n = counts.m_nCounts;
    char sz[192];
    const int nLength = std::snprintf(sz, sizeof sz, "全 %d ページ: OK %d, NG %d, エラー %d, 適用範囲外 %d",
                                      counts.m_nPages, n[Index(EVerdict::ok)], n[Index(EVerdict::ng)],
                                      n[Index(EVerdict::error)], n[Index(EVerdict::outOfScope)]);
    // The second part starts at nLength, over the first part's terminating null.
    if (eUncalculated == kWithUncalculated)
        std::snprintf(sz + nLength, sizeof sz - static_cast<std::size_t>(nLength), ", 未計算 %d",
                      n[Index(EVerdict::none)]);
    return sz;
}
