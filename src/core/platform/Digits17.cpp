#include "core/platform/Digits17.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t kPow10[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};
constexpr std::uint64_t kLow17 = 10000000000000000ULL;    // the smallest number of 17 digits
constexpr std::uint64_t kHigh17 = 100000000000000000ULL;  // and one more than the largest

// 1e-23 to 1e22, the nearest doubles.
constexpr double kPow10Double[] = {
    1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
    1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,  1e8,
    1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,
};

// 10 to the power n (n up to 22) as a 128-bit number.
u128 Pow10(int n) { return n <= 19 ? u128{kPow10[n]} : u128{kPow10[n - 19]} * kPow10[19]; }

// m * 2^e * 10^s cut to a whole number (nFloor) and rounded to one, ties to
// even; false when that cannot be done in 128 bits.
bool Scaled(std::uint64_t m, int e, int s, std::uint64_t& nFloor, std::uint64_t& nRounded)
{
    if (s < 0 || s > 22 || e >= 0 || e <= -128) return false;
    const u128 n = u128{m} * Pow10(s);
    const int nShift = -e;
    const u128 q = n >> nShift;
    const u128 r = n & ((u128{1} << nShift) - 1);
    // One more when r is above half, or half with q odd (without a branch).
    const u128 half = u128{1} << (nShift - 1);
    const u128 rounded = q + ((r + (half - 1) + (q & 1)) >> nShift);
    if (rounded >= u128{kHigh17} * 10) return false;
    nFloor = static_cast<std::uint64_t>(q);
    nRounded = static_cast<std::uint64_t>(rounded);
    return true;
}

// The 8 digits of n (below 10^8, leading zeros included) as the bytes of a
// word, the first digit lowest, each digit's value (not yet its character):
// n split in halves of 4 digits, those in pairs, the pairs in digits, all
// lanes of a step at once.
std::uint64_t EightDigits(std::uint32_t n)
{
    static_assert(std::endian::native == std::endian::little);
    // Two lanes of 32 bits: the first four digits, the last four.
    const std::uint64_t nHalves = n / 10000 | std::uint64_t{n % 10000} << 32;
    // x / 100 for x below 10^4 is x * 10486 >> 20; lanes of 16 bits.
    const std::uint64_t nHundreds = (nHalves * 10486) >> 20 & 0x0000007F0000007FULL;
    const std::uint64_t nPairs = ((nHalves - 100 * nHundreds) << 16) + nHundreds;
    // x / 10 for x below 100 is x * 103 >> 10; lanes of 8 bits.
    const std::uint64_t nTens = (nPairs * 103) >> 10 & 0x000F000F000F000FULL;
    return nTens + ((nPairs - 10 * nTens) << 8);
}

// How many zero digits end the eight of EightDigits (8 for none but zeros).
int TrailingZeros(std::uint64_t nDigits) { return std::countl_zero(nDigits) / 8; }

char* General(char* p, double d) { return std::to_chars(p, p + kDigits17Room, d, std::chars_format::general, 17).ptr; }

}  // namespace

char* WriteDigits17(char* p, double d)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    const int nBiased = static_cast<int>((bits >> 52) & 0x7FF);
    // Zero, subnormal numbers and whole numbers of 2^52 and more go the general way.
    if (nBiased == 0 || nBiased >= 1075) return General(p, d);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = nBiased - 1075;  // |d| = m * 2^e

    // The 17 digits: |d| * 10^(16 - k) rounded, for the decimal exponent k
    // of |d|: that of 2^(e + 52) (78913 / 2^18 is just below log10 2), or
    // one more when |d| reaches the next power of ten, then set right by the
    // digits before rounding.
    int k = ((nBiased - 1023) * 78913) >> 18;
    if (k >= -23 && k < 22) k += std::fabs(d) >= kPow10Double[k + 24];
    std::uint64_t digits = 0;
    for (int nTry = 0;; ++nTry) {
        std::uint64_t nFloor = 0;
        if (nTry == 3 || !Scaled(m, e, 16 - k, nFloor, digits)) return General(p, d);
        if (nFloor >= kHigh17)
            ++k;
        else if (nFloor < kLow17)
            --k;
        else
            break;
    }
    // Rounded up to 18 digits: one digit more before the point.
    if (digits == kHigh17) {
        digits = kLow17;
        ++k;
    }

    if (bits >> 63) *p++ = '-';
    // The first digit, and the other 16 as the bytes of one 128-bit word,
    // placed by stores of fixed length (the caller's room takes the bytes
    // written beyond the text); built in registers, never read back from
    // memory, which would wait on the stores.
    const char cFirst = static_cast<char>('0' + digits / 10000000000000000ULL);
    const std::uint64_t nMiddle = EightDigits(static_cast<std::uint32_t>(digits / 100000000 % 100000000));
    const std::uint64_t nLow = EightDigits(static_cast<std::uint32_t>(digits % 100000000));
    constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
    const u128 nRest = (u128{nLow | kZeros} << 64) | (nMiddle | kZeros);
    const int nDigits = 17 - TrailingZeros(nLow) - (nLow ? 0 : TrailingZeros(nMiddle));

    if (k < -4 || k >= 17) {
        // d.ddd e-XX
        *p = cFirst;
        p[1] = '.';
        std::memcpy(p + 2, &nRest, 16);
        p += nDigits > 1 ? nDigits + 1 : 1;
        *p++ = 'e';
        *p++ = k < 0 ? '-' : '+';
        const int nExp = k < 0 ? -k : k;
        if (nExp >= 100) *p++ = static_cast<char>('0' + nExp / 100);
        *p++ = static_cast<char>('0' + nExp / 10 % 10);
        *p++ = static_cast<char>('0' + nExp % 10);
        return p;
    }
    if (k < 0) {
        // 0.000ddd
        std::memcpy(p, "0.000", 5);
        p += 1 - k;
        *p = cFirst;
        std::memcpy(p + 1, &nRest, 16);
        return p + nDigits;
    }
    // ddd.ddd: all the digits, then the point after the first k + 1 and
    // the digits after it one byte on.
    *p = cFirst;
    std::memcpy(p + 1, &nRest, 16);
    if (nDigits <= k + 1) return p + k + 1;
    p[k + 1] = '.';
    const u128 nFraction = nRest >> (8 * k);
    std::memcpy(p + k + 2, &nFraction, 16);
    return p + nDigits + 1;
}
