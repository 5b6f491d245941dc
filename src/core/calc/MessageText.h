#pragma once
// The message lines of a project: the errors and warnings that the
// calculation left in the pages, page by page under a header with the
// page's mark. The document keeps them (m_arrMessageText); the message
// window and the printout show them.
//
// For a page with at least one message the lines are, in this order:
//   "[" mark "]"
//   "  E:" text   one per error, in the page's order
//   "  W:" text   one per warning, in the page's order
// A page without messages adds no line.

#include <string>
#include <vector>

#include "model/ZilvanCnt.h"

// Appends the lines of one page to lines. Returns 1 when the page has at
// least one error or warning, else 0 (and appends nothing).
int AppendPageMessages(const CZilvan& page, std::vector<std::string>& lines);

// Empties lines, then appends the lines of every page in list order.
void BuildMessageText(const CPageList& pages, std::vector<std::string>& lines);
