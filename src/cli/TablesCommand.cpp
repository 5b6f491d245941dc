// zilvan-cli tables export|import DIR [--data-dir PROGDIR]: the five material
// table files of the program (the user's own copies where the program keeps
// them, as the desktop program does) against their readable form in DIR
// (ConcRaw.tsv ... BarShape.tsv), so that a firm can keep its tables in
// version control. Nothing is written unless every table present was read.

#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Commands.h"
#include "Options.h"
#include "document/ProgramFiles.h"
#include "document/TableFile.h"
#include "document/TableText.h"

namespace fs = std::filesystem;

namespace {

template <class T>
bool TableToText(const fs::path& file, std::string& text)
{
    CObjList<T> list;
    if (!ReadTableFile(file, list)) return false;
    text = FormatTableText(list);
    return true;
}

template <class T>
std::string TextToTable(std::string_view text, std::string_view fileName)
{
    CObjList<T> list;
    ParseTableText(text, fileName, list);
    return TableFileBytes(list);
}

// One table file and the conversions of its records. Both throw on bad input
// (CArchiveException, CTableTextException).
struct CTableKind {
    const char* pszFile;
    bool (*toText)(const fs::path& file, std::string& text);   // false: cannot be opened
    std::string (*toBytes)(std::string_view text, std::string_view fileName);
};

const CTableKind kTables[] = {
    {ConcreteTableName(0), TableToText<CConcreteRaw>, TextToTable<CConcreteRaw>},
    {ConcreteTableName(1), TableToText<CConcreteRaw>, TextToTable<CConcreteRaw>},
    {BarRawTableName(0), TableToText<CBarRaw>, TextToTable<CBarRaw>},
    {BarRawTableName(1), TableToText<CBarRaw>, TextToTable<CBarRaw>},
    {BarShapeTableName(), TableToText<CBar>, TextToTable<CBar>},
};

fs::path TextName(const CTableKind& kind) { return fs::path(kind.pszFile).replace_extension(".tsv"); }

// A file to write and its contents.
struct COutput {
    fs::path path;
    std::string bytes;
};

// Writes every output; 1 at the first that fails.
int WriteAll(const std::vector<COutput>& outputs)
{
    for (const COutput& out : outputs) {
        if (!WriteFileBytes(out.path, out.bytes)) {
            std::fprintf(stderr, "%s に書き込めません。\n", out.path.c_str());
            return 1;
        }
        std::printf("%s\n", out.path.c_str());
    }
    return 0;
}

bool ReadWholeFile(const fs::path& path, std::string& text)
{
    std::uint64_t nSize = 0;
    CFilePtr fp = OpenFileForReading(path, nSize);
    if (!fp) return false;
    text.resize(nSize);
    return std::fread(text.data(), 1, text.size(), fp.get()) == text.size();
}

int Export(const fs::path& dir, const CProgramFiles& files)
{
    std::vector<COutput> outputs;
    for (const CTableKind& kind : kTables) {
        fs::path file = files.ForReading(kind.pszFile);
        if (!fs::exists(file)) {
            std::fprintf(stderr, "%s がないので書き出しません。\n", file.c_str());
            continue;
        }
        std::string text;
        try {
            if (!kind.toText(file, text)) {
                std::fprintf(stderr, "%s を開けません。\n", file.c_str());
                return 1;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", file.c_str(), e.what());
            return 1;
        }
        outputs.push_back({dir / TextName(kind), std::move(text)});
    }
    if (outputs.empty()) {
        std::fprintf(stderr, "%s に表のファイルがありません。\n", files.ProgDir().c_str());
        return 1;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "%s を作れません。\n", dir.c_str());
        return 1;
    }
    return WriteAll(outputs);
}

int Import(const fs::path& dir, const CProgramFiles& files)
{
    if (!fs::is_directory(dir)) {
        std::fprintf(stderr, "%s はフォルダではありません。\n", dir.c_str());
        return 1;
    }
    std::vector<COutput> outputs;
    for (const CTableKind& kind : kTables) {
        fs::path textFile = dir / TextName(kind);
        fs::path file = files.ForWriting(kind.pszFile);
        if (!fs::exists(textFile)) {
            std::fprintf(stderr, "%s がないので %s はそのままです。\n", textFile.c_str(), file.c_str());
            continue;
        }
        std::string text;
        if (!ReadWholeFile(textFile, text)) {
            std::fprintf(stderr, "%s を読めません。\n", textFile.c_str());
            return 1;
        }
        try {
            outputs.push_back({file, kind.toBytes(text, textFile.string())});
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    if (outputs.empty()) {
        std::fprintf(stderr, "%s に表の文字ファイルがありません。\n", dir.c_str());
        return 1;
    }
    return WriteAll(outputs);
}

}  // namespace

int RunTables(const CliArgs& args)
{
    std::optional<std::string> dataDir;
    std::vector<std::string> operands;
    if (!COptions().Operands(operands, 2, 2).DataDir(dataDir).Parse(args)) return UsageError();
    const CProgramFiles files = ResolveProgramFiles(dataDir);
    if (operands[0] == "export") return Export(operands[1], files);
    if (operands[0] == "import") return Import(operands[1], files);
    return UsageError();
}
