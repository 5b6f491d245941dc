#pragma once
// A table view set up as a list of one column for very many rows of one
// line each: every row has the same fixed height, so a million rows are
// laid out without a look at any of them, and only the rows shown are read
// and drawn. The message window and the jump dialog show their lines so.

class QTableView;

// No grid, no headers, whole rows selected, nothing edited; TAB leaves the list.
void MakeLongList(QTableView& view);
