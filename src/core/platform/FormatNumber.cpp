/*
 * Formats into a stack buffer first, and again into a string of the exact length from 64
 * characters up.
 */
#include "core/platform/FormatNumber.h"

#include <cstdio>

std::string FormatNumber(const char* pszFormat, double d)
{
    char sz[64];
    const int nLength = std::snprintf(sz, sizeof sz, pszFormat, d);
    if (nLength < static_cast<int>(sizeof sz)) return sz;
    std::string text(static_cast<std::size_t>(nLength), '\0');
    std::snprintf(text.data(), text.size() + 1, pszFormat, d);
    return text;
}
