/*
 * Turns a user's number format and a page number into text without handing the user's format to
 * snprintf. Parse splits the format into the text before, one conversion and the text after, or
 * refuses it. IsPageFormatValid reports just that outcome, while FormatPageNumber rebuilds the
 * conversion from the parsed parts, prints the number alone and joins the texts around it. Both
 * rely on Parse, so they accept the same formats.
 */
#include "core/print/PageFormat.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A format taken apart: the texts around the conversion (each "%%" made one
// "%") and the conversion's parts.
struct CPageFormat {
    std::string strBefore;
    std::string strAfter;
    std::string strFlags;
    int nWidth = -1;      // none
    int nPrecision = -1;  // none
    char cConversion = 0;
};

// The digits at format[i] as a number kept within kMaxPageFormatWidth; i
// moves past them.
int ReadDigits(std::string_view format, std::size_t& i)
{
    int n = 0;
    // The cap is applied at each digit, so n cannot overflow: "250" goes 2, 25, then 250 kept to
    // 99.
    for (; i < format.size() && IsDigit(format[i]); ++i) n = std::min(n * 10 + (format[i] - '0'), kMaxPageFormatWidth);
    return n;
}

std::optional<CPageFormat> Parse(std::string_view format)
{
    CPageFormat parsed;
    // Plain text goes where pText points: strBefore until the conversion is read, strAfter from
    // then on.
    std::string* pText = &parsed.strBefore;
    for (std::size_t i = 0; i < format.size();) {
        if (format[i] != '%') {
            *pText += format[i++];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            *pText += '%';
            i += 2;
            continue;
        }
        if (parsed.cConversion) return std::nullopt;  // a second conversion
        ++i;
        while (i < format.size() && std::string_view("-+ #0").find(format[i]) != std::string_view::npos)
            parsed.strFlags += format[i++];
        // A leading 0 was already taken as a flag: "%05d" has flags "0" and width 5.
        if (i < format.size() && IsDigit(format[i])) parsed.nWidth = ReadDigits(format, i);
        // A point without digits gives precision 0, as in printf, not "none".
        if (i < format.size() && format[i] == '.') parsed.nPrecision = ReadDigits(format, ++i);
        if (i >= format.size() || std::string_view("diuoxX").find(format[i]) == std::string_view::npos)
            return std::nullopt;
        parsed.cConversion = format[i++];
        pText = &parsed.strAfter;
    }
    if (!parsed.cConversion) return std::nullopt;
    return parsed;
}

}  // namespace

bool IsPageFormatValid(std::string_view format) { return Parse(format).has_value(); }

std::string FormatPageNumber(std::string_view format, std::int64_t n)
{
    const std::optional<CPageFormat> parsed = Parse(format);
    if (!parsed) return {};
    const bool bSigned = parsed->cConversion == 'd' || parsed->cConversion == 'i';
    // The one conversion, rebuilt for a 64-bit argument; "#" means nothing
    // to a decimal conversion and is left out there.
    std::string strFormat = "%";
    for (char c : parsed->strFlags)
        if (c != '#' || parsed->cConversion == 'o' || parsed->cConversion == 'x' || parsed->cConversion == 'X')
            strFormat += c;
    if (parsed->nWidth >= 0) strFormat += std::to_string(parsed->nWidth);
    if (parsed->nPrecision >= 0) {
        strFormat += '.';
        strFormat += std::to_string(parsed->nPrecision);
    }
    strFormat += "ll";
    strFormat += parsed->cConversion;

    // Only the number goes in here, and width and precision stop at 99, so the 230 bytes suffice
    // whatever the length of the texts around it.
    char sz[2 * kMaxPageFormatWidth + 32];
    if (bSigned)
        std::snprintf(sz, sizeof sz, strFormat.c_str(), static_cast<long long>(n));
    else
        std::snprintf(sz, sizeof sz, strFormat.c_str(), static_cast<unsigned long long>(n));
    return parsed->strBefore + sz + parsed->strAfter;
}
