// The wall section check of one page: input checks, reduction factor for the
// opening, shear capacities Q1 and Q2 with their judgements, and the design
// of the reinforcement round the opening.

#include <climits>
#include <cmath>

#include "core/calc/ColumnCheck.h"
#include "core/calc/PageMessages.h"
#include "core/calc/Pick.h"
#include "core/calc/Verdict.h"
#include "core/calc/WallTrace.h"
#include "core/model/ResultFields.h"
#include "core/model/ZilvanCnt.h"
#include "core/platform/IsZero.h"

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

// The calculation's messages, each a shared text made once.
const CSharedString kAbnormal("計算結果が異常です");
const CSharedString kNoConcrete("コンクリート材質が未定義です");
const CSharedString kNoWallBarMaterial("壁筋材質が未定義です");
const CSharedString kNoWallBar("壁筋が未定義です");
const CSharedString kNoOpeningBar("開口補強筋が未定義です");
const CSharedString kWallSize("壁寸法が異常です");
const CSharedString kClearSize("壁内法寸法が異常です");
const CSharedString kOpeningSize("開口寸法が異常です");
const CSharedString kOpeningNegative("開口寸法が負の値です");
const CSharedString kWallBarPitch("壁筋ピッチが異常です");
const CSharedString kInputAbnormal("入力値が異常です");
const CSharedString kThin("壁厚が12cm未満です");
const CSharedString kThinForHeight("壁厚が内法高さの1/30未満です");
const CSharedString kNeedsDouble("壁厚が20cm以上のため複筋とする必要があります");
const CSharedString kPitchOver30("壁筋の間隔が30cmより大きい");
const CSharedString kStaggeredPitchOver45("千鳥壁筋の間隔が45cmより大きい");
const CSharedString kFactorUnder1("倍率ｎが1.0未満です");
const CSharedString kQsZero("設計せん断力Qsが0.0です");
const CSharedString kR2Under06("開口低減率ｒ2が0.6より小さい");
const CSharedString kPsOver("Psが1.2%以上です。1.2%として計算します");
const CSharedString kPsUnder("Psが0.25%未満です");
const CSharedString kInsufficient("壁耐力が不足しています");
const CSharedString kWallBarAllowable("壁筋材質の許容応力度が異常です");
const CSharedString kOpeningBarArea("開口補強筋の断面積が異常です");

template <class... Values>
bool AllFinite(Values... values)
{
    // Tested together, without a branch for each.
    return (static_cast<int>(std::isfinite(values)) & ...) != 0;
}

// Every number the page feeds into the calculation, the columns' included.
bool InputsFinite(const CZilvan& page)
{
    return AllFinite(page.m_dThickness, page.m_dLength, page.m_dHeight, page.m_dClearLength, page.m_dClearHeight,
                     page.m_dOpeningWidth, page.m_dOpeningHeight, page.m_dQs, page.m_dFactorN, page.m_dOpeningWidth2,
                     page.m_dOpeningHeight2, page.m_dColumnB[0], page.m_dColumnB[1], page.m_dColumnD[0],
                     page.m_dColumnD[1], page.m_dColumnDt[0], page.m_dColumnDt[1]);
}

// Number of bars of area dArea giving dNeeded: the ceiling plus 0.5,
// truncated. False when that is no finite number within the range of int.
bool BarCount(double dNeeded, double dArea, int& nCount)
{
    const double dCount = std::ceil(dNeeded / dArea) + 0.5;
    if (!(dCount > static_cast<double>(INT_MIN) && dCount < static_cast<double>(INT_MAX))) return false;
    nCount = static_cast<int>(dCount);
    return true;
}

// The error of a calculation whose numbers overflowed (inputs near the
// limits of a double): it stops, and nothing is judged.
ECheckResult StopAbnormal(CZilvan& page, CPageMessages& messages)
{
    messages.AddError(kAbnormal);
    page.m_nJudge1 = kNotJudged;
    page.m_nJudge2 = kNotJudged;
    return kCheckStopped;
}

