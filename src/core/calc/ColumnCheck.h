#pragma once
// The boundary column check as the wall check runs it, with the wall
// check's message writer (CZilvanCnt::CheckColumns appends to the page).

#include "core/calc/PageMessages.h"
#include "core/model/ZilvanCnt.h"

struct CWallTrace;

// The records the column check needs, found by the names of the page (none:
// nullptr).
struct CColumnRecords {
    CFoundSteel m_hoopMaterial;
    const CBar* m_pHoopBar[2];
};

// fs is the concrete's short-term allowable shear stress, which the wall
// check has at hand already. With kTraced, pTrace takes the hoops' wft and
// the values of each column evaluated; without, it is not used.
template <bool kTraced>
void CheckColumnsOf(const CColumnRecords& records, CZilvan& page, double fs, CPageMessages& messages,
                    CWallTrace* pTrace);
