#pragma once
// Joining PDF files made apart (the ranges of a print job drawn on several
// threads) into one, without drawing their pages again: the pages and what
// they use are copied as they are, each font once per file it came from.
// The joined file is written as it is read, a few pages at a time, so that
// what is held in memory does not grow with the pages.

#include <cstdio>
#include <string>
#include <vector>

// Writes into out the PDF of every page of the parts (file paths), the
// pages of each part in turn, with the document information (title,
// creator) and the version of the first part. False when a part could not
// be read or out not written; out then holds nothing usable.
bool JoinPdfs(const std::vector<std::string>& parts, std::FILE* out);
