#include "core/platform/DataExchange.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "core/platform/Cp932.h"

namespace ddx {

namespace {

std::string Fill(std::string_view pattern, const std::string& a1, const std::string& a2 = {})
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            out += pattern[i + 1] == '1' ? a1 : a2;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the run of digits at s[i].
std::size_t Digits(std::string_view s, std::size_t i)
{
    std::size_t n = 0;
    while (i + n < s.size() && IsDigit(s[i + n])) ++n;
    return n;
}

// Whether s is one decimal number: [+-] digits [. digits] or [+-] . digits,
// then [eE [+-] digits]. nMagnitude gets the decimal exponent of its first
// significant digit, plus one (how far it reaches above 1).
bool IsDecimal(std::string_view s, long& nMagnitude)
{
    std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    const std::size_t nInt = Digits(s, i);
    const std::size_t posInt = i;
    i += nInt;
    std::size_t nFrac = 0;
    std::size_t posFrac = i;
    if (i < s.size() && s[i] == '.') {
        posFrac = ++i;
        nFrac = Digits(s, i);
        i += nFrac;
    }
    if (nInt + nFrac == 0) return false;
    long nExp = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t nExpDigits = Digits(s, j);
        if (nExpDigits == 0) return false;
        // Exponents beyond the range of a double saturate.
        for (std::size_t k = 0; k < nExpDigits && nExp < 100000; ++k) nExp = nExp * 10 + (s[j + k] - '0');
        if (s[i + 1] == '-') nExp = -nExp;
        i = j + nExpDigits;
    }
    if (i != s.size()) return false;

    // The first significant digit, counted from the point.
    std::size_t nLeadZeros = 0;
    while (nLeadZeros < nInt && s[posInt + nLeadZeros] == '0') ++nLeadZeros;
    if (nLeadZeros < nInt) {
        nMagnitude = static_cast<long>(nInt - nLeadZeros) + nExp;
    } else {
        std::size_t k = 0;
        while (k < nFrac && s[posFrac + k] == '0') ++k;
        nMagnitude = -static_cast<long>(k) + nExp;
    }
    return true;
}

// The double of a decimal number: from_chars takes no '+', and gives no
// value out of range, where the number overflows to infinity or underflows
// to zero as strtod would.
double ToDouble(std::string_view s, long nMagnitude)
{
    const bool bNegative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    double d = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) d = nMagnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return bNegative ? -d : d;
}

// Appends the UTF-8 form of a code point below U+10000.
void AppendBmp(char32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The ASCII form of a full-width character of a number, or 0.
char NarrowForm(char32_t cp)
{
    if (cp >= U'０' && cp <= U'９') return static_cast<char>('0' + (cp - U'０'));
    switch (cp) {
    case U'＋': return '+';
    case U'－':
    case U'−':
    case U'ー': return '-';
    case U'．':
    case U'。': return '.';
    case U'ｅ': return 'e';
    case U'Ｅ': return 'E';
    case U'　': return ' ';
    default: return 0;
    }
}

}  // namespace

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string NotANumberMessage() { return "数字を入力してください。"; }
std::string NotAnIntegerMessage() { return "整数を入力してください。"; }

std::string RealRangeMessage(double dMin, double dMax)
{
    return Fill("%1 から %2 までの数字を入力してください。", FormatReal(dMin), FormatReal(dMax));
}

std::string IntRangeMessage(long nMin, long nMax)
{
    return Fill("%1 から %2 までの整数を入力してください。", FormatInt(nMin), FormatInt(nMax));
}

std::string MaxCharsMessage(std::size_t nMax) { return Fill("%1 文字以内で入力してください。", std::to_string(nMax)); }

std::string NotEncodableMessage(std::string_view text)
{
    return Fill("「%1」にはﾌｧｲﾙに保存できない文字が含まれています。", std::string(text));
}

