#include "core/platform/TextParts.h"

#include <algorithm>

#include "core/platform/Cp932.h"

namespace {

// No character is more than four bytes of UTF-8, nor less than one byte of
// its cp932 form: a read needs no more of the text than this per byte.
constexpr std::size_t kUtf8PerCp932Byte = 4;

}  // namespace

std::vector<std::string> ReadTextParts(std::string_view bytes, std::size_t nMaxBytes)
{
    std::string text = cp932::ToUtf8(bytes);
    std::string lf;
    lf.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) lf += text[i];

    std::vector<std::string> parts;
    std::string_view rest = lf;
    while (!rest.empty()) {
        // Only as far as one read can reach: a long line is never searched
        // again for each of its parts.
        const std::string_view reach = rest.substr(0, nMaxBytes * kUtf8PerCp932Byte);
        std::size_t nLine = reach.find('\n');
        nLine = nLine == std::string_view::npos ? reach.size() : nLine + 1;
        std::string part = cp932::CutToBytes(rest.substr(0, nLine), nMaxBytes);
        rest.remove_prefix(part.size());
        parts.push_back(std::move(part));
    }
    return parts;
}