// The records a wall page names, found for the calculation (none: nullptr).
struct CWallRecords {
    CFoundConcrete m_concrete;
    CFoundSteel m_wallBarMaterial;
    const CBar* m_pWallBar1;
    const CBar* m_pWallBar2;  // also nullptr when the page gives one bar size
    const CBar* m_pVertBar;
    const CBar* m_pHorzBar;
    const CBar* m_pDiagBar;
    CColumnRecords m_columns;
};

// The check of one page with its records; the conditions that raise
// messages or pick values are selects where the inputs decide them. The
// trace (kTraced) takes each value where the check has it at hand; made
// without it, the check has no trace step left in it.
template <bool kTraced>
ECheckResult CheckWallOf(const CWallRecords& records, int nRateFormula, CZilvan& page, CPageMessages& messages,
                         CWallTrace* pTrace)
{
    // Clean results: a stop leaves only what this run computed, and they
    // are the results of the page as it is now.
    result_fields::Clear(page);
    page.m_bUncalculated = false;
    if constexpr (kTraced) *pTrace = CWallTrace{};

    const CBar* pWallBar1 = records.m_pWallBar1;
    const CBar* pVertBar = records.m_pVertBar;
    const CBar* pHorzBar = records.m_pHorzBar;
    const CBar* pDiagBar = records.m_pDiagBar;
    messages.AddErrorIf(!records.m_concrete.m_pRecord, kNoConcrete);
    messages.AddErrorIf(!records.m_wallBarMaterial.m_pRecord, kNoWallBarMaterial);
    messages.AddErrorIf(!pWallBar1, kNoWallBar);
    messages.AddErrorIf(!pVertBar || !pHorzBar || !pDiagBar, kNoOpeningBar);

    // Lengths in cm from here on.
    const double L = page.m_dLength / 10.0;
    const double H = page.m_dHeight / 10.0;
    const double Lc = page.m_dClearLength / 10.0;
    const double Hc = page.m_dClearHeight / 10.0;
    const double t = page.m_dThickness / 10.0;
    const double lo = page.m_dOpeningWidth / 10.0;
    const double ho = page.m_dOpeningHeight / 10.0;
    const int nArrangement = page.m_nArrangement;
    const int nPitch = page.m_nWallBarPitch;
    const double dQs = page.m_dQs;
    const double dFactorN = page.m_dFactorN;
    messages.AddErrorIf(L <= 0 || H <= 0 || t <= 0, kWallSize);
    messages.AddErrorIf(Lc <= 0 || Hc <= 0 || Lc >= L || Hc >= H, kClearSize);
    messages.AddErrorIf(lo >= Lc || ho >= Hc, kOpeningSize);
    messages.AddErrorIf(lo < 0 || ho < 0, kOpeningNegative);
    messages.AddErrorIf(nPitch <= 0, kWallBarPitch);
    messages.AddErrorIf(!InputsFinite(page), kInputAbnormal);

    messages.AddWarningIf(t < 12, kThin);
    messages.AddWarningIf(Hc / 30.0 > t, kThinForHeight);
    messages.AddWarningIf(t >= 20 && nArrangement == kSingleBars, kNeedsDouble);
    messages.AddWarningIf(nPitch > 300 && nArrangement != kStaggeredBars, kPitchOver30);
    messages.AddWarningIf(nPitch > 450 && nArrangement == kStaggeredBars, kStaggeredPitchOver45);
    messages.AddWarningIf(dFactorN < 1.0, kFactorUnder1);
    messages.AddWarningIf(IsZero(dQs), kQsZero);

    if (messages.HasErrors()) return kCheckStopped;

    // Design shear and reduction factor for the opening.
    const double QD = std::fabs(dQs) * dFactorN;
    page.m_dQD = QD;
    const double r1 = 1.0 - lo / L;
    const double r2 = 1.0 - std::sqrt(lo * ho / (L * H));
    const double r3 = 1.0 - ho / H;
    page.m_dR1 = r1;
    page.m_dR2 = r2;
    page.m_dR3 = r3;
    const bool bR1 = r1 < r2;
    const double r12 = bR1 ? r1 : r2;
    const bool bR3 = nRateFormula == 0 && r3 < r12;
    const double r = bR3 ? r3 : r12;

    // Q1: the wall concrete.
    const double fs = records.m_concrete.m_dShearS;
    const double Q1 = r * t * L * fs / 1000.0;
    page.m_dQ1 = Q1;
    if (!AllFinite(QD, r1, r2, r3, fs, Q1)) return StopAbnormal(page, messages);
    const int nJudge1 = Q1 > QD ? kJudgeOK : kJudgeNG;
    page.m_nJudge1 = nJudge1;
    messages.AddWarningIf(r2 < 0.6, kR2Under06);

    // Qw: the wall bars (two sizes: their mean area).
    const CBar* pWallBar2 = records.m_pWallBar2;
    const double a1 = pWallBar1->m_dArea;
    const double a2 = (pWallBar2 ? pWallBar2 : pWallBar1)->m_dArea;
    double aw = Pick(pWallBar2 != nullptr, (a1 + a2) / 2.0, a1);
    aw = Pick(nArrangement != kSingleBars, aw * 2.0, aw);
    // ft for the opening bars; the wall bars as shear reinforcement take wft.
    const double ft = records.m_wallBarMaterial.m_dTensileS;
    const double wft = records.m_wallBarMaterial.m_dShearBarS;
    const double ps = aw / (t * nPitch / 10.0);
    const bool bPsOver = ps > 0.012;
    messages.AddWarningIf(bPsOver, kPsOver);
    const double psUsed = bPsOver ? 0.012 : ps;
    const double Qw = psUsed * t * Lc * wft / 1000.0;
    page.m_dQw = Qw;

    // Q2: wall bars and the two columns.
    CheckColumnsOf<kTraced>(records.m_columns, page, fs, messages, pTrace);
    const double Qc0 = page.m_dQc[0];
    const double Qc1 = page.m_dQc[1];
    const double Q2 = (Qw + Qc0 + Qc1) * r;
    page.m_dQ2 = Q2;
    const double dPs = ps * 100.0;
    page.m_dPs = dPs;
    if (!AllFinite(ft, dPs, Qw, Qc0, Qc1, Q2)) return StopAbnormal(page, messages);
    const int nJudge2 = Q2 > QD ? kJudgeOK : kJudgeNG;
    page.m_nJudge2 = nJudge2;
    messages.AddWarningIf(dPs < 0.25, kPsUnder);
    messages.AddWarningIf(nJudge1 == kJudgeNG && nJudge2 == kJudgeNG, kInsufficient);
    if constexpr (kTraced) {
        pTrace->m_dFc = records.m_concrete.m_pRecord->GetDesignFc();
        pTrace->m_dFs = fs;
        pTrace->m_dFt = ft;
        pTrace->m_dWft = wft;
        pTrace->m_dR = r;
        pTrace->m_eGoverning = bR3 ? EReductionFactor::r3 : bR1 ? EReductionFactor::r1 : EReductionFactor::r2;
        pTrace->m_dAw = aw;
        pTrace->m_dPs = ps;
        pTrace->m_dPsUsed = psUsed;
        pTrace->m_dQa = AllowableShear(Q1, Q2);
        pTrace->m_dRatio = ShearRatio(QD, *pTrace->m_dQa);
    }

    // The opening of the reinforcement design; a size not given (0) is that
    // of the reduction, and the page keeps its 0.
    const double lo2 = (IsZero(page.m_dOpeningWidth2) ? page.m_dOpeningWidth : page.m_dOpeningWidth2) / 10.0;
    const double ho2 = (IsZero(page.m_dOpeningHeight2) ? page.m_dOpeningHeight : page.m_dOpeningHeight2) / 10.0;

    // The shear the opening carries: QD when Q1 suffices, else the larger of
    // Q1 and r Qw, the latter over the clear sizes.
    const double v = r * Qw;
    const bool bQ1NG = nJudge1 == kJudgeNG;
    const bool bByBars = bQ1NG && v > Q1;
    const double Q0 = bQ1NG ? (bByBars ? v : Q1) : QD;
    const double l = bByBars ? Lc : L;
    const double h = bByBars ? Hc : H;
    messages.AddErrorIf(lo2 >= l || ho2 >= h, kOpeningSize);
    messages.AddErrorIf(lo2 < 0 || ho2 < 0, kOpeningNegative);
    messages.AddErrorIf(ft <= 0, kWallBarAllowable);
    const double aV = pVertBar->m_dArea;
    const double aH = pHorzBar->m_dArea;
    const double aD = pDiagBar->m_dArea;
    messages.AddErrorIf(aV <= 0 || aH <= 0 || aD <= 0, kOpeningBarArea);
    if constexpr (kTraced) {
        pTrace->m_dQ0 = Q0;
        pTrace->m_eQ0From = bByBars ? EOpeningForce::rQw : bQ1NG ? EOpeningForce::Q1 : EOpeningForce::QD;
        pTrace->m_dL = l;
        pTrace->m_dH = h;
        pTrace->m_dLo2 = lo2;
        pTrace->m_dHo2 = ho2;
        pTrace->m_dAV = aV;
        pTrace->m_dAH = aH;
        pTrace->m_dAD = aD;
    }

    if (messages.HasErrors()) return kCheckStopped;

    // Tensions at the opening and the bars that carry them.
    const double Td = (lo2 + ho2) * Q0 / (2.0 * kSqrt2 * l);
    const double Tv = Q0 * ho2 / (2.0 * (l - lo2));
    const double Th = Q0 * lo2 * h / (2.0 * (h - ho2) * l);
    const double AtD = Td * 1000.0 / ft;
    const double AtV = Tv * 1000.0 / ft;
    const double AtH = Th * 1000.0 / ft;
    page.m_dTd = Td;
    page.m_dTv = Tv;
    page.m_dTh = Th;
    page.m_dAtD = AtD;
    page.m_dAtV = AtV;
    page.m_dAtH = AtH;
    if (!AllFinite(Td, Tv, Th, AtD, AtV, AtH) || !BarCount(AtV, aV, page.m_nBarCountV) ||
        !BarCount(AtH, aH, page.m_nBarCountH))
        return StopAbnormal(page, messages);
    double dAtDPrime = (page.m_nBarCountV * aV + page.m_nBarCountH * aH - 2.0 * aw) / kSqrt2;
    dAtDPrime = dAtDPrime < 0 ? 0.0 : dAtDPrime;
    page.m_dAtDPrime = dAtDPrime;
    double dDiagNeeded = AtD - dAtDPrime;
    dDiagNeeded = dDiagNeeded < 0 ? 0.0 : dDiagNeeded;
    if (!std::isfinite(dAtDPrime) || !BarCount(dDiagNeeded, aD, page.m_nBarCountD)) return StopAbnormal(page, messages);
    return kCheckDone;
}

}  // namespace

