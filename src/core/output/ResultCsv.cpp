#include "core/output/ResultCsv.h"

#include <optional>
#include <variant>

#include "core/calc/Verdict.h"
#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"
#include "core/output/ResultTrace.h"
#include "core/platform/Csv.h"
#include "core/platform/FormatNumber.h"
#include "core/platform/IsZero.h"
#include "core/sheet/Sheet.h"

namespace {

// One value column: its header and the field of the page whose sheet cell
// it shows; eUnit adds the unit to the header.
enum class EUnit { none, mm, cm2, force };

struct CColumn {
    const char* pszHeader;
    const void* (*field)(const CZilvan& page);
    EUnit eUnit = EUnit::none;
};

#define ZILVAN_FIELD(member) [](const CZilvan& p) -> const void* { return &p.member; }

const CColumn kColumns[] = {
    {"符号", ZILVAN_FIELD(m_strMark)},
    {"ｺﾝｸﾘｰﾄ材質", ZILVAN_FIELD(m_strConcrete)},
    {"壁筋", ZILVAN_FIELD(m_strWallBarMaterial)},
    {"柱帯筋", ZILVAN_FIELD(m_strHoopMaterial)},
    {"壁厚 t", ZILVAN_FIELD(m_dThickness), EUnit::mm},
    {"L", ZILVAN_FIELD(m_dLength), EUnit::mm},
    {"H", ZILVAN_FIELD(m_dHeight), EUnit::mm},
    {"L'", ZILVAN_FIELD(m_dClearLength), EUnit::mm},
    {"H'", ZILVAN_FIELD(m_dClearHeight), EUnit::mm},
    {"lo (1)", ZILVAN_FIELD(m_dOpeningWidth), EUnit::mm},
    {"ho (1)", ZILVAN_FIELD(m_dOpeningHeight), EUnit::mm},
    {"r1", ZILVAN_FIELD(m_dR1)},
    {"r2", ZILVAN_FIELD(m_dR2)},
    {"r3", ZILVAN_FIELD(m_dR3)},
    {"壁配筋", ZILVAN_FIELD(m_strWallBarText)},
    {"Ps(%)", ZILVAN_FIELD(m_dPs)},
    {"Qs", ZILVAN_FIELD(m_dQs), EUnit::force},
    {"倍率 n", ZILVAN_FIELD(m_dFactorN)},
    {"QD", ZILVAN_FIELD(m_dQD), EUnit::force},
    {"Q1", ZILVAN_FIELD(m_dQ1), EUnit::force},
    {"Q1 判定", ZILVAN_FIELD(m_nJudge1)},
    {"柱1 B", ZILVAN_FIELD(m_dColumnB[0]), EUnit::mm},
    {"柱2 B", ZILVAN_FIELD(m_dColumnB[1]), EUnit::mm},
    {"柱1 D", ZILVAN_FIELD(m_dColumnD[0]), EUnit::mm},
    {"柱2 D", ZILVAN_FIELD(m_dColumnD[1]), EUnit::mm},
    {"柱1 dt", ZILVAN_FIELD(m_dColumnDt[0]), EUnit::mm},
    {"柱2 dt", ZILVAN_FIELD(m_dColumnDt[1]), EUnit::mm},
    {"柱1 帯筋 本数", ZILVAN_FIELD(m_nHoopCount[0])},
    {"柱1 帯筋", ZILVAN_FIELD(m_strHoopBar[0])},
    {"柱2 帯筋 本数", ZILVAN_FIELD(m_nHoopCount[1])},
    {"柱2 帯筋", ZILVAN_FIELD(m_strHoopBar[1])},
    {"柱1 帯筋 ﾋﾟｯﾁ", ZILVAN_FIELD(m_nHoopPitch[0]), EUnit::mm},
    {"柱2 帯筋 ﾋﾟｯﾁ", ZILVAN_FIELD(m_nHoopPitch[1]), EUnit::mm},
    {"柱1 Qc", ZILVAN_FIELD(m_dQc[0]), EUnit::force},
    {"柱2 Qc", ZILVAN_FIELD(m_dQc[1]), EUnit::force},
    {"Qw", ZILVAN_FIELD(m_dQw), EUnit::force},
    {"Q2", ZILVAN_FIELD(m_dQ2), EUnit::force},
    {"Q2 判定", ZILVAN_FIELD(m_nJudge2)},
    {"lo (2)", ZILVAN_FIELD(m_dOpeningWidth2), EUnit::mm},
    {"ho (2)", ZILVAN_FIELD(m_dOpeningHeight2), EUnit::mm},
    {"Tv", ZILVAN_FIELD(m_dTv), EUnit::force},
    {"Tv at", ZILVAN_FIELD(m_dAtV), EUnit::cm2},
    {"Th", ZILVAN_FIELD(m_dTh), EUnit::force},
    {"Th at", ZILVAN_FIELD(m_dAtH), EUnit::cm2},
    {"Td", ZILVAN_FIELD(m_dTd), EUnit::force},
    {"Td at", ZILVAN_FIELD(m_dAtD), EUnit::cm2},
    {"縦筋 本数", ZILVAN_FIELD(m_nBarCountV)},
    {"縦筋", ZILVAN_FIELD(m_strVertBar)},
    {"横筋 本数", ZILVAN_FIELD(m_nBarCountH)},
    {"横筋", ZILVAN_FIELD(m_strHorzBar)},
    {"斜筋 本数", ZILVAN_FIELD(m_nBarCountD)},
    {"斜筋", ZILVAN_FIELD(m_strDiagBar)},
    {"at'", ZILVAN_FIELD(m_dAtDPrime), EUnit::cm2},
};

#undef ZILVAN_FIELD

const void* BoundValue(const CSheetCell& cell)
{
    return std::visit([](auto* p) -> const void* { return p; }, cell.m_value);
}

// The text without the blanks the sheet's formats pad it with.
std::string Trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Printed(const char* pszFormat, const std::optional<double>& d)
{
    return d ? FormatNumber(pszFormat, *d) : "-";
}

std::string Joined(const CMessageList& texts)
{
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += " / ";
        joined += text;
    }
    return joined;
}

}  // namespace

