#pragma once
// The boundary column check as the wall check runs it, with the wall
// check's message writer (CZilvanCnt::CheckColumns appends to the page).

#include "calc/PageMessages.h"
#include "model/ZilvanCnt.h"

void CheckColumnsOf(const CZilvanCnt& cnt, CZilvan& page, const CConcreteRaw& concrete,
                    CPageMessages& messages);
