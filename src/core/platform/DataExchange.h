#pragma once
// The exchange of values between a field and the text of an edit or a list:
// how a number is written into an edit, and how the text the user typed is
// read back under the program's number rule, with the message shown when it
// is refused. Shared by the sheet's cell editors and every dialog.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ddx {

// The outcome of reading one control: the value, or the message that
// refuses it (the value is then unset).
template <class T>
struct CRead {
    std::optional<T> m_value;
    std::string m_strMessage;

    explicit operator bool() const { return m_value.has_value(); }
    static CRead Refused(std::string strMessage) { return {std::nullopt, std::move(strMessage)}; }
};

// The range of a real cell of the sheet.
constexpr double kRealMin = -99999;
constexpr double kRealMax = 99999;
// The range of an integer field of a page (stored as a 16-bit word).
constexpr int kWordMin = 0;
constexpr int kWordMax = 65535;
// The longest text a list may hand over, in bytes of its file form.
constexpr std::size_t kListMaxChars = 128;

// The messages, with their numbers put in.
std::string NotANumberMessage();                         // "数字を入力してください。"
std::string NotAnIntegerMessage();                       // "整数を入力してください。"
std::string RealRangeMessage(double dMin, double dMax);  // "%1 から %2 までの数字を入力してください。"
std::string IntRangeMessage(long nMin, long nMax);       // "%1 から %2 までの整数を入力してください。"
std::string MaxCharsMessage(std::size_t nMax);           // "%1 文字以内で入力してください。"
// "「%1」にはﾌｧｲﾙに保存できない文字が含まれています。"
std::string NotEncodableMessage(std::string_view text);

// A double as an edit shows it: up to 15 significant digits ("%.*g", 15).
std::string FormatReal(double d);
// A double as FormatReal writes it when that reads back as the same double,
// else the shortest text that does (up to 17 digits): for files that must
// give back every bit.
std::string FormatRealExactly(double d);
// The same, appended to out.
void AppendRealExactly(std::string& out, double d);
std::string FormatInt(long n);

// Full-width digits, signs, points, exponent letters and blanks typed with
// an input method, as their ASCII forms; every other character stays.
std::string FoldWidth(std::string_view text);

// The number rule: blanks and tabs around one decimal number ("." is the
// point whatever the locale; no inf, nan or hexadecimal). Empty is refused,
// and so is a text that reads as zero unless it begins with the digit 0.
// The refusal is "数字を入力してください。".
CRead<double> ReadReal(std::string_view text);
// ReadReal, then the range dMin to dMax (both allowed).
CRead<double> ReadReal(std::string_view text, double dMin, double dMax);

// An integer: blanks and tabs around an optional sign and decimal digits.
// Refused with "整数を入力してください。", or with the range message when it
// lies outside nMin to nMax.
CRead<long> ReadInt(std::string_view text, long nMin, long nMax);

// The text without the blanks and tabs around it.
std::string_view Trim(std::string_view s);

// The beginning of a text for a message: at most nMaxBytes bytes of its
// file form, and "…" when that is not all of it.
std::string Excerpt(std::string_view text, std::size_t nMaxBytes = 40);

// A text the files can hold: every character has a cp932 form.
CRead<std::string> ReadFileText(std::string_view text);
// ReadFileText, then at most nMax bytes in its file form.
CRead<std::string> ReadText(std::string_view text, std::size_t nMax);

}  // namespace ddx