std::vector<std::string> ResultCsvHeader()
{
    const CTraceUnits units = OutputTraceUnits(g_bSIUnit);
    const std::string force = std::string("(") + units.pszForce + ")";
    const std::string stress = std::string("(") + units.pszStress + ")";
    auto unit = [&](EUnit eUnit) -> std::string {
        switch (eUnit) {
        case EUnit::mm: return "(mm)";
        case EUnit::cm2: return "(cm2)";
        case EUnit::force: return force;
        case EUnit::none: break;
        }
        return {};
    };
    std::vector<std::string> header;
    for (const CColumn& column : kColumns) header.push_back(column.pszHeader + unit(column.eUnit));
    for (const char* pszName : {"ｴﾗｰ", "ﾜｰﾆﾝｸﾞ", "判定", "QD/Qa"}) header.emplace_back(pszName);
    header.push_back("Qa" + force);
    for (const char* pszName : {"fs", "ft", "wft"}) header.push_back(pszName + stress);
    header.emplace_back("r");
    header.emplace_back("採用 r");
    return header;
}

std::string MakeResultCsv(CZilvanCnt& cnt)
{
    std::string out(csv::kBom);
    csv::AppendLine(out, ResultCsvHeader());
    const char* const F = g_bSIUnit ? "%.1f" : "%.2f";  // forces, as the sheet shows them
    const char* const S = g_bSIUnit ? "%.3f" : "%.2f";  // stresses
    CSheet sheet;
    CZilvan scratch;
    std::vector<std::string> fields;
    cnt.BeginCalculation();
    for (CZilvan& page : cnt.m_listPage) {
        sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 0);
        fields.clear();
        for (const CColumn& column : kColumns) {
            const void* pField = column.field(page);
            std::string text;
            for (const CSheetCell& cell : sheet.m_listCells) {
                if (BoundValue(cell) == pField) {
                    text = Trimmed(cell.GetCellText());
                    break;
                }
            }
            fields.push_back(std::move(text));
        }
        fields.push_back(Joined(page.m_arrErrors));
        fields.push_back(Joined(page.m_arrWarnings));
        const CWallVerdict verdict = GetWallVerdict(page);
        fields.emplace_back(VerdictText(verdict.m_eVerdict));
        fields.push_back(RatioText(verdict.m_dRatio));
        const double dQa = AllowableShear(page.m_dQ1, page.m_dQ2);
        fields.push_back(IsZero(dQa) ? "-" : FormatNumber(F, dQa));
        std::optional<CWallTrace> trace = TraceOfStoredResults(cnt, page, scratch);
        if (trace) trace = TraceInOutputUnits(*trace, g_bSIUnit, g_bSIUnit);
        const CWallTrace t = trace.value_or(CWallTrace{});
        for (const std::optional<double>& stress : {t.m_dFs, t.m_dFt, t.m_dWft}) fields.push_back(Printed(S, stress));
        fields.push_back(Printed("%.4f", t.m_dR));
        fields.emplace_back(t.m_eGoverning ? ReductionFactorText(*t.m_eGoverning) : "-");
        // What the sheet shows as "-" is no number: an empty field.
        for (std::string& field : fields)
            if (field == "-") field.clear();
        csv::AppendLine(out, fields);
    }
    return out;
}
