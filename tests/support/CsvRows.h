#pragma once
// Every row of a CSV file's bytes at once, as the program reads them.

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/Csv.h"

inline std::vector<csv::CRecord> CsvRows(std::string_view bytes)
{
    std::string converted;
    csv::CReader reader(csv::DecodeFile(bytes, converted));
    std::vector<csv::CRecord> rows;
    for (csv::CRecord row; reader.Next(row);) rows.push_back(row);
    return rows;
}
