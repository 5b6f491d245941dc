#pragma once
// The calculation's trace for what is printed and exported. A stored page
// has no trace of its own: the one wall check runs again with a trace on a
// scratch copy of the page (the page itself never changes), and its trace
// counts only when the results it gives are those the page holds. The
// trace's values then go into the units of the output, in this one place:
// lengths mm, areas cm2, stresses N/mm2 (SI) or kg/cm2 (gravity), forces
// kN or t; ratios stay plain numbers.

#include <optional>

#include "core/calc/WallTrace.h"

class CZilvan;
class CZilvanCnt;

// The trace of the page's stored results: the check of cnt run on scratch
// (overwritten with a copy of the page) within the calculation begun last
// with cnt.BeginCalculation(). None when the results and messages it gives
// differ from the page's, bit for bit: the page was never calculated, or
// its inputs or the tables changed since. Its "uncalculated" mark plays no
// part.
std::optional<CWallTrace> TraceOfStoredResults(const CZilvanCnt& cnt, const CZilvan& page, CZilvan& scratch);

// A trace made under input unit system nInputSI, in output unit system
// nOutputSI (0 gravity, 1 SI).
CWallTrace TraceInOutputUnits(const CWallTrace& trace, int nInputSI, int nOutputSI);

// The unit texts of such a trace.
CTraceUnits OutputTraceUnits(int nOutputSI);
