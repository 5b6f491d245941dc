#pragma once
// Helpers for writing expected byte sequences in tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/platform/Cp932.h"

inline std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes) s += static_cast<char>(static_cast<std::uint8_t>(b));
    return s;
}

inline std::string Le16(unsigned v) { return Bytes({static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF)}); }
inline std::string Le32(std::uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

// The cp932 form of a text that has one.
inline std::string Cp932(std::string_view utf8)
{
    std::string bytes;
    EXPECT_TRUE(cp932::FromUtf8(utf8, bytes)) << utf8;
    return bytes;
}
