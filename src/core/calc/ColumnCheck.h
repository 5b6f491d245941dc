#pragma once
// The boundary column check as the wall check runs it, with the wall
// check's message writer (CZilvanCnt::CheckColumns appends to the page).

#include "calc/PageMessages.h"
#include "model/ZilvanCnt.h"

// fs is the concrete's short-term allowable shear stress, which the wall
// check has at hand already.
void CheckColumnsOf(const CZilvanCnt& cnt, CZilvan& page, double fs, CPageMessages& messages);
