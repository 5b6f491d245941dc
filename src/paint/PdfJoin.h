#pragma once
// Joining PDF files made apart (the ranges of a print job drawn on several
// threads) into one, without drawing their pages again: the pages and what
// they use are copied as they are, each font once per file it came from.

#include <cstdio>
#include <string>
#include <vector>

// Pages nFirst to nFirst + nCount - 1 (from 0) of part nPart.
struct CPdfPages {
    std::size_t nPart = 0;
    int nFirst = 0;
    int nCount = 0;
};

// Writes into out the PDF of the pages of the parts (file paths) in the
// order given, with the document information (title, creator) and the
// version of the first part. False when a part could not be read or out
// not written; out then holds nothing usable.
bool JoinPdfs(const std::vector<std::string>& parts, const std::vector<CPdfPages>& order, std::FILE* out);
