#pragma once
// The Japanese code page of the files (cp932) against UTF-8 in memory.

#include <cstddef>
#include <string>
#include <string_view>

namespace cp932 {

// Whether every byte is ASCII: the same text in both encodings.
bool IsAscii(std::string_view s);

// A byte of a file that is no cp932 character (always 0x80 or above) is
// kept in the text as a reserved code point of its own, U+F780 to U+F7FF,
// which no cp932 character maps to, and becomes that byte again on writing.
inline constexpr char32_t kKeptByteBase = 0xF700;

// UTF-8 to cp932; each kept byte becomes its byte again. False when a
// character has no cp932 form (or the text is not valid UTF-8); out then
// holds nothing useful.
bool FromUtf8(std::string_view utf8, std::string& out);

// cp932 to UTF-8. Each byte that does not begin a cp932 character (or is
// cut off at the end) is kept as its reserved code point.
std::string ToUtf8(std::string_view bytes);

// cp932 to UTF-8 when every byte belongs to a cp932 character; false (out
// then holds nothing useful) otherwise.
bool ToUtf8Strictly(std::string_view bytes, std::string& out);

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes);

// UTF-16LE (the wide form of older files) to UTF-8; a character without a
// cp932 form becomes '?', as the conversion to the code page would give.
std::string WideToUtf8(std::string_view utf16le);

// Whether the text can be written in cp932.
bool IsEncodable(std::string_view utf8);

// Length in bytes of the cp932 form (characters without one count 2).
std::size_t ByteLength(std::string_view utf8);

// The longest beginning of the text whose cp932 form has at most nBytes
// bytes, never cutting a character.
std::string CutToBytes(std::string_view utf8, std::size_t nBytes);

}  // namespace cp932