std::string FormatReal(double d)
{
    // As "%.*g" with 15 in the C locale.
    char sz[64];
    auto [p, ec] = std::to_chars(sz, sz + sizeof sz, d, std::chars_format::general, 15);
    return std::string(sz, ec == std::errc() ? p : sz);
}

std::string FormatRealExactly(double d)
{
    std::string text;
    AppendRealExactly(text, d);
    return text;
}

void AppendRealExactly(std::string& out, double d)
{
    // What "%.*g" with 15 writes is plain ASCII: it reads back under the
    // number rule as from_chars reads it, except a zero with a sign ("-0"),
    // which the rule refuses, and inf and nan, which it never takes.
    char sz[64];
    auto [p, ec] = std::to_chars(sz, sz + sizeof sz, d, std::chars_format::general, 15);
    double dBack = 0;
    const bool bExact = ec == std::errc() && std::isfinite(d) && !(d == 0 && std::signbit(d)) &&
                        std::from_chars(sz, p, dBack).ec == std::errc() && dBack == d;
    if (!bExact) p = std::to_chars(sz, sz + sizeof sz, d).ptr;
    out.append(sz, p);
}

std::string FormatInt(long n) { return std::to_string(n); }

std::string FoldWidth(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The full-width forms are all three-byte characters.
        if ((c >> 4) == 0xE && i + 2 < text.size()) {
            const char32_t cp = (static_cast<char32_t>(c & 0x0F) << 12) |
                                (static_cast<char32_t>(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                                (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            if (char ch = NarrowForm(cp)) {
                out += ch;
            } else {
                AppendBmp(cp, out);
            }
            i += 3;
            continue;
        }
        out += text[i++];
    }
    return out;
}

CRead<double> ReadReal(std::string_view text)
{
    const std::string folded = FoldWidth(text);
    const std::string_view s = Trim(folded);
    long nMagnitude = 0;
    if (!IsDecimal(s, nMagnitude)) return CRead<double>::Refused(NotANumberMessage());
    const double d = ToDouble(s, nMagnitude);
    if (d == 0.0 && s.front() != '0') return CRead<double>::Refused(NotANumberMessage());
    return {d, {}};
}

CRead<double> ReadReal(std::string_view text, double dMin, double dMax)
{
    CRead<double> read = ReadReal(text);
    if (read && !(*read.m_value >= dMin && *read.m_value <= dMax))
        return CRead<double>::Refused(RealRangeMessage(dMin, dMax));
    return read;
}

CRead<long> ReadInt(std::string_view text, long nMin, long nMax)
{
    const std::string folded = FoldWidth(text);
    std::string_view s = Trim(folded);
    const bool bNegative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    if (s.empty() || Digits(s, 0) != s.size()) return CRead<long>::Refused(NotAnIntegerMessage());
    // Digits beyond the range of long are out of any range.
    long n = 0;
    bool bHuge = false;
    for (char c : s) {
        if (n > (std::numeric_limits<long>::max() - 9) / 10) {
            bHuge = true;
            break;
        }
        n = n * 10 + (c - '0');
    }
    if (bNegative) n = -n;
    if (bHuge || n < nMin || n > nMax) return CRead<long>::Refused(IntRangeMessage(nMin, nMax));
    return {n, {}};
}

std::string Excerpt(std::string_view text, std::size_t nMaxBytes)
{
    std::string shown = cp932::CutToBytes(text, nMaxBytes);
    if (shown.size() < text.size()) shown += "…";
    return shown;
}

CRead<std::string> ReadFileText(std::string_view text)
{
    if (!cp932::IsEncodable(text)) return CRead<std::string>::Refused(NotEncodableMessage(text));
    return {std::string(text), {}};
}

CRead<std::string> ReadText(std::string_view text, std::size_t nMax)
{
    CRead<std::string> read = ReadFileText(text);
    if (read && cp932::ByteLength(text) > nMax) return CRead<std::string>::Refused(MaxCharsMessage(nMax));
    return read;
}

}  // namespace ddx
