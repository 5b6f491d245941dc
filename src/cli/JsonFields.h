#pragma once
// The members of the JSON objects the commands print: a key made at
// compile time, then a value of any kind the records hold (a number that
// may be missing, and a text that may be missing, are null when they are).

#include <optional>
#include <string>

#include "cli/Json.h"
#include "core/calc/MessageLines.h"
#include "core/platform/SharedString.h"

inline void Value(CJsonWriter& json, const std::string& s) { json.String(s); }
inline void Value(CJsonWriter& json, const CSharedString& s) { json.String(s.str()); }
inline void Value(CJsonWriter& json, double d) { json.Number(d); }
inline void Value(CJsonWriter& json, int n) { json.Int(n); }
inline void Value(CJsonWriter& json, const std::optional<double>& d)
{
    if (d)
        json.Number(*d);
    else
        json.Null();
}
inline void Value(CJsonWriter& json, const char* psz)
{
    if (psz)
        json.String(psz);
    else
        json.Null();
}

// The message lines, each made in one buffer kept from line to line.
inline void Value(CJsonWriter& json, const CMessageLines& lines)
{
    json.BeginArray();
    std::string strLine;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        strLine.clear();
        lines.AppendLine(i, strLine);
        json.String(strLine);
    }
    json.EndArray();
}

// An array of the values in their order.
template <class List>
void Value(CJsonWriter& json, const List& values)
{
    json.BeginArray();
    for (const auto& value : values) Value(json, value);
    json.EndArray();
}

// One member of an object: its key, then its value.
template <CJsonKey kKey, class T>
void Field(CJsonWriter& json, const T& value)
{
    json.Key(kKey);
    Value(json, value);
}
