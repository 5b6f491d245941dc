// CRC-32 against the check values of the polynomial's definition.

#include <gtest/gtest.h>

#include "core/platform/Crc32.h"

namespace {

TEST(Crc32, GivesTheStandardCheckValues)
{
    struct Case {
        std::string_view bytes;
        std::uint32_t crc;
    } cases[] = {
        {"", 0},
        {"123456789", 0xCBF43926u},
        {"a", 0xE8B7BE43u},
        {std::string_view("\0\xFF", 2), 0x6CDBFD72u},
    };
    for (const Case& c : cases) EXPECT_EQ(Crc32(c.bytes), c.crc) << c.bytes;
}

}  // namespace
