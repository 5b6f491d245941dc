// The wall section check of one page: input checks, reduction factor for the
// opening, shear capacities Q1 and Q2 with their judgements, and the design
// of the reinforcement round the opening.

#include <climits>
#include <cmath>
#include <initializer_list>

#include "calc/ColumnCheck.h"
#include "calc/IsZero.h"
#include "calc/PageMessages.h"
#include "model/ZilvanCnt.h"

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

// Every number the page feeds into the calculation, the columns' included.
bool InputsFinite(const CZilvan& page)
{
    for (double d : {page.m_dThickness, page.m_dLength, page.m_dHeight, page.m_dClearLength,
                     page.m_dClearHeight, page.m_dOpeningWidth, page.m_dOpeningHeight, page.m_dQs,
                     page.m_dFactorN, page.m_dOpeningWidth2, page.m_dOpeningHeight2,
                     page.m_dColumnB[0], page.m_dColumnB[1], page.m_dColumnD[0],
                     page.m_dColumnD[1], page.m_dColumnDt[0], page.m_dColumnDt[1]}) {
        if (!std::isfinite(d)) return false;
    }
    return true;
}

bool AllFinite(std::initializer_list<double> values)
{
    for (double d : values)
        if (!std::isfinite(d)) return false;
    return true;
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
int StopAbnormal(CZilvan& page, CPageMessages& messages)
{
    messages.AddError(kAbnormal);
    page.m_nJudge1 = 0;
    page.m_nJudge2 = 0;
    return 1;
}

}  // namespace

int CZilvanCnt::CheckWall(CZilvan& page) const
{
    BeginCalculation();
    return CheckPage(page);
}

