#pragma once
// A finite double as printf's "%.17g" writes it (17 significant digits, the
// shortest of fixed and exponent form, no trailing zeros), which reads back
// as the same double. Exact and much quicker than the general conversion for
// the numbers a calculation gives; the rest go the general way.

#include <cstddef>

// The room the writing takes: the longest text (sign, 17 digits, point,
// "e-308") and the bytes beyond the text that its fixed-length copies touch.
inline constexpr std::size_t kDigits17Room = 40;

// Writes the text of d (finite) at p, which has kDigits17Room bytes of room;
// returns the end of the text.
char* WriteDigits17(char* p, double d);
