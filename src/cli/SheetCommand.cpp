// zilvan-cli sheet: the cells of one page's sheet as JSON, built as the
// screen builds it or, with the options, as a printed sheet.

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/DocCommand.h"
#include "cli/Json.h"
#include "cli/Options.h"
#include "core/document/ZilvanDoc.h"

namespace {

// A page number of --page: 1 or more.
bool ParsePageNumber(const std::string& text, int& nPage)
{
    // from_chars stops at the first character it cannot use, so p == pEnd refuses "3x"; a number
    // too large for int sets ec, and "0" or "-1" parses but fails the range.
    const char* pEnd = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), pEnd, nPage);
    return ec == std::errc() && p == pEnd && nPage >= 1;
}

// Follows the rule of an option's check: an empty string accepts the value, other text is the
// message that refuses it.
std::string AcceptPageNumber(const std::string& text)
{
    int nPage = 0;
    return ParsePageNumber(text, nPage) ? std::string() : "--page " + text + ": 1 以上のページ番号を指定してください。";
}

std::string AcceptUnitsName(const std::string& text)
{
    return text == "gravity" || text == "si" ? std::string()
                                             : "--output-units " + text + ": gravity か si を指定してください。";
}

// The arguments of sheet.
struct CSheetArgs {
    CDocArgs doc;
    std::optional<std::string> page;
    bool bValuesOnly = false;
    std::optional<std::string> units;
    bool bCalc = false;

    // The parsed values land in this struct's own members, so it has to outlive the parse and
    // whatever reads them.
    COptions Declare()
    {
        return doc.Declare("sheet")
            .Value("--page", "N", page, AcceptPageNumber)
            .Flag("--values-only", bValuesOnly)
            .Value("--output-units", "gravity|si", units, AcceptUnitsName)
            .Flag("--calc", bCalc);
    }
};

// Writes the cells in list order as an array of objects. The edit and value kinds go out as their
// enum numbers, so renumbering those enums changes the output.
void WriteCellsJson(CJsonWriter& json, const CSheetCellList& cells)
{
    json.BeginArray();
    for (const CSheetCell& cell : cells) {
        json.BeginObject();
        json.Key("x");
        json.Int(cell.m_nX);
        json.Key("y");
        json.Int(cell.m_nY);
        json.Key("width");
        json.Int(cell.m_nWidth);
        json.Key("edit");
        json.Int(static_cast<int>(cell.m_nEdit));
        json.Key("value");
        json.Int(static_cast<int>(cell.GetValueKind()));
        json.Key("id");
        json.Int(cell.m_nId);
        json.Key("align");
        json.Int(cell.m_nAlign);
        json.Key("text");
        json.String(cell.GetCellText());
        json.EndObject();
    }
    json.EndArray();
}

}  // namespace

std::string SheetUsage() { return CSheetArgs().Declare().Usage(); }

int RunSheet(const CliArgs& args)
{
    CSheetArgs opts;
    // The lambda reads opts by reference, and by the time it is called with the document the parse
    // has filled it.
    return RunDocCommand(opts.Declare(), opts.doc, args, [&opts](CZilvanDoc& doc) {
        int nPage = 1;
        // The result can be ignored because AcceptPageNumber puts the same text through the same
        // parse; without --page the number stays 1.
        if (opts.page) ParsePageNumber(*opts.page, nPage);
        // Calculates before the sheet is built, so that the cells show the new results.
        if (opts.bCalc) doc.OnCalcAll();
        // An empty project shows an empty sheet, unless a page was asked for.
        if (!doc.SetCurrentPage(nPage - 1) && (opts.page || doc.GetPageCount() > 0)) {
            std::fprintf(stderr, "ページ %d はありません (ページ数 %d)。\n", nPage, doc.GetPageCount());
            return 2;
        }
        // The unit choice has to be in the print settings before BuildSheet runs with
        // kOutputUnits; without the option the sheet is built in the input units.
        if (opts.units) doc.m_printSettings.m_nOutputUnits = *opts.units == "si" ? 1 : 0;
        doc.BuildSheet(opts.bValuesOnly ? kValuesOnly : kWithLabels, opts.units ? kOutputUnits : kInputUnits);

        CJsonWriter json(stdout);
        WriteCellsJson(json, doc.m_sheet.m_listCells);
        // The newline is written only after the JSON was flushed without error, and a failure of
        // either becomes exit code 1.
        return FinishStdout(json.Flush() && std::fputs("\n", stdout) != EOF);
    });
}
