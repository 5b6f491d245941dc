/*
 * Turns a page's stored results and an optional trace of its calculation into cells, row by row
 * from a given first row, with a closing note when the page is uncalculated or its stored verdict
 * has no trace behind it. The numbers and texts lie in the object's own containers and the cells
 * are given their addresses, so each Build replaces both together. The lambdas share a running x
 * and y, which makes the order of their calls the layout.
 */
#include "core/output/DetailRows.h"

#include "core/calc/Verdict.h"
#include "core/model/Globals.h"
#include "core/model/Zilvan.h"
#include "core/output/ResultTrace.h"
#include "core/platform/Cp932.h"

namespace {

// The error rows hold this many bytes each; the messages section prints it whole.
constexpr std::size_t kErrorRowBytes = 16;
constexpr double kPercent = 100.0;

}  // namespace

const char* CDetailRows::Note(const CZilvan& page, bool bDetail, bool bTraced)
{
    if (page.m_bUncalculated) return "未計算";
    // Reached only for a calculated page, so the note above takes precedence. A page without a
    // verdict gets no note here, since there is no stored judgement that a missing trace could
    // contradict.
    if (bDetail && !bTraced && GetWallVerdict(page).m_eVerdict != EVerdict::none) return "再計算と不一致";
    return nullptr;
}

void CDetailRows::Build(const CZilvan& page, const std::optional<CWallTrace>& trace, int nOutputSI, bool bDetail,
                        ESheetLabels eLabels, int nFirstRow)
{
    const bool bValuesOnly = eLabels == kValuesOnly;
    // The cells go first because they were given addresses inside the two containers cleared next.
    m_listCells.RemoveAll();
    m_values.clear();
    m_texts.clear();
    int x = 0;
    int y = nFirstRow;
    auto add = [&](int nWidth, CSheetCell::Value value, const char* pszFormat, int nAlign) {
        auto pCell = std::make_unique<CSheetCell>(x, y, nWidth, CellEdit::None, -1, pszFormat, value);
        pCell->m_nAlign = nAlign;
        m_listCells.AddTail(std::move(pCell));
        x += nWidth;
    };
    auto text = [&](int nWidth, std::string s, int nAlign = 1) {
        // The cell gets the address of the stored text, so m_texts must keep its elements in place
        // as it grows; the same holds for m_values below.
        add(nWidth, &m_texts.emplace_back(std::move(s)), "%s", nAlign);
    };
    auto label = [&](int nWidth, std::string s) {
        // A skipped label does not advance x either, so the values move to the left edge: a row 32
        // wide with labels is 16 wide without them.
        if (!bValuesOnly) text(nWidth, std::move(s), 0);
    };
    // A value the trace lacks is shown as 0, which keeps the cell and the columns after it in
    // place.
    auto value = [&](int nWidth, const char* pszFormat, const std::optional<double>& d, double dScale = 1.0) {
        add(nWidth, &m_values.emplace_back(d ? *d * dScale : 0.0), pszFormat, 1);
    };
    auto nextRow = [&] {
        x = 0;
        ++y;
    };

    if (bDetail) {
        // Without a trace an empty one stands in, so the same rows follow in the same order and
        // nothing below them shifts.
        const CWallTrace t = trace.value_or(CWallTrace{});
        const CTraceUnits units = OutputTraceUnits(nOutputSI);
        const std::string stress = std::string("(") + units.pszStress + ")";
        const std::string force = std::string("(") + units.pszForce + ")";
        const char* const F = nOutputSI ? "%7.1f" : "%7.2f";  // forces, as the sheet shows them
        const char* const S = nOutputSI ? "%7.3f" : "%7.2f";  // stresses
        const CWallVerdict verdict = GetWallVerdict(page);

        label(16, " Fc, fs" + stress);
        value(8, S, t.m_dFc);
        value(8, S, t.m_dFs);
        nextRow();
        label(16, " ft, wft" + stress);
        value(8, S, t.m_dFt);
        value(8, S, t.m_dWft);
        nextRow();
        label(16, " 帯筋wft" + stress);
        value(16, S, t.m_dHoopWft);
        nextRow();
        label(8, " r");
        label(8, " 採用");
        value(8, "%7.4f", t.m_dR);
        text(8, t.m_eGoverning ? ReductionFactorText(*t.m_eGoverning) : "-");
        nextRow();
        label(16, " 柱 j(mm)");
        for (const CColumnTrace& column : t.m_columns) value(8, "%7.1f", column.m_dJ);
        nextRow();
        label(16, " 柱 pw(%)");
        // The trace holds a ratio and the label says percent: 0.004 is shown as 0.400.
        for (const CColumnTrace& column : t.m_columns) value(8, "%7.3f", column.m_dPwUsed, kPercent);
        nextRow();
        label(8, " Q0" + force);
        label(8, " 採用");
        value(8, F, t.m_dQ0);
        text(8, t.m_eQ0From ? OpeningForceText(*t.m_eQ0From) : "-");
        nextRow();
        label(8, " l (mm)");
        label(8, " h");
        value(8, "%7.1f", t.m_dL);
        value(8, "%7.1f", t.m_dH);
        nextRow();
        label(8, " Qa" + force);
        label(8, " QD/Qa");
        // This row, the judgement and the error rows come from the page, not the trace, so they
        // show the stored results even when there is no trace. The force is converted from the
        // current unit system to that of the output.
        value(8, F, ForceInUnits(AllowableShear(page.m_dQ1, page.m_dQ2), g_bSIUnit, nOutputSI));
        text(8, RatioText(verdict.m_dRatio));
        nextRow();
        label(16, " 判定");
        text(16, VerdictText(verdict.m_eVerdict));
        nextRow();
        const std::string error = page.m_arrErrors.empty() ? std::string() : std::string(page.m_arrErrors.front());
        const std::string first = cp932::CutToBytes(error, kErrorRowBytes);
        label(16, " ｴﾗｰ");
        text(16, first, 0);
        nextRow();
        label(16, "");
        // Continues where the first piece ended rather than at byte 16, because that piece may be
        // shorter than its limit. With no error both pieces are empty and the two rows still take
        // their places.
        text(16, cp932::CutToBytes(std::string_view(error).substr(first.size()), kErrorRowBytes), 0);
        nextRow();
    }
    // After the twelve detail rows the note stands at nFirstRow + 12; without details it stands on
    // nFirstRow itself. Its width is that of a whole row in either label mode.
    if (const char* pszNote = Note(page, bDetail, trace.has_value())) text(bValuesOnly ? 16 : 32, pszNote);
}
