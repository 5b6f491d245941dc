// zilvan-cli calc: a document file calculated as the program's "calculate
// all pages" command does, printed as dump prints it with each wall's
// verdict and ratio (and with --trace the values the calculation used),
// with --csv as the program's CSV output of the results, and with -o saved
// as the program saves it.

#include <cstdio>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/DocCommand.h"
#include "cli/DocJson.h"
#include "cli/JsonFields.h"
#include "core/calc/Verdict.h"
#include "core/calc/WallTrace.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/output/ResultCsv.h"

namespace {

int PrintCsv(CZilvanDoc& doc)
{
    const std::string csv = MakeResultCsv(*doc.m_pCnt);
    return FinishStdout(std::fwrite(csv.data(), 1, csv.size(), stdout) == csv.size());
}

// The text of a choice the calculation made, or none.
template <class Choice>
const char* ChoiceText(const std::optional<Choice>& eChoice, const char* (*text)(Choice))
{
    return eChoice ? text(*eChoice) : nullptr;
}

void WriteColumnTrace(CJsonWriter& json, const CColumnTrace& column)
{
    json.BeginObject();
    Field<"b">(json, column.m_dB);
    Field<"D">(json, column.m_dD);
    Field<"d">(json, column.m_dDepth);
    Field<"j">(json, column.m_dJ);
    Field<"pw">(json, column.m_dPw);
    Field<"pw_used">(json, column.m_dPwUsed);
    Field<"Qc">(json, column.m_dQc);
    json.EndObject();
}

// The "trace" member: the units, then the values in the order the
// calculation reaches them.
void WriteTrace(CJsonWriter& json, const CWallTrace& trace)
{
    json.Key(CJsonKey("trace"));
    json.BeginObject();
    const CTraceUnits units = TraceUnits(g_bSIUnit);
    json.Key(CJsonKey("units"));
    json.BeginObject();
    Field<"length">(json, units.pszLength);
    Field<"area">(json, units.pszArea);
    Field<"stress">(json, units.pszStress);
    Field<"force">(json, units.pszForce);
    json.EndObject();
    Field<"Fc">(json, trace.m_dFc);
    Field<"fs">(json, trace.m_dFs);
    Field<"ft">(json, trace.m_dFt);
    Field<"wft_wall">(json, trace.m_dWft);
    Field<"wft_hoop">(json, trace.m_dHoopWft);
    Field<"r">(json, trace.m_dR);
    Field<"r_governing">(json, ChoiceText(trace.m_eGoverning, ReductionFactorText));
    Field<"aw">(json, trace.m_dAw);
    Field<"ps">(json, trace.m_dPs);
    Field<"ps_used">(json, trace.m_dPsUsed);
    json.Key(CJsonKey("columns"));
    json.BeginArray();
    for (const CColumnTrace& column : trace.m_columns) WriteColumnTrace(json, column);
    json.EndArray();
    Field<"Qa">(json, trace.m_dQa);
    Field<"ratio">(json, trace.m_dRatio);
    Field<"Q0">(json, trace.m_dQ0);
    Field<"Q0_from">(json, ChoiceText(trace.m_eQ0From, OpeningForceText));
    Field<"l">(json, trace.m_dL);
    Field<"h">(json, trace.m_dH);
    Field<"lo2">(json, trace.m_dLo2);
    Field<"ho2">(json, trace.m_dHo2);
    Field<"aV">(json, trace.m_dAV);
    Field<"aH">(json, trace.m_dAH);
    Field<"aD">(json, trace.m_dAD);
    json.EndObject();
}

void WriteVerdict(CJsonWriter& json, const CZilvan& page)
{
    const CWallVerdict verdict = GetWallVerdict(page);
    Field<"verdict">(json, VerdictText(verdict.m_eVerdict));
    Field<"ratio">(json, verdict.m_dRatio);
}

// The arguments of calc.
struct CCalcArgs {
    CDocArgs doc;
    std::optional<std::string> outPath;
    bool bCsv = false;
    bool bTrace = false;

    COptions Declare()
    {
        return doc.Declare("calc").Value("-o", "OUT.zlv", outPath).Flag("--csv", bCsv).OrFlag("--trace", bTrace);
    }
};

}  // namespace

std::string CalcUsage() { return CCalcArgs().Declare().Usage(); }

int RunCalc(const CliArgs& args)
{
    CCalcArgs calc;
    const COptions options = calc.Declare();
    return RunDocCommand(options, calc.doc, args, [&](CZilvanDoc& doc) {
        const bool bTrace = calc.bTrace;
        // The CSV has no place for the trace.
        if (calc.bCsv && bTrace) return UsageError("--csv と --trace は一緒に指定できません。", options.Usage());
        doc.OnCalcAll();
        int nExit;
        if (calc.bCsv) {
            nExit = PrintCsv(doc);
        } else {
            const CZilvanCnt& cnt = *doc.m_pCnt;
            cnt.BeginCalculation();
            nExit = PrintDump(doc, [&cnt, bTrace](CJsonWriter& json, const CZilvan& page) {
                WriteVerdict(json, page);
                if (!bTrace) return;
                // The same calculation once more, on a copy, for the values on its way.
                CZilvan copy(page);
                CWallTrace trace;
                cnt.CheckPage(copy, &trace);
                WriteTrace(json, trace);
            });
        }
        if (nExit == 0 && calc.outPath && !doc.OnSaveDocument(*calc.outPath)) nExit = 1;
        return nExit;
    });
}
