#include "core/platform/RunInParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

TEST(RunInParts, EveryElementIsWorkedOnceInConsecutiveParts)
{
    // Too few for a thread, just enough for two parts, and many.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{65536}, std::size_t{1000003}}) {
        SCOPED_TRACE(n);
        std::vector<int> counts(n, 0);
        RunInParts(n, [&counts](std::size_t nFrom, std::size_t nTo) {
            for (std::size_t i = nFrom; i < nTo; ++i) ++counts[i];
        });
        EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), static_cast<std::ptrdiff_t>(n));
    }
}

TEST(RunInParts, AFailingPartFailsTheWholeAfterTheOthersEnded)
{
    const std::size_t n = 1000000;
    std::vector<int> counts(n, 0);
    EXPECT_THROW(RunInParts(n,
                            [&counts](std::size_t nFrom, std::size_t nTo) {
                                for (std::size_t i = nFrom; i < nTo; ++i) ++counts[i];
                                if (nTo == n) throw std::runtime_error("the last part");
                            }),
                 std::runtime_error);
    // Every part ran to its end before the failure came back.
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 1), static_cast<std::ptrdiff_t>(n));
}

}  // namespace
