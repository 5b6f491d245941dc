// Any bytes read as a CSV import of wall inputs into a small project, in
// both unit systems. What the import takes, the CSV of the results gives
// back: that file read into the imported project changes nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/document/WallImport.h"
#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"
#include "core/output/ResultCsv.h"

namespace {

void ImportAs(std::string_view text, int bSI)
{
    g_bSIUnit = bSI;
    CZilvanCnt cnt;
    for (const char* mark : {"W1", "W2"}) {
        auto pPage = std::make_unique<CZilvan>(bSI);
        pPage->m_strMark = mark;
        cnt.m_listPage.AddTail(std::move(pPage));
    }
    std::optional<CWallImport> import;
    try {
        import = ReadWallImport(text, cnt, bSI);
    } catch (const CWallImportException&) {
        return;
    }
    for (CFieldChange& change : import->m_changes)
        ExchangeColumnValue(SheetColumns()[change.m_nColumn], *cnt.m_listPage.GetAtIndex(change.m_nPage),
                            change.m_value);
    cnt.m_listPage.Append(std::move(import->m_added));
    const std::optional<CWallImport> again = ReadWallImport(MakeResultCsv(cnt), cnt, bSI);
    if (!again || !again->m_refused.empty() || again->m_nUnchanged != cnt.m_listPage.GetCount()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int bSI : {0, 1}) ImportAs(text, bSI);
    g_bSIUnit = 0;
    return 0;
}
