// Any bytes read as a document file and as the default file, in memory.
// What reads as a project must calculate (with its trace, to the same
// results) and give its verdicts and message lines, and what the program
// writes of it must read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/MessageLines.h"
#include "calc/MessageText.h"
#include "calc/Verdict.h"
#include "calc/WallTrace.h"
#include "document/DefaultFile.h"
#include "document/PageResults.h"
#include "document/ProjectFile.h"
#include "model/Globals.h"

namespace {

// The materials of a default page, so that the calculation runs to its end.
void AddMaterials(CZilvanCnt& cnt)
{
    auto pConcrete = std::make_unique<CConcreteRaw>();
    pConcrete->m_strName = "Fc210";
    pConcrete->m_dFc = 210;
    cnt.m_listConcrete.AddTail(std::move(pConcrete));
    auto pSteel = std::make_unique<CBarRaw>();
    pSteel->m_strName = "SD295";
    pSteel->m_dTensL = pSteel->m_dShearL = pSteel->m_dTens29L = 2000;
    pSteel->m_dTensS = pSteel->m_dShearS = 3000;
    cnt.m_listBarRaw.AddTail(std::move(pSteel));
    cnt.m_listBar.AddTail(std::make_unique<CBar>());
    cnt.m_listBar.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
}

std::string Written(const CProjectFile& project)
{
    std::string bytes;
    if (!ProjectFileBytes(project.m_strBuilding, project.m_strDate, project.m_strComment, project.m_bSIUnit,
                          project.m_cnt, bytes))
        return {};
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    g_bSIUnit = 0;
    CDefaults defaults;
    ReadDefaultFile(bytes, defaults);

    CProjectFile project;
    if (!ReadProjectFile(bytes, project)) return 0;
    g_bSIUnit = project.m_bSIUnit;

    // What the program writes of it reads back to the same bytes.
    const std::string written = Written(project);
    if (!written.empty()) {
        CProjectFile again;
        if (!ReadProjectFile(written, again) || Written(again) != written) __builtin_trap();
    }

    // Whatever was read calculates, and gives its verdict and message lines;
    // the traced calculation writes the very same results.
    AddMaterials(project.m_cnt);
    for (CZilvan& page : project.m_cnt.m_listPage) {
        CZilvan traced = page;
        CWallTrace trace;
        project.m_cnt.CheckWall(traced, &trace);
        project.m_cnt.CheckWall(page);
        if (!CPageResults(traced).Matches(page)) __builtin_trap();
        GetWallVerdict(page);
    }
    CMessageLines lines;
    BuildMessageText(project.m_cnt.m_listPage, lines);
    return 0;
}
