#pragma once
// The JSON form of a document that dump, calc and sheet print: the project
// header, the unit system, the formula, every page field by field under its
// member name, the material records the project carries (field by field
// under their member names), and the message lines.

#include <cstdio>
#include <functional>

class CJsonWriter;
class CZilvan;
class CZilvanDoc;

// What a command adds to each page object after its fields (members: keys
// and values). Empty: nothing.
using CPageJsonExtra = std::function<void(CJsonWriter& json, const CZilvan& page)>;

// One page object, fields in record order, then what extra adds; the
// written wall reinforcement as it follows from the page's bars.
void WritePageJson(CJsonWriter& json, const CZilvan& page, const CPageJsonExtra& extra = {});
// The whole document object; fileVersion is the version of the file read.
void WriteDocumentJson(CJsonWriter& json, const CZilvanDoc& doc, const CPageJsonExtra& extra = {});
// Writes the document object and a newline to fp; false when fp refused
// the output.
bool PrintDocumentJson(const CZilvanDoc& doc, std::FILE* fp, const CPageJsonExtra& extra = {});
// What dump prints: the document on standard output. 0, or 1 with the
// message on standard error when the output could not be written.
int PrintDump(CZilvanDoc& doc, const CPageJsonExtra& extra = {});
