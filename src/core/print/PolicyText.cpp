/*
 * Builds the policy text: ReadPolicyText reads the file that PolicyFilePath names, has
 * PolicyFileLines filter the parts ReadTextParts makes of it, and adds the closing lines on the
 * project's own settings.
 */
#include "core/print/PolicyText.h"

#include "core/platform/FileLayer.h"
#include "core/platform/TextParts.h"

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
    std::vector<std::string> lines;
    for (std::string& chunk : ReadTextParts(bytes, kChunkBytes)) {
        // front and back are defined here, as ReadTextParts gives no empty part.
        if (chunk.front() == ';') continue;
        if (chunk.back() == '\n') chunk.back() = ' ';
        lines.push_back(std::move(chunk));
    }
    return lines;
}

std::vector<std::string> ReadPolicyText(const std::filesystem::path& progDir, int nFileSI, int nInputSI,
                                        int nRateFormula)
{
    std::vector<std::string> lines;
    std::string bytes;
    // When the read fails, lines stays empty and the text is just the three lines added below.
    if (ReadFileBytes(PolicyFilePath(progDir, nFileSI), bytes)) lines = PolicyFileLines(bytes);
    lines.emplace_back();
    lines.push_back(std::string("・入力単位　　") + (nInputSI ? "ＳＩ単位" : "重力単位"));
    lines.push_back(std::string("・耐力低減率　") + (nRateFormula != 0 ? "r = min(r1, r2)" : "r = min(r1, r2, r3)"));
    return lines;
}
