#pragma once
// Text files read a line buffer at a time, as the program's list and policy
// files are: each read ends after a newline or when the buffer is full, so a
// long line arrives in several parts.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The reads of a cp932 text, in UTF-8: a carriage return before a newline is
// dropped; each part ends with its newline (the last may have none) and has
// at most nMaxBytes (2 or more) bytes in its cp932 form, never splitting a
// character.
std::vector<std::string> ReadTextParts(std::string_view bytes, std::size_t nMaxBytes);
