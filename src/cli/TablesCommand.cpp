// zilvan-cli tables export|import DIR [--data-dir PROGDIR]: the five material
// table files of the program directory against their readable form in DIR
// (ConcRaw.tsv ... BarShape.tsv), so that a firm can keep its tables in
// version control. Nothing is written unless every table present was read.

#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Commands.h"
#include "Options.h"
#include "platform/ProgramDir.h"
#include "document/TableFile.h"
#include "document/TableText.h"

namespace fs = std::filesystem;

namespace {

template <class T>
bool TableToText(const fs::path& file, std::string& text)
{
    CObjList<T> list;
    std::optional<CFormatResult> result = ReadTableFile(file, list);
    if (!result) return false;
    if (!*result) throw CTableTextException(TableReadFailure(file, *result));
    text = FormatTableText(list);
    return true;
}

template <class T>
std::string TextToTable(std::string_view text, std::string_view fileName)
{
    CObjList<T> list;
    ParseTableText(text, fileName, list);
    std::string bytes;
    CFormatResult result = TableBytes(list, bytes);
    if (!result) throw CTableTextException(result.m_strMessage);
    return bytes;
}

// One table file and the conversions of its records. Both throw
// CTableTextException on bad input.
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

// Writes every output or none; 1 when that failed.
int WriteAll(const std::vector<COutput>& outputs)
{
    std::vector<CFileWrite> files;
    for (const COutput& out : outputs) files.push_back({out.path, out.bytes});
    CFileWriteResult result = WriteFilesAtomically(files);
    if (!result) {
        std::fprintf(stderr, "%s に書き込めません。\n", result.m_failed.c_str());
        return 1;
    }
    for (const COutput& out : outputs) std::printf("%s\n", out.path.c_str());
    return 0;
}

int Export(const fs::path& dir, const fs::path& progDir)
{
    std::vector<COutput> outputs;
    for (const CTableKind& kind : kTables) {
        fs::path file = progDir / kind.pszFile;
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
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        outputs.push_back({dir / TextName(kind), std::move(text)});
    }
    if (outputs.empty()) {
        std::fprintf(stderr, "%s に表のファイルがありません。\n", progDir.c_str());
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

int Import(const fs::path& dir, const fs::path& progDir)
{
    if (!fs::is_directory(dir)) {
        std::fprintf(stderr, "%s はフォルダではありません。\n", dir.c_str());
        return 1;
    }
    std::vector<COutput> outputs;
    for (const CTableKind& kind : kTables) {
        fs::path textFile = dir / TextName(kind);
        fs::path file = progDir / kind.pszFile;
        if (!fs::exists(textFile)) {
            std::fprintf(stderr, "%s がないので %s はそのままです。\n", textFile.c_str(), file.c_str());
            continue;
        }
        std::string text;
        if (!ReadFileBytes(textFile, text)) {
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
    const fs::path progDir = ResolveProgramDir(dataDir);
    if (operands[0] == "export") return Export(operands[1], progDir);
    if (operands[0] == "import") return Import(operands[1], progDir);
    return UsageError();
}
