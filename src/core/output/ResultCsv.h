#pragma once
// The calculation results as a CSV file for a spreadsheet: a header line of
// the sheet's labels, then one line per page with every value of its sheet
// as the screen shows it (the input unit system; judgements "OK", "NG" or
// "-"; a result of 0 "-"), then its errors and its warnings, each list
// joined with " / ", and last the wall's verdict and the ratio QD/Qa to 3
// decimals ("-" when there is none). UTF-8 with a byte order mark, CR LF
// line ends.

#include <string>
#include <vector>

class CZilvanCnt;

// The header line's fields, in column order (forces carry the input unit).
std::vector<std::string> ResultCsvHeader();

// The whole file. The r3 column is empty under r = min(r1, r2), whose
// sheet has no r3.
std::string MakeResultCsv(CZilvanCnt& cnt);
