#pragma once
// The message lines built from the pages' errors and warnings (see
// CMessageLines for their form).

#include "core/calc/MessageLines.h"
#include "core/model/ZilvanCnt.h"

// Appends the lines of one page to lines. Returns 1 when the page has at
// least one error or warning, else 0 (and appends nothing).
int AppendPageMessages(const CZilvan& page, CMessageLines& lines);

// Empties lines, then appends the lines of every page in list order.
void BuildMessageText(const CPageList& pages, CMessageLines& lines);
