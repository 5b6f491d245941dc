// The quick 17-digit text of a double is the text of the general conversion,
// character for character, over every kind of double.

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/platform/Digits17.h"

namespace {

std::string Quick(double d)
{
    char sz[kDigits17Room];
    return std::string(sz, WriteDigits17(sz, d));
}

std::string General(double d)
{
    char sz[kDigits17Room];
    return std::string(sz, std::to_chars(sz, sz + sizeof sz, d, std::chars_format::general, 17).ptr);
}

TEST(Digits17, ChosenNumbersAsTheGeneralConversionWritesThem)
{
    const double cases[] = {
        0.1,
        0.5,
        1.25,
        9.53,
        73.500000000000014,
        0.85714285714285721,
        0.78178210976400764,
        100.0 / 3,
        2.0 / 3,
        1e-4,
        9.9999999999999991e-5,
        1e-5,
        1.5e-6,
        1e-6,
        9.99999e-7,
        1e-7,
        123456789012345.67,
        4503599627370495.5,
        4503599627370496.0,
        9007199254740993.0,
        1e15,
        1e16,
        1e17,
        1e300,
        5e-324,
        2.2250738585072014e-308,
        std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(),
        0.0,
        1.0,
        999999.99999999999,
        0.99999999999999989,
        0.30000000000000004,
        1234567890123456.5,
        8.3909090909090907,
        33.488437499999989,
        // Halfway between two texts of 17 digits: to the even one.
        1234567890123456.25,
        1234567890123456.75,
        2345678901234567.25,
        1.52587890625e-05,
    };
    for (double d : cases) {
        EXPECT_EQ(Quick(d), General(d)) << General(d);
        EXPECT_EQ(Quick(-d), General(-d)) << General(-d);
    }
    EXPECT_EQ(Quick(-0.0), "-0");
    EXPECT_EQ(Quick(0.1), "0.10000000000000001");
}

// Random bits over the whole range, and random quotients of the kind the
// calculation makes, millions of them.
TEST(Digits17, RandomNumbersAsTheGeneralConversionWritesThem)
{
    std::uint64_t state = 88172645463325252ULL;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    int nFailures = 0;
    for (int i = 0; i < 2'000'000 && nFailures < 10; ++i) {
        const std::uint64_t r = next();
        double d;
        switch (i % 3) {
        case 0: d = std::bit_cast<double>(r); break;                                                     // any double
        case 1: d = static_cast<double>(r % 100000000) / static_cast<double>(next() % 9999 + 1); break;  // quotients
        default: d = std::ldexp(static_cast<double>(r >> 11), static_cast<int>(next() % 120) - 110);  // 1e-17 to 1e18
        }
        if (!std::isfinite(d)) continue;
        if (Quick(d) != General(d)) {
            ++nFailures;
            ADD_FAILURE() << General(d) << " written as " << Quick(d);
        }
    }
}

}  // namespace
