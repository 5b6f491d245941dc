#pragma once
// The page number text: the user's format with the number put in by its one
// integer conversion, as printf does it ("%d"; flags, a field width and a
// precision honoured; "%%" gives "%"). A format that holds no integer
// conversion, two of them, or one of another kind is refused: it never
// reaches a formatter that would read an argument it was not given.

#include <cstdint>
#include <string>
#include <string_view>

// What the print page setup says when it refuses a format.
inline constexpr std::string_view kPageFormatRefused = "番号書式には整数の変換 (%d) を１つだけ指定してください。";
// The format of an empty profile, and of a profile whose format is refused.
inline constexpr std::string_view kDefaultPageFormat = "-%d-";
// Field widths and precisions are kept within two digits.
inline constexpr int kMaxPageFormatWidth = 99;

// Whether the format holds exactly one conversion
// "%" [flags "-+ #0"] [width] ["." [precision]] and one of "d i u o x X",
// every other percent sign doubled.
bool IsPageFormatValid(std::string_view format);

// The text of number n in a valid format; empty for a refused one. A width
// or precision above kMaxPageFormatWidth counts as kMaxPageFormatWidth.
std::string FormatPageNumber(std::string_view format, std::int64_t n);