ECheckResult CZilvanCnt::CheckWall(CZilvan& page, CWallTrace* pTrace) const
{
    BeginCalculation();
    return CheckPage(page, pTrace);
}

ECheckResult CZilvanCnt::CheckPage(CZilvan& page, CWallTrace* pTrace) const
{
    const CWallRecords records{
        m_lookup.Find(m_listConcrete, page.m_strConcrete),
        m_lookup.Find(m_listBarRaw, page.m_strWallBarMaterial),
        m_lookup.Find(m_listBar, page.m_strWallBar1),
        // An empty second bar name means one bar size.
        page.m_strWallBar2.empty() ? nullptr : m_lookup.Find(m_listBar, page.m_strWallBar2),
        m_lookup.Find(m_listBar, page.m_strVertBar),
        m_lookup.Find(m_listBar, page.m_strHorzBar),
        m_lookup.Find(m_listBar, page.m_strDiagBar),
        {m_lookup.Find(m_listBarRaw, page.m_strHoopMaterial),
         {m_lookup.Find(m_listBar, page.m_strHoopBar[0]), m_lookup.Find(m_listBar, page.m_strHoopBar[1])}},
    };
    CPageMessages messages(page, CPageMessages::restart);
    const ECheckResult eResult = pTrace ? CheckWallOf<true>(records, m_nRateFormula, page, messages, pTrace)
                                        : CheckWallOf<false>(records, m_nRateFormula, page, messages, nullptr);
    messages.Store();
    return eResult;
}
