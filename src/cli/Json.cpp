#include "cli/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/platform/Digits17.h"

namespace {

// Pending text written to the file once it reaches this size.
constexpr std::size_t kFlushSize = 1 << 16;

// The bytes a JSON string cannot hold as they are.
constexpr auto kNeedsEscape = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = true;
    table['"'] = table['\\'] = true;
    return table;
}();

// Whether any of the eight bytes of w needs an escape: one below 0x20, a
// quote or a backslash (each test true exactly when some byte matches).
bool NeedsEscape8(std::uint64_t w)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    auto below = [](std::uint64_t x, std::uint64_t n) { return (x - kOnes * n) & ~x & kHigh; };
    return below(w, 0x20) | below(w ^ (kOnes * '"'), 1) | below(w ^ (kOnes * '\\'), 1);
}

bool NeedsEscape(std::string_view s)
{
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if (NeedsEscape8(w)) return true;
    }
    for (; i < s.size(); ++i) {
        if (kNeedsEscape[static_cast<unsigned char>(s[i])]) return true;
    }
    return false;
}

// The longest number written: sign, 17 digits, point, exponent.
constexpr std::size_t kNumberRoom = kDigits17Room;

}  // namespace

CJsonWriter::CJsonWriter(std::FILE* fp) : m_fp(fp), m_buf(2 * kFlushSize), m_first(16) {}

void CJsonWriter::MakeRoom(std::size_t n)
{
    if (m_fp && m_nLen >= kFlushSize) WritePending();
    if (m_nLen + n > m_buf.size()) m_buf.resize(std::max(2 * m_buf.size(), m_nLen + n));
}

void CJsonWriter::Open(char c)
{
    BeforeValue();
    Put(c);
    if (m_nDepth == m_first.size()) m_first.resize(2 * m_first.size());
    m_first[m_nDepth++] = true;
}

void CJsonWriter::Number(double d)
{
    if (!std::isfinite(d)) {
        Null();
        return;
    }
    BeforeValue();
    char* p = Room(kNumberRoom);
    char* pEnd;
    const double dAbs = std::fabs(d);
    const long long nWhole = dAbs < 1e15 ? static_cast<long long>(dAbs) : -1;
    if (nWhole >= 0 && static_cast<double>(nWhole) == dAbs) {
        // A whole number: its digits are what 17 significant digits give,
        // and much quicker to write.
        char* q = p;
        if (std::signbit(d)) *q++ = '-';
        pEnd = std::to_chars(q, p + kNumberRoom, nWhole).ptr;
    } else {
        pEnd = WriteDigits17(p, d);
    }
    m_nLen += static_cast<std::size_t>(pEnd - p);
}

void CJsonWriter::Int(long long n)
{
    BeforeValue();
    char* p = Room(kNumberRoom);
    m_nLen += static_cast<std::size_t>(std::to_chars(p, p + kNumberRoom, n).ptr - p);
}

void CJsonWriter::Null()
{
    BeforeValue();
    char* p = Room(4);
    std::memcpy(p, "null", 4);
    m_nLen += 4;
}

void CJsonWriter::Quoted(std::string_view utf8)
{
    static const char kHex[] = "0123456789abcdef";
    // At most six bytes for each byte of the text, and the quotes.
    char* const pStart = Room(utf8.size() * 6 + 2);
    char* q = pStart;
    *q++ = '"';
    // Most texts need no escape at all: copy them whole.
    if (!NeedsEscape(utf8)) {
        std::memcpy(q, utf8.data(), utf8.size());
        q += utf8.size();
        *q++ = '"';
        m_nLen += static_cast<std::size_t>(q - pStart);
        return;
    }
    for (char ch : utf8) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (!kNeedsEscape[c]) {
            *q++ = ch;
            continue;
        }
        *q++ = '\\';
        switch (c) {
        case '"': *q++ = '"'; break;
        case '\\': *q++ = '\\'; break;
        case '\n': *q++ = 'n'; break;
        case '\r': *q++ = 'r'; break;
        case '\t': *q++ = 't'; break;
        default:
            *q++ = 'u';
            *q++ = '0';
            *q++ = '0';
            *q++ = kHex[c >> 4];
            *q++ = kHex[c & 0xF];
        }
    }
    *q++ = '"';
    m_nLen += static_cast<std::size_t>(q - pStart);
}

void CJsonWriter::WritePending()
{
    if (m_nLen && std::fwrite(m_buf.data(), 1, m_nLen, m_fp) != m_nLen) m_bFailed = true;
    m_nLen = 0;
}

bool CJsonWriter::Flush()
{
    if (!m_fp) return true;
    WritePending();
    if (std::fflush(m_fp) != 0) m_bFailed = true;
    return !m_bFailed;
}
