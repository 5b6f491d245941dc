/*
 * Reads an install list from text: the first line that is neither empty nor a comment gives the
 * folder, and later ones give a file's state, name and description. ReadInstallList loads the
 * bytes and hands them to ParseInstallList, which splits lines with Tokens and converts states
 * with StateOf.
 */
#include "core/install/InstallList.h"

#include <climits>
#include <cstdio>

#include "core/platform/FileLayer.h"
#include "core/platform/TextParts.h"

namespace {

// Bytes of one read of the list.
constexpr std::size_t kReadBytes = 255;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The tokens are views into line, so its text must outlive them. Blanks at the ends yield no empty
// tokens: " 1  a.txt " gives "1" and "a.txt".
std::vector<std::string_view> Tokens(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        std::size_t nStart = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > nStart) tokens.push_back(line.substr(nStart, i - nStart));
    }
    return tokens;
}

// The leading decimal number as atoi reads it (a sign allowed, a number
// out of range held at the nearest end, no number 0), kept in 8 bits.
std::uint8_t StateOf(std::string_view token)
{
    std::size_t i = 0;
    bool bNegative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) bNegative = token[i++] == '-';
    long long n = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        n = n * 10 + (token[i] - '0');
        // Held at each digit, so n * 10 cannot overflow however long the number is. The extra one
        // leaves room for INT_MIN once the sign is applied.
        if (n > static_cast<long long>(INT_MAX) + 1) n = static_cast<long long>(INT_MAX) + 1;
    }
    if (bNegative) n = -n;
    if (n > INT_MAX) n = INT_MAX;
    // Just the low byte counts: "257" gives 1 and "256" gives 0.
    const auto nState = static_cast<std::uint8_t>(static_cast<unsigned>(n) & 0xFF);
    return nState > kInstallFixed ? std::uint8_t{kInstallTicked} : nState;
}

}  // namespace

CInstallList ParseInstallList(std::string_view bytes)
{
    CInstallList list;
    bool bHaveFolder = false;
    for (std::string& part : ReadTextParts(bytes, kReadBytes)) {
        if (part.front() == ';' || part == "\n") continue;
        if (part.back() == '\n') part.pop_back();
        if (!bHaveFolder) {
            // Taken whole, blanks included, unlike the file lines, which are split at blanks.
            list.m_strFolder = std::move(part);
            bHaveFolder = true;
            continue;
        }
        const std::vector<std::string_view> tokens = Tokens(part);
        // A line of nothing but blanks adds no entry.
        if (tokens.empty()) continue;
        CInstallFile& file = list.m_files.emplace_back();
        file.m_nState = StateOf(tokens[0]);
        if (tokens.size() > 1) file.m_strFileName = tokens[1];
        if (tokens.size() > 2) file.m_strDescription = tokens[2];
    }
    return list;
}

bool ReadInstallList(const std::filesystem::path& path, CInstallList& list)
{
    list = {};
    const CInputFile file = OpenFileForReading(path);
    if (!file) return false;
    std::string bytes(file.m_nSize, '\0');
    // Cut to the count actually read, so a short read leaves no zero bytes at the end to be
    // parsed.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.m_fp.get()));
    if (std::ferror(file.m_fp.get())) return false;
    list = ParseInstallList(bytes);
    return true;
}
