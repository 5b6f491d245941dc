// The CSV of the results of 100,000 calculated pages, side by side with a
// plain printf writer of the same columns (each field one snprintf, the
// strengths and r of each page taken from a table computed beforehand): the
// floor that the program's writer is measured against (bytes per second).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchFiles.h"
#include "BenchProject.h"
#include "core/calc/Verdict.h"
#include "core/model/Globals.h"
#include "core/output/ResultCsv.h"
#include "core/output/ResultTrace.h"

namespace {

// Times two ways of turning the same calculated pages into one CSV string: MakeResultCsv, and one
// snprintf call for each row. Both take the pages from Project, which builds and checks them at
// its first call and returns the same object afterwards. The printf side first copies trace values
// into a vector in page order, and its timed loop then walks pages and vector in step.
constexpr int kPages = 100000;

CZilvanCnt& Project()
{
    // The lambda runs once, at the first call, which both benchmarks make before their timed loop,
    // so filling and checking the pages is not measured. The object is never deleted and lives
    // until the process ends.
    static CZilvanCnt* const pCnt = [] {
        g_bSIUnit = 0;
        auto* p = new CZilvanCnt;
        bench::FillTables(*p);
        bench::FillPages(p->m_listPage, kPages);
        p->BeginCalculation();
        for (CZilvan& page : p->m_listPage) p->CheckPage(page);
        return p;
    }();
    return *pCnt;
}

void BM_ResultCsv(benchmark::State& state)
{
    CZilvanCnt& cnt = Project();
    std::size_t nBytes = 0;
    for (auto _ : state) {
        const std::string csv = MakeResultCsv(cnt);
        // Summed over the iterations, since SetBytesProcessed takes the total of the run: 3
        // iterations of 20 MB count as 60 MB.
        nBytes += csv.size();
        benchmark::DoNotOptimize(csv.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(nBytes));
}
BENCHMARK(BM_ResultCsv)->Unit(benchmark::kMillisecond);

// What the printf writer takes from the trace, per page.
struct CTraceValues {
    double dFs = 0, dFt = 0, dWft = 0, dR = 0;
    const char* pszGoverning = "";
};

void BM_PrintfCsv(benchmark::State& state)
{
    CZilvanCnt& cnt = Project();
    std::vector<CTraceValues> traces;
    CZilvan scratch;
    cnt.BeginCalculation();
    for (const CZilvan& page : cnt.m_listPage) {
        // A page without a trace still gets an entry, from a default CWallTrace, because the rows
        // find theirs by position alone; leaving one out would shift the values of the pages after
        // it.
        const CWallTrace t = TraceOfStoredResults(cnt, page, scratch).value_or(CWallTrace{});
        traces.push_back({t.m_dFs.value_or(0), t.m_dFt.value_or(0), t.m_dWft.value_or(0), t.m_dR.value_or(0),
                          t.m_eGoverning ? ReductionFactorText(*t.m_eGoverning) : ""});
    }
    // Indexed by the judgement modulo 3: 1 gives OK, 2 gives NG, 0 and 3 give the empty text.
    static const char* const kJudge[] = {"", "OK", "NG"};
    std::size_t nBytes = 0;
    for (auto _ : state) {
        std::string out;
        char line[2048];
        std::size_t i = 0;
        for (const CZilvan& p : cnt.m_listPage) {
            const CTraceValues& t = traces[i++];
            std::string bars;
            p.AppendWallBarText(bars);
            const CWallVerdict verdict = GetWallVerdict(p);
            // Conversions and arguments pair up by position alone, so a column added or moved must
            // change in both lists. %.15g drops trailing zeros where %.2f keeps two places: 900
            // comes out as 900 or 900.00. Text goes in as it stands, without quoting, and a page
            // writes just its first error and first warning.
            const int n = std::snprintf(
                line, sizeof line,
                "%s,%s,%s,%s,%.15g,%.15g,%.15g,%.15g,%.15g,%.15g,%.15g,%.4f,%.4f,%.4f,%s,%.3f,%.15g,%.15g,%.2f,%.2f,%s,"
                "%.15g,%.15g,%.15g,%.15g,%.15g,%.15g,%d,%s,%d,%s,%d,%d,%.2f,%.2f,%.2f,%.2f,%s,%.15g,%.15g,%.2f,%.3f,"
                "%.2f,%.3f,%.2f,%.3f,%d,%s,%d,%s,%d,%s,%.3f,%s,%s,%s,%.3f,%.2f,%.2f,%.2f,%.2f,%.4f,%s\r\n",
                p.m_strMark.c_str(), p.m_strConcrete.c_str(), p.m_strWallBarMaterial.c_str(),
                p.m_strHoopMaterial.c_str(), p.m_dThickness, p.m_dLength, p.m_dHeight, p.m_dClearLength,
                p.m_dClearHeight, p.m_dOpeningWidth, p.m_dOpeningHeight, p.m_dR1, p.m_dR2, p.m_dR3, bars.c_str(),
                p.m_dPs, p.m_dQs, p.m_dFactorN, p.m_dQD, p.m_dQ1, kJudge[p.m_nJudge1 % 3], p.m_dColumnB[0],
                p.m_dColumnB[1], p.m_dColumnD[0], p.m_dColumnD[1], p.m_dColumnDt[0], p.m_dColumnDt[1],
                p.m_nHoopCount[0], p.m_strHoopBar[0].c_str(), p.m_nHoopCount[1], p.m_strHoopBar[1].c_str(),
                p.m_nHoopPitch[0], p.m_nHoopPitch[1], p.m_dQc[0], p.m_dQc[1], p.m_dQw, p.m_dQ2, kJudge[p.m_nJudge2 % 3],
                p.m_dOpeningWidth2, p.m_dOpeningHeight2, p.m_dTv, p.m_dAtV, p.m_dTh, p.m_dAtH, p.m_dTd, p.m_dAtD,
                p.m_nBarCountV, p.m_strVertBar.c_str(), p.m_nBarCountH, p.m_strHorzBar.c_str(), p.m_nBarCountD,
                p.m_strDiagBar.c_str(), p.m_dAtDPrime, p.m_arrErrors.empty() ? "" : p.m_arrErrors.front().c_str(),
                p.m_arrWarnings.empty() ? "" : p.m_arrWarnings.front().c_str(), VerdictText(verdict.m_eVerdict),
                verdict.m_dRatio.value_or(0), AllowableShear(p.m_dQ1, p.m_dQ2), t.dFs, t.dFt, t.dWft, t.dR,
                t.pszGoverning);
            out.append(line, static_cast<std::size_t>(n));
        }
        nBytes += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(nBytes));
}
BENCHMARK(BM_PrintfCsv)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
