#pragma once
// A choice between two numbers made without a branch. The conditions of a
// calculation follow its inputs, page after page, which no branch predictor
// foresees; the compiler turns the plain ?: of doubles into a branch.

#include <bit>
#include <cstdint>

// a when bPick holds, otherwise b: exactly the one or the other, bit for bit.
inline double Pick(bool bPick, double a, double b)
{
    const std::uint64_t nMask = 0 - static_cast<std::uint64_t>(bPick);
    return std::bit_cast<double>((std::bit_cast<std::uint64_t>(a) & nMask) |
                                 (std::bit_cast<std::uint64_t>(b) & ~nMask));
}
