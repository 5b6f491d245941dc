#pragma once
// CRC-32 (the polynomial of zip and PNG), over bytes in memory.

#include <cstdint>
#include <string_view>

std::uint32_t Crc32(std::string_view bytes);
