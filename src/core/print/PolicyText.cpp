#include "print/PolicyText.h"

#include "platform/Cp932.h"
#include "platform/FileLayer.h"

namespace {

// Bytes of one read; a longer line arrives in several.
constexpr std::size_t kChunkBytes = 255;

}  // namespace

std::filesystem::path PolicyFilePath(const std::filesystem::path& progDir, int nSI)
{
    return progDir / (nSI ? "計算方針SI.txt" : "計算方針.txt");
}

std::vector<std::string> PolicyFileLines(std::string_view bytes)
{
    // As text: a carriage return before a newline is not part of the line.
    std::string text = cp932::ToUtf8(bytes);
    std::string unix;
    unix.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) unix += text[i];
    }

    std::vector<std::string> lines;
    std::string_view rest = unix;
    while (!rest.empty()) {
        // One line, up to and including its newline, read in chunks of at
        // most 255 bytes of the cp932 form, never splitting a character.
        std::size_t nLine = rest.find('\n');
        nLine = nLine == std::string_view::npos ? rest.size() : nLine + 1;
        std::string_view line = rest.substr(0, nLine);
        rest.remove_prefix(nLine);
        while (!line.empty()) {
            std::string chunk = cp932::CutToBytes(line, kChunkBytes);
            line.remove_prefix(chunk.size());
            if (chunk.front() == ';') continue;
            if (chunk.back() == '\n') chunk.back() = ' ';
            lines.push_back(std::move(chunk));
        }
    }
    return lines;
}

std::vector<std::string> ReadPolicyText(const std::filesystem::path& progDir, int nFileSI,
                                        int nInputSI, int nRateFormula)
{
    std::vector<std::string> lines;
    std::string bytes;
    if (ReadFileBytes(PolicyFilePath(progDir, nFileSI), bytes)) lines = PolicyFileLines(bytes);
    lines.emplace_back();
    lines.push_back(std::string("・入力単位　　") + (nInputSI ? "ＳＩ単位" : "重力単位"));
    lines.push_back(std::string("・耐力低減率　") +
                    (nRateFormula != 0 ? "r = min(r1, r2)" : "r = min(r1, r2, r3)"));
    return lines;
}
