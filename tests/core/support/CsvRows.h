#pragma once
// Every row of a CSV file's bytes at once, as the program reads them.

#include <string_view>
#include <vector>

#include "platform/Csv.h"

inline std::vector<csv::CRecord> CsvRows(std::string_view bytes)
{
    const std::string text = csv::DecodeFile(bytes);
    csv::CReader reader(text);
    std::vector<csv::CRecord> rows;
    for (csv::CRecord row; reader.Next(row);) rows.push_back(row);
    return rows;
}
