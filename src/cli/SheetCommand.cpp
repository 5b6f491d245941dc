// zilvan-cli sheet: the cells of one page's sheet as JSON, built as the
// screen builds it or, with the options, as a printed sheet.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "Commands.h"
#include "DocCommand.h"
#include "Json.h"
#include "document/ZilvanDoc.h"

namespace {

struct CSheetOptions {
    int m_nPage = 1;                  // 1-based
    bool m_bPageGiven = false;
    int m_bValuesOnly = 0;
    std::optional<int> m_nOutputUnits;
    bool m_bCalc = false;
};

bool ParsePageNumber(const std::string& text, int& nPage)
{
    const char* pEnd = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), pEnd, nPage);
    return ec == std::errc() && p == pEnd && nPage >= 1;
}

// Takes the sheet's own options out of args and leaves FILE and --data-dir
// for the shared document arguments. False on wrong usage.
bool TakeSheetOptions(const CliArgs& args, CSheetOptions& opts, CliArgs& rest)
{
    bool bValuesOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool bHasValue = i + 1 < args.size();
        if (arg == "--page") {
            if (opts.m_bPageGiven || !bHasValue || !ParsePageNumber(args[++i], opts.m_nPage)) return false;
            opts.m_bPageGiven = true;
        } else if (arg == "--values-only") {
            if (bValuesOnly) return false;
            bValuesOnly = true;
            opts.m_bValuesOnly = 1;
        } else if (arg == "--output-units") {
            if (opts.m_nOutputUnits || !bHasValue) return false;
            const std::string& units = args[++i];
            if (units == "gravity") opts.m_nOutputUnits = 0;
            else if (units == "si") opts.m_nOutputUnits = 1;
            else return false;
        } else if (arg == "--calc") {
            if (opts.m_bCalc) return false;
            opts.m_bCalc = true;
        } else {
            rest.push_back(arg);
            if (arg == "--data-dir" && bHasValue) rest.push_back(args[++i]);
        }
    }
    return true;
}

void WriteCellsJson(CJsonWriter& json, const CSheetCellList& cells)
{
    json.BeginArray();
    for (const CSheetCell& cell : cells) {
        json.BeginObject();
        json.Key("x"); json.Int(cell.m_nX);
        json.Key("y"); json.Int(cell.m_nY);
        json.Key("width"); json.Int(cell.m_nWidth);
        json.Key("edit"); json.Int(static_cast<int>(cell.m_nEdit));
        json.Key("value"); json.Int(static_cast<int>(cell.GetValueKind()));
        json.Key("id"); json.Int(cell.m_nId);
        json.Key("align"); json.Int(cell.m_nAlign);
        json.Key("text"); json.String(cell.GetCellText());
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

int RunSheet(const CliArgs& args)
{
    CSheetOptions opts;
    CliArgs rest;
    if (!TakeSheetOptions(args, opts, rest)) return UsageError();
    return RunDocCommand(rest, [&opts](CZilvanDoc& doc) {
        if (opts.m_bCalc) doc.OnCalcAll();
        // An empty project shows an empty sheet, unless a page was asked for.
        if (!doc.SetCurrentPage(opts.m_nPage - 1) && (opts.m_bPageGiven || doc.GetPageCount() > 0)) {
            std::fprintf(stderr, "ページ %d はありません (ページ数 %d)。\n", opts.m_nPage, doc.GetPageCount());
            return 2;
        }
        if (opts.m_nOutputUnits) doc.m_printSettings.m_nOutputUnits = *opts.m_nOutputUnits;
        doc.BuildSheet(opts.m_bValuesOnly, opts.m_nOutputUnits ? 1 : 0);

        CJsonWriter json(stdout);
        WriteCellsJson(json, doc.m_sheet.m_listCells);
        if (json.Flush() && std::fputs("\n", stdout) != EOF && std::fflush(stdout) == 0) return 0;
        std::fputs("標準出力への書き込みに失敗しました。\n", stderr);
        return 1;
    });
}
