#pragma once
// A number written by a printf format of one double conversion ("%.2f").

#include <string>

std::string FormatNumber(const char* pszFormat, double d);
