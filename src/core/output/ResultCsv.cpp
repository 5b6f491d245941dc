/*
 * Writes the project as CSV text: a header line, then a line per page with the sheet's columns
 * followed by ten result fields. Stored results are printed as they are, and the calculation runs
 * again on a scratch page just for the working values behind them. All numbers are in the current
 * unit system, g_bSIUnit, and not in the output units of the print settings.
 */
#include "core/output/ResultCsv.h"

#include <optional>

#include "core/calc/Verdict.h"
#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"
#include "core/output/ResultTrace.h"
#include "core/platform/Csv.h"
#include "core/platform/FormatNumber.h"
#include "core/platform/IsZero.h"
#include "core/sheet/SheetColumns.h"

namespace {

std::string Printed(const char* pszFormat, const std::optional<double>& d)
{
    return d ? FormatNumber(pszFormat, *d) : "-";
}

// Puts a list into one field: two texts become "a / b", and an empty list gives an empty field.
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
    // The names from here on must keep the order in which MakeResultCsv fills its fields, since
    // nothing else ties a value to its heading.
    const CTraceUnits units = OutputTraceUnits(g_bSIUnit);
    const std::string force = std::string("(") + units.pszForce + ")";
    const std::string stress = std::string("(") + units.pszStress + ")";
    std::vector<std::string> header;
    for (const CSheetColumn& column : SheetColumns()) header.push_back(ColumnHeader(column, g_bSIUnit));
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
    const CColumnFormat format{g_bSIUnit, cnt.m_nRateFormula};
    const char* const F = ForceFormat(g_bSIUnit);
    const char* const S = g_bSIUnit ? "%.3f" : "%.2f";  // stresses
    CZilvan scratch;
    std::string value;
    std::vector<std::string> fields;
    cnt.BeginCalculation();
    for (const CZilvan& page : cnt.m_listPage) {
        for (const CSheetColumn& column : SheetColumns()) {
            value.clear();
            AppendColumnValue(value, column, page, format);
            csv::AppendField(out, value);
            // The comma also follows the last sheet column, because AppendLine continues the same
            // line with the result fields.
            out += ',';
        }
        fields.clear();
        fields.push_back(Joined(page.m_arrErrors));
        fields.push_back(Joined(page.m_arrWarnings));
        const CWallVerdict verdict = GetWallVerdict(page);
        fields.emplace_back(VerdictText(verdict.m_eVerdict));
        fields.push_back(RatioText(verdict.m_dRatio));
        const double dQa = AllowableShear(page.m_dQ1, page.m_dQ2);
        fields.push_back(IsZero(dQa) ? "-" : FormatNumber(F, dQa));
        std::optional<CWallTrace> trace = TraceOfStoredResults(cnt, page, scratch);
        // Source and target are the same system, so the values match the units that
        // ResultCsvHeader names.
        if (trace) trace = TraceInOutputUnits(*trace, g_bSIUnit, g_bSIUnit);
        // A page without a trace goes through the same steps with a default one, so its line keeps
        // the same number of fields.
        const CWallTrace t = trace.value_or(CWallTrace{});
        for (const std::optional<double>& stress : {t.m_dFs, t.m_dFt, t.m_dWft}) fields.push_back(Printed(S, stress));
        fields.push_back(Printed("%.4f", t.m_dR));
        fields.emplace_back(t.m_eGoverning ? ReductionFactorText(*t.m_eGoverning) : "-");
        // What the sheet shows as "-" is no number: an empty field.
        for (std::string& field : fields)
            if (field == "-") field.clear();
        // Only the result fields have had their "-" emptied; the sheet columns are already in out
        // as AppendColumnValue wrote them.
        csv::AppendLine(out, fields);
    }
    return out;
}
