#pragma once
// The JSON form of a document that dump, calc and sheet print: the project
// header, the unit system, the formula, every page field by field under its
// member name, the material records the project carries (field by field
// under their member names), and the message lines.

#include <cstdio>

class CJsonWriter;
class CZilvan;
class CZilvanDoc;

// One page object, fields in record order; the written wall reinforcement
// as it follows from the page's bars.
void WritePageJson(CJsonWriter& json, const CZilvan& page);
// The whole document object; fileVersion is the version of the file read.
void WriteDocumentJson(CJsonWriter& json, const CZilvanDoc& doc);
// Writes the document object and a newline to fp; false when fp refused
// the output.
bool PrintDocumentJson(const CZilvanDoc& doc, std::FILE* fp);
// What dump prints: the document on standard output. 0, or 1 with the
// message on standard error when the output could not be written.
int PrintDump(CZilvanDoc& doc);
