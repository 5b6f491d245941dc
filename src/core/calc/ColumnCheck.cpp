// The check of the two boundary columns of a wall: their shear capacities
// Qc from size and hoops, which add to the wall bars' capacity in Q2.

#include "core/calc/ColumnCheck.h"

#include "core/calc/Pick.h"
#include "core/calc/WallTrace.h"

namespace {

const CSharedString kNoHoopMaterial("柱帯筋材質が未定義です");
const CSharedString kNoHoopBar("柱帯筋が未定義です");
const CSharedString kColumnSize("柱寸法が異常です");
const CSharedString kHoopPitch("柱帯筋ピッチが異常です");
const CSharedString kPwOver("柱Pwが1.2%以上です。1.2%として計算します");
const CSharedString kPwUnder("柱Pwが0.2%未満です");

}  // namespace

// Leaves each column's Qc in page.m_dQc. With kTraced false pTrace is never touched and may be
// null; with true it must point to a trace, which receives the intermediate values.
template <bool kTraced>
void CheckColumnsOf(const CColumnRecords& records, CZilvan& page, double fs, CPageMessages& messages,
                    CWallTrace* pTrace)
{
    const CBar* const* pHoopBar = records.m_pHoopBar;

    // Cleared first, so that an early return or a break leaves 0 and not the capacity of an
    // earlier run.
    page.m_dQc = {0, 0};
    messages.AddErrorIf(!records.m_hoopMaterial.m_pRecord, kNoHoopMaterial);
    messages.AddErrorIf(!pHoopBar[0] || !pHoopBar[1], kNoHoopBar);
    // Both checks above run before this return, so both errors can be reported; the loop below
    // dereferences the two hoop bars and relies on it.
    if (messages.HasErrors()) return;

    const double wft = records.m_hoopMaterial.m_dShearBarS;
    if constexpr (kTraced) pTrace->m_dHoopWft = wft;
    bool bOver = false;
    bool bUnder = false;
    for (int i = 0; i < 2; ++i) {
        // Width and 7/8 of the effective depth, in cm.
        const double b = page.m_dColumnB[i] / 10.0;
        const double dDepthMm = page.m_dColumnD[i] - page.m_dColumnDt[i];
        // For a depth of 500 mm and a Dt of 50 mm, j is 450 * 0.875 / 10 = 39.375 cm.
        const double j = dDepthMm * 0.875 / 10.0;
        CColumnTrace* pColumn = kTraced ? &pTrace->m_columns[i] : nullptr;
        if constexpr (kTraced) {
            pColumn->m_dB = b;
            pColumn->m_dD = page.m_dColumnD[i] / 10.0;
            pColumn->m_dDepth = dDepthMm / 10.0;
            pColumn->m_dJ = j;
        }
        // A bad size or pitch ends the loop: this column and any after it keep a Qc of 0, while
        // one already done keeps its value.
        if (b <= 0 || j <= 0) {
            messages.AddError(kColumnSize);
            break;
        }
        const int nPitch = page.m_nHoopPitch[i];
        if (nPitch <= 0) {
            messages.AddError(kHoopPitch);
            break;
        }
        // The pitch is in mm and b in cm, hence the division by 10. Two bars of 0.71 cm2 at 100 mm
        // in a 50 cm width give 1.42 / 500 = 0.00284.
        double pw = page.m_nHoopCount[i] * pHoopBar[i]->m_dArea / (nPitch * b / 10.0);
        if constexpr (kTraced) pColumn->m_dPw = pw;
        const bool bColumnOver = pw > 0.012;
        pw = Pick(bColumnOver, 0.012, pw);
        const bool bColumnUnder = pw < 0.002;
        pw = Pick(bColumnUnder, 0.0, pw);
        // Gathered over both columns, so that each warning is added at most once.
        bOver |= bColumnOver;
        bUnder |= bColumnUnder;
        // With b 50, j 39.375, fs 10.5, wft 3000 and pw 0.00284 the stress is 15.75 + 1.26 =
        // 17.01, and Qc is 1968.75 * 17.01 / 1000, about 33.5. The division by 1000 turns kg into
        // t, or N into kN.
        page.m_dQc[i] = b * j * (1.5 * fs + 0.5 * wft * (pw - 0.002)) / 1000.0;
        if constexpr (kTraced) {
            pColumn->m_dPwUsed = pw;
            pColumn->m_dQc = page.m_dQc[i];
        }
    }
    messages.AddWarningIf(bOver, kPwOver);
    messages.AddWarningIf(bUnder, kPwUnder);
}

// The template's body is in this file, so both forms are instantiated here for callers in other
// files to link to.
template void CheckColumnsOf<false>(const CColumnRecords&, CZilvan&, double, CPageMessages&, CWallTrace*);
template void CheckColumnsOf<true>(const CColumnRecords&, CZilvan&, double, CPageMessages&, CWallTrace*);

void CZilvanCnt::CheckColumns(CZilvan& page, const CConcreteRaw& concrete) const
{
    BeginCalculation();
    CPageMessages messages(page, CPageMessages::append);
    const CColumnRecords records{m_lookup.Find(m_listBarRaw, page.m_strHoopMaterial),
                                 {m_lookup.Find(m_listBar, page.m_strHoopBar[0]),
                                  m_lookup.Find(m_listBar, page.m_strHoopBar[1])}};
    // Takes the concrete's short-term shear allowable and runs the untraced form, which is why the
    // trace may be null.
    CheckColumnsOf<false>(records, page, concrete.GetShearAllowable(kShortTerm), messages, nullptr);
    messages.Store();
}
