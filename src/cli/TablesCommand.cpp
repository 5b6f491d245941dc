// zilvan-cli tables export|import DIR [--csv] [--data-dir PROGDIR]: the five
// material table files of the program (the user's own copies where the
// program keeps them, as the desktop program does) against their readable
// form in DIR (ConcRaw.tsv ... BarShape.tsv), so that a firm can keep its
// tables in version control; with --csv against the spreadsheet files the
// editors import and export (ConcRaw.csv ... BarShape.csv). Nothing is
// written unless every table present was read.

#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/document/ProgramFiles.h"
#include "core/document/TableCsv.h"
#include "core/document/TableFile.h"
#include "core/document/TableText.h"

namespace fs = std::filesystem;

namespace {

// The form of the files in DIR: the readable text, or CSV (--csv).
enum class ETextForm { Text, Csv };

template <class T, int bSIUnit>
bool TableToText(const fs::path& file, ETextForm form, std::string& text)
{
    CObjList<T> list;
    std::optional<CFormatResult> result = ReadTableFile(file, list);
    if (!result) return false;
    if (!*result) throw CTableTextException(TableReadFailure(file, *result));
    text = form == ETextForm::Csv ? FormatTableCsv(list, bSIUnit) : FormatTableText(list);
    return true;
}

template <class T, int bSIUnit>
std::string TextToTable(std::string_view text, ETextForm form, std::string_view fileName, std::string& notice)
{
    CObjList<T> list;
    if (form == ETextForm::Csv)
        notice = ParseTableCsv(text, fileName, bSIUnit, list);
    else
        ParseTableText(text, fileName, list);
    std::string bytes;
    CFormatResult result = TableBytes(list, bytes);
    if (!result) throw CTableTextException(result.m_strMessage);
    return bytes;
}

// One table file and the conversions of its records. Both throw on bad input
// (CTableTextException, CTableCsvException); toBytes gives the notice of
// values it did not use.
struct CTableKind {
    const char* pszFile;
    bool (*toText)(const fs::path& file, ETextForm form, std::string& text);  // false: cannot be opened
    std::string (*toBytes)(std::string_view text, ETextForm form, std::string_view fileName, std::string& notice);
};

const CTableKind kTables[] = {
    {ConcreteTableName(0), TableToText<CConcreteRaw, 0>, TextToTable<CConcreteRaw, 0>},
    {ConcreteTableName(1), TableToText<CConcreteRaw, 1>, TextToTable<CConcreteRaw, 1>},
    {BarRawTableName(0), TableToText<CBarRaw, 0>, TextToTable<CBarRaw, 0>},
    {BarRawTableName(1), TableToText<CBarRaw, 1>, TextToTable<CBarRaw, 1>},
    {BarShapeTableName(), TableToText<CBar, 0>, TextToTable<CBar, 0>},
};

fs::path TextName(const CTableKind& kind, ETextForm form)
{
    return fs::path(kind.pszFile).replace_extension(form == ETextForm::Csv ? ".csv" : ".tsv");
}

// A file to write, its contents, and what the user is told once it is written.
struct COutput {
    fs::path path;
    std::string bytes;
    std::string notice;
};

// Writes every output or none; 1 when that failed.
int WriteAll(const std::vector<COutput>& outputs)
{
    std::vector<CFileWrite> files;
    for (const COutput& out : outputs) files.push_back({out.path, out.bytes});
    const CFileResult result = WriteFilesAtomically(files);
    if (!result) {
        std::fprintf(stderr, "%s に書き込めません。\n", result.m_path.c_str());
        return 1;
    }
    for (const COutput& out : outputs) {
        if (!out.notice.empty()) std::fprintf(stderr, "%s\n", out.notice.c_str());
        std::printf("%s\n", out.path.c_str());
    }
    return 0;
}

int Export(const fs::path& dir, const CProgramFiles& files, ETextForm form)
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
            if (!kind.toText(file, form, text)) {
                std::fprintf(stderr, "%s を開けません。\n", file.c_str());
                return 1;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        outputs.push_back({dir / TextName(kind, form), std::move(text), {}});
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

int Import(const fs::path& dir, const CProgramFiles& files, ETextForm form)
{
    if (!fs::is_directory(dir)) {
        std::fprintf(stderr, "%s はフォルダではありません。\n", dir.c_str());
        return 1;
    }
    std::vector<COutput> outputs;
    for (const CTableKind& kind : kTables) {
        fs::path textFile = dir / TextName(kind, form);
        fs::path file = files.ForWriting(kind.pszFile);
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
            COutput& out = outputs.emplace_back();
            out.path = file;
            out.bytes = kind.toBytes(text, form, textFile.string(), out.notice);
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

// The arguments of tables.
struct CTablesArgs {
    std::vector<std::string> operands;
    bool bCsv = false;
    std::optional<std::string> dataDir;

    COptions Declare()
    {
        return COptions("tables")
            .Operands("export|import DIR", operands, 2, 2)
            .Flag("--csv", bCsv)
            .DataDir(dataDir, "PROGDIR");
    }
};

}  // namespace

std::string TablesUsage() { return CTablesArgs().Declare().Usage(); }

int RunTables(const CliArgs& args)
{
    CTablesArgs tables;
    const COptions options = tables.Declare();
    if (int nExit = options.Parse(args)) return nExit;
    const std::string& verb = tables.operands[0];
    const bool bExport = verb == "export";
    if (!bExport && verb != "import")
        return UsageError(verb + ": export か import を指定してください。", options.Usage());
    // An import may fill a new program directory; an export reads its tables.
    if (int nExit = CheckGivenProgramDir(tables.dataDir, bExport ? EProgramDirUse::Tables : EProgramDirUse::Files))
        return nExit;
    const CProgramFiles files = ResolveProgramFiles(tables.dataDir);
    const ETextForm form = tables.bCsv ? ETextForm::Csv : ETextForm::Text;
    return bExport ? Export(tables.operands[1], files, form) : Import(tables.operands[1], files, form);
}
