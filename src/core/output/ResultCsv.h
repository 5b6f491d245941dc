#pragma once
// The calculation results as a CSV file for a spreadsheet: a header line of
// the sheet's labels with their units in the input unit system ("Q1(kN)",
// "壁厚 t(mm)"), then one line per page with every value of its sheet, in
// the columns of core/sheet/SheetColumns.h (inputs in the shortest form
// that reads back exactly, so that the file imports back bit for bit;
// results as the screen shows them, with the sheet's decimals; judgements
// "OK" or "NG"), then its errors and its warnings, each list joined with " / ",
// the wall's verdict and the ratio QD/Qa to 3 decimals, and Qa, fs, ft,
// wft and the r of the calculation with the one of r1, r2, r3 that gives
// it (from the trace of the stored results). Where the sheet shows "-" the
// field is empty. UTF-8 with a byte order mark, CR LF line ends.

#include <string>
#include <vector>

class CZilvanCnt;

// The header line's fields, in column order (forces carry the input unit).
std::vector<std::string> ResultCsvHeader();

// The whole file. The r3 column is empty under r = min(r1, r2), whose
// sheet has no r3.
std::string MakeResultCsv(CZilvanCnt& cnt);
