/*
 * Converts between cp932 bytes and UTF-8 text, with iconv mapping the characters and the code here
 * handling what iconv stops at. ToUtf8 restarts its converter after each stop and puts reserved
 * code points in place of the bytes passed over; FromUtf8 cuts the text at U+F780 to U+F7FF and
 * converts the pieces between. WideToUtf8 and IsEncodable rest on FromUtf8, while IsUtf8,
 * ByteLength and CutToBytes decode the UTF-8 themselves without iconv. The two converters belong
 * to the calling thread, so they need no lock.
 */
#include "core/platform/Cp932.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

namespace cp932 {
bool IsAscii(std::string_view s)
{
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

namespace {

// One converter per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        // iconv_open reports failure as -1, which is no descriptor and must not be closed.
        if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
    }
    // A copy would close the same descriptor a second time.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false at the first invalid or
    // unconvertible sequence, with in/inLeft at that place.
    bool Run(const char*& in, std::size_t& inLeft, std::string& out)
    {
        // The converter is reused, so it goes back to its initial state first; an earlier run may
        // have stopped in the middle of a text.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buf[1024];
        while (inLeft > 0) {
            char* pOut = buf;
            std::size_t outLeft = sizeof buf;
            std::size_t r = iconv(m_cd, const_cast<char**>(&in), &inLeft, &pOut, &outLeft);
            out.append(buf, static_cast<std::size_t>(pOut - buf));
            // The output is appended before this test, so what was converted ahead of a bad
            // sequence is kept. E2BIG only means that buf is full, and the loop goes on from where
            // in now points.
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
        }
        return true;
    }

private:
    iconv_t m_cd;
};

Converter& Utf8ToCp932()
{
    thread_local Converter conv("CP932", "UTF-8");
    return conv;
}
Converter& Cp932ToUtf8()
{
    thread_local Converter conv("UTF-8", "CP932");
    return conv;
}

// Decodes one UTF-8 character at s[i]; returns its length, 0 when invalid.
std::size_t Utf8CharLength(std::string_view s, std::size_t i)
{
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte, a lead byte of F8 or above, and a character cut off by the end
    // all give 0.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

std::uint32_t CodePoint(std::string_view s, std::size_t i, std::size_t n)
{
    // Indexed by the character's length, 1 to 4: the bits of the first byte that carry the value.
    // n must come from a Utf8CharLength that did not return 0.
    static const unsigned char lead[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t cp = static_cast<unsigned char>(s[i]) & lead[n];
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

void AppendUtf8(std::uint32_t cp, std::string& out)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The bytes that begin a double-byte character, and those that may end one.
bool IsLeadByte(char c)
{
    const unsigned char b = static_cast<unsigned char>(c);
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrailByte(char c)
{
    const unsigned char b = static_cast<unsigned char>(c);
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

bool IsKeptByte(std::uint32_t cp) { return cp >= kKeptByteBase + 0x80 && cp <= kKeptByteBase + 0xFF; }

// Bytes of one character's cp932 form: ASCII, half-width katakana and kept
// bytes take one.
std::size_t CharBytes(std::uint32_t cp)
{
    return (cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) || IsKeptByte(cp)) ? 1 : 2;
}

// The UTF-8 form of a kept byte: three bytes, EF 9E 80 to EF 9F BF.
bool IsKeptByteAt(std::string_view s, std::size_t i)
{
    // The mask FE lets both 9E and 9F through, which covers exactly U+F780 to U+F7FF.
    return i + 3 <= s.size() && static_cast<unsigned char>(s[i]) == 0xEF &&
           (static_cast<unsigned char>(s[i + 1]) & 0xFE) == 0x9E &&
           (static_cast<unsigned char>(s[i + 2]) & 0xC0) == 0x80;
}

}  // namespace

bool FromUtf8(std::string_view utf8, std::string& out)
{
    // out is emptied before the text is read, so utf8 must not be a view into out.
    out.clear();
    if (IsAscii(utf8)) {
        out.assign(utf8);
        return true;
    }
    // The pieces between kept bytes go through the converter.
    std::size_t nStart = 0;
    // The loop runs one step past the last byte, so that the piece after the last kept byte is
    // converted too. For "A" followed by EF 9E 85 it converts "A" at i = 1, appends F785 - F700 =
    // 85, and starts the next piece at 4.
    for (std::size_t i = 0;; ++i) {
        const bool bEnd = i >= utf8.size();
        if (!bEnd && !IsKeptByteAt(utf8, i)) continue;
        const char* in = utf8.data() + nStart;
        std::size_t inLeft = i - nStart;
        if (inLeft > 0 && !Utf8ToCp932().Run(in, inLeft, out)) return false;
        if (bEnd) return true;
        out += static_cast<char>(CodePoint(utf8, i, 3) - kKeptByteBase);
        i += 2;
        nStart = i + 1;
    }
}

std::string ToUtf8(std::string_view bytes)
{
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    // Run moves in and inLeft up to the place it stopped at, and at least one byte is passed over
    // before the next run, so the loop ends.
    while (!Cp932ToUtf8().Run(in, inLeft, out)) {
        // Not a cp932 character (or cut off at the end): keep the byte, and
        // with a lead byte the trail byte after it, so that a character
        // written in its canonical form after them reads back the same.
        const std::size_t nKept = IsLeadByte(in[0]) && inLeft >= 2 && IsTrailByte(in[1]) ? 2 : 1;
        for (std::size_t k = 0; k < nKept; ++k) AppendUtf8(kKeptByteBase + static_cast<unsigned char>(in[k]), out);
        in += nKept;
        inLeft -= nKept;
    }
    return out;
}

bool ToUtf8Strictly(std::string_view bytes, std::string& out)
{
    out.clear();
    const char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    // On failure out still holds the part converted before the bad byte.
    return Cp932ToUtf8().Run(in, inLeft, out);
}

bool IsUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t n = Utf8CharLength(bytes, i);
        if (n == 0) return false;
        const std::uint32_t cp = CodePoint(bytes, i, n);
        static const std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // Utf8CharLength looks only at the bit patterns, so the value is checked here. C0 AF has
        // the form of two bytes but gives 2F, below the smallest value 80 for that length, and is
        // refused as overlong.
        if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return false;
        i += n;
    }
    return true;
}

std::string WideToUtf8(std::string_view utf16le)
{
    std::string out;
    std::string scratch;
    // An odd byte at the end is ignored.
    std::size_t nUnits = utf16le.size() / 2;
    auto unit = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(utf16le[2 * i])) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(utf16le[2 * i + 1])) << 8);
    };
    for (std::size_t i = 0; i < nUnits; ++i) {
        std::uint32_t cp = unit(i);
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < nUnits && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            // A surrogate pair gives one character and uses two units: D83D DE00 becomes 10000 +
            // (3D << 10) + 200 = 1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            // A surrogate without its partner. Only this unit is used up; the next is read on its
            // own.
            out += '?';
            continue;
        }
        std::string ch;
        AppendUtf8(cp, ch);
        // The conversion is only a test: the UTF-8 form is what gets appended, and scratch is
        // thrown away.
        out += FromUtf8(ch, scratch) ? ch : std::string("?");
    }
    return out;
}

bool IsEncodable(std::string_view utf8)
{
    std::string scratch;
    return FromUtf8(utf8, scratch);
}

std::size_t ByteLength(std::string_view utf8)
{
    std::size_t nBytes = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = Utf8CharLength(utf8, i);
        if (n == 0) {
            // A byte that begins no valid character counts as one, and CutToBytes counts it the
            // same way, so the two agree on any text.
            nBytes += 1;
            ++i;
            continue;
        }
        nBytes += CharBytes(CodePoint(utf8, i, n));
        i += n;
    }
    return nBytes;
}

std::string CutToBytes(std::string_view utf8, std::size_t nBytes)
{
    std::size_t nUsed = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t n = Utf8CharLength(utf8, i);
        std::size_t nChar = n == 0 ? 1 : CharBytes(CodePoint(utf8, i, n));
        // nUsed counts cp932 bytes while i counts UTF-8 bytes. With nBytes = 3, "ああ" gives one
        // character: the second would bring nUsed to 4. The cut falls at the first character that
        // does not fit, even if a narrower one follows.
        if (nUsed + nChar > nBytes) break;
        nUsed += nChar;
        i += n == 0 ? 1 : n;
    }
    return std::string(utf8.substr(0, i));
}

}  // namespace cp932
