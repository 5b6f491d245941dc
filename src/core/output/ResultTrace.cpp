/*
 * Gets the trace of results a page already holds, and turns a trace into the units of the output.
 * TraceOfStoredResults gives it in the calculation's own units, lengths in cm and stresses per
 * cm2; TraceInOutputUnits then makes a converted copy. The values carry no mark of their unit, so
 * a trace may go through the conversion once only.
 */
#include "core/output/ResultTrace.h"

#include "core/document/PageResults.h"
#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"

namespace {

constexpr double kMillimetresPerCentimetre = 10.0;
// N/cm2, the calculation's SI stress, per N/mm2.
constexpr double kSIStressScale = 100.0;

// A stress of the calculation (per cm2 of unit system nFromSI) in the
// output's unit of unit system nToSI.
double StressInUnits(double dStress, int nFromSI, int nToSI)
{
    // SI in and out divides by 100, so 2350 N/cm2 becomes 23.5 N/mm2. A change of system goes
    // through kGravity, the N in one kg.
    if (nFromSI) return nToSI ? dStress / kSIStressScale : dStress / kGravity;
    return nToSI ? dStress * kGravity / kSIStressScale : dStress;
}

template <class Convert>
void Apply(std::optional<double>& value, Convert convert)
{
    if (value) value = convert(*value);
}

}  // namespace

std::optional<CWallTrace> TraceOfStoredResults(const CZilvanCnt& cnt, const CZilvan& page, CZilvan& scratch)
{
    scratch = page;
    CWallTrace trace;
    cnt.CheckPage(scratch, &trace);
    // The results alone count, not whether the page is marked uncalculated.
    scratch.m_bUncalculated = page.m_bUncalculated;
    if (!CPageResults(page).Matches(scratch)) return std::nullopt;
    return trace;
}

CWallTrace TraceInOutputUnits(const CWallTrace& trace, int nInputSI, int nOutputSI)
{
    // What is not listed below keeps its value, as ratios and cm2 areas should. A new stress,
    // force or length has to join its list here.
    CWallTrace out = trace;
    auto stress = [=](double d) { return StressInUnits(d, nInputSI, nOutputSI); };
    auto force = [=](double d) { return ForceInUnits(d, nInputSI, nOutputSI); };
    auto length = [](double d) { return d * kMillimetresPerCentimetre; };
    for (std::optional<double>* p : {&out.m_dFc, &out.m_dFs, &out.m_dFt, &out.m_dWft, &out.m_dHoopWft})
        Apply(*p, stress);
    for (std::optional<double>* p : {&out.m_dQa, &out.m_dQ0}) Apply(*p, force);
    for (std::optional<double>* p : {&out.m_dL, &out.m_dH, &out.m_dLo2, &out.m_dHo2}) Apply(*p, length);
    for (CColumnTrace& column : out.m_columns) {
        for (std::optional<double>* p : {&column.m_dB, &column.m_dD, &column.m_dDepth, &column.m_dJ}) Apply(*p, length);
        Apply(column.m_dQc, force);
    }
    return out;
}

CTraceUnits OutputTraceUnits(int nOutputSI)
{
    return {"mm", "cm2", nOutputSI ? "N/mm2" : "kg/cm2", nOutputSI ? "kN" : "t"};
}