int CZilvanCnt::CheckPage(CZilvan& page) const
{
    const CConcreteRaw* pConcrete = m_lookup.Find(m_listConcrete, page.m_strConcrete);
    const CBarRaw* pWallBarMaterial = m_lookup.Find(m_listBarRaw, page.m_strWallBarMaterial);
    const CBar* pWallBar1 = m_lookup.Find(m_listBar, page.m_strWallBar1);
    // An empty second bar name means one bar size.
    const CBar* pWallBar2 = page.m_strWallBar2.empty() ? nullptr : m_lookup.Find(m_listBar, page.m_strWallBar2);
    const CBar* pVertBar = m_lookup.Find(m_listBar, page.m_strVertBar);
    const CBar* pHorzBar = m_lookup.Find(m_listBar, page.m_strHorzBar);
    const CBar* pDiagBar = m_lookup.Find(m_listBar, page.m_strDiagBar);

    page.m_nJudge1 = 0;
    page.m_nJudge2 = 0;
    CPageMessages messages(page, CPageMessages::restart);

    if (!pConcrete) messages.AddError(kNoConcrete);
    if (!pWallBarMaterial) messages.AddError(kNoWallBarMaterial);
    if (!pWallBar1) messages.AddError(kNoWallBar);
    if (!pVertBar || !pHorzBar || !pDiagBar) messages.AddError(kNoOpeningBar);

    // Lengths in cm from here on.
    const double L = page.m_dLength / 10.0;
    const double H = page.m_dHeight / 10.0;
    const double Lc = page.m_dClearLength / 10.0;
    const double Hc = page.m_dClearHeight / 10.0;
    const double t = page.m_dThickness / 10.0;
    const double lo = page.m_dOpeningWidth / 10.0;
    const double ho = page.m_dOpeningHeight / 10.0;
    if (L <= 0 || H <= 0 || t <= 0) messages.AddError(kWallSize);
    if (Lc <= 0 || Hc <= 0 || Lc >= L || Hc >= H) messages.AddError(kClearSize);
    if (lo >= Lc || ho >= Hc) messages.AddError(kOpeningSize);
    if (lo < 0 || ho < 0) messages.AddError(kOpeningNegative);
    if (page.m_nWallBarPitch <= 0) messages.AddError(kWallBarPitch);
    if (!InputsFinite(page)) messages.AddError(kInputAbnormal);

    const int nArrangement = page.m_nArrangement;
    const int nPitch = page.m_nWallBarPitch;
    if (t < 12) messages.AddWarning(kThin);
    if (Hc / 30.0 > t) messages.AddWarning(kThinForHeight);
    if (t >= 20 && nArrangement == 0) messages.AddWarning(kNeedsDouble);
    if (nPitch > 300 && nArrangement != 2) messages.AddWarning(kPitchOver30);
    if (nPitch > 450 && nArrangement == 2) messages.AddWarning(kStaggeredPitchOver45);
    if (page.m_dFactorN < 1.0) messages.AddWarning(kFactorUnder1);
    if (IsZero(page.m_dQs)) messages.AddWarning(kQsZero);

    if (messages.HasErrors()) return 1;

    // Design shear and reduction factor for the opening.
    const double QD = std::fabs(page.m_dQs) * page.m_dFactorN;
    page.m_dQD = QD;
    const double r1 = 1.0 - lo / L;
    const double r2 = 1.0 - std::sqrt(lo * ho / (L * H));
    const double r3 = 1.0 - ho / H;
    page.m_dR1 = r1;
    page.m_dR2 = r2;
    page.m_dR3 = r3;
    double r = r1 < r2 ? r1 : r2;
    if (m_nRateFormula == 0 && r3 < r) r = r3;

    // Q1: the wall concrete.
    const double fs = pConcrete->GetShearAllowable(1);
    const double Q1 = r * t * L * fs / 1000.0;
    page.m_dQ1 = Q1;
    if (!AllFinite({QD, r1, r2, r3, fs, Q1})) return StopAbnormal(page, messages);
    page.m_nJudge1 = Q1 > QD ? 1 : 2;
    if (r2 < 0.6) messages.AddWarning(kR2Under06);

    // Qw: the wall bars.
    double aw = pWallBar2 ? (pWallBar1->m_dArea + pWallBar2->m_dArea) / 2.0 : pWallBar1->m_dArea;
    if (nArrangement != 0) aw *= 2.0;
    double dDia = pWallBar1->m_dDia;
    if (pWallBar2 && pWallBar2->m_dDia > dDia) dDia = pWallBar2->m_dDia;
    const double ft = pWallBarMaterial->GetTensileAllowable(1, dDia);
    double ps = aw / (t * nPitch / 10.0);
    page.m_dPs = ps;
    if (ps > 0.012) {
        ps = 0.012;
        messages.AddWarning(kPsOver);
    }
    const double Qw = ps * t * Lc * ft / 1000.0;
    page.m_dQw = Qw;

    // Q2: wall bars and the two columns.
    const CColumnRecords columnRecords{m_lookup.Find(m_listBarRaw, page.m_strHoopMaterial),
                                       {m_lookup.Find(m_listBar, page.m_strHoopBar[0]),
                                        m_lookup.Find(m_listBar, page.m_strHoopBar[1])}};
    CheckColumnsOf(columnRecords, page, fs, messages);
    const double Q2 = (Qw + page.m_dQc[0] + page.m_dQc[1]) * r;
    page.m_dQ2 = Q2;
    page.m_dPs *= 100.0;
    if (!AllFinite({ft, page.m_dPs, Qw, page.m_dQc[0], page.m_dQc[1], Q2})) return StopAbnormal(page, messages);
    page.m_nJudge2 = Q2 > QD ? 1 : 2;
    if (page.m_dPs < 0.25) messages.AddWarning(kPsUnder);
    if (page.m_nJudge1 == 2 && page.m_nJudge2 == 2) messages.AddWarning(kInsufficient);

    // The opening of the reinforcement design; a size not given is that of the reduction.
    if (IsZero(page.m_dOpeningWidth2)) page.m_dOpeningWidth2 = page.m_dOpeningWidth;
    if (IsZero(page.m_dOpeningHeight2)) page.m_dOpeningHeight2 = page.m_dOpeningHeight;
    const double lo2 = page.m_dOpeningWidth2 / 10.0;
    const double ho2 = page.m_dOpeningHeight2 / 10.0;

    double Q0 = QD;
    double l = L;
    double h = H;
    if (page.m_nJudge1 == 2) {
        const double v = r * Qw;
        if (v > Q1) {
            Q0 = v;
            l = Lc;
            h = Hc;
        } else {
            Q0 = Q1;
        }
    }
    if (lo2 >= l || ho2 >= h) messages.AddError(kOpeningSize);
    if (lo2 < 0 || ho2 < 0) messages.AddError(kOpeningNegative);
    if (ft <= 0) messages.AddError(kWallBarAllowable);
    const double aV = pVertBar->m_dArea;
    const double aH = pHorzBar->m_dArea;
    const double aD = pDiagBar->m_dArea;
    if (aV <= 0 || aH <= 0 || aD <= 0) messages.AddError(kOpeningBarArea);

    if (messages.HasErrors()) return 1;

    // Tensions at the opening and the bars that carry them.
    page.m_dTd = (lo2 + ho2) * Q0 / (2.0 * kSqrt2 * l);
    page.m_dTv = Q0 * ho2 / (2.0 * (l - lo2));
    page.m_dTh = Q0 * lo2 * h / (2.0 * (h - ho2) * l);
    page.m_dAtD = page.m_dTd * 1000.0 / ft;
    page.m_dAtV = page.m_dTv * 1000.0 / ft;
    page.m_dAtH = page.m_dTh * 1000.0 / ft;
    if (!AllFinite({page.m_dTd, page.m_dTv, page.m_dTh, page.m_dAtD, page.m_dAtV, page.m_dAtH}) ||
        !BarCount(page.m_dAtV, aV, page.m_nBarCountV) || !BarCount(page.m_dAtH, aH, page.m_nBarCountH))
        return StopAbnormal(page, messages);
    double dAtDPrime = (page.m_nBarCountV * aV + page.m_nBarCountH * aH - 2.0 * aw) / kSqrt2;
    if (dAtDPrime < 0) dAtDPrime = 0;
    page.m_dAtDPrime = dAtDPrime;
    double dDiagNeeded = page.m_dAtD - dAtDPrime;
    if (dDiagNeeded < 0) dDiagNeeded = 0;
    if (!std::isfinite(dAtDPrime) || !BarCount(dDiagNeeded, aD, page.m_nBarCountD))
        return StopAbnormal(page, messages);
    return 0;
}
