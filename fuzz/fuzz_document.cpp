// Any bytes read as a document file and as the default file, in memory.
// What reads as a project must calculate (with its trace, to the same
// results) and give its verdicts and message lines, and what the program
// writes of it must read back to the same bytes. The same bytes are also
// the records of an extension block (framed with its tag, length and CRC,
// which random bytes seldom hit): what reads of it must write back as it
// came, and read again to the same extras.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/MessageLines.h"
#include "core/calc/MessageText.h"
#include "core/calc/Verdict.h"
#include "core/calc/WallTrace.h"
#include "core/document/DefaultFile.h"
#include "core/document/ExtensionBlock.h"
#include "core/document/PageResults.h"
#include "core/document/ProjectFile.h"
#include "core/model/Globals.h"
#include "core/platform/Archive.h"
#include "core/platform/Crc32.h"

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
                          project.m_cnt, bytes, project.m_extras))
        return {};
    return bytes;
}

// The bytes as the records of a block, with the framing a writer gives them.
std::string FramedBlock(std::string_view records)
{
    CArchive ar;
    ar.WriteRaw("ZilvanEx");
    ar.WriteWord(1);
    ar.WriteDWord(static_cast<std::uint32_t>(records.size()));
    ar.WriteRaw(records);
    ar.WriteDWord(Crc32(ar.Bytes()));
    return ar.TakeBytes();
}

void FuzzBlock(std::string_view records)
{
    const std::string block = FramedBlock(records);
    CExtRecords read;
    if (!ReadExtensionBlock(block, read)) return;
    std::string again;
    if (!AppendExtensionBlock(read, again) || (!read.empty() && again != block)) __builtin_trap();
    CProjectExtras extras;
    if (!ReadProjectExtras(block, extras)) return;
    std::string written, rewritten;
    CProjectExtras reread;
    if (!AppendProjectExtras(extras, written) || !ReadProjectExtras(written, reread) ||
        !AppendProjectExtras(reread, rewritten) || rewritten != written)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    g_bSIUnit = 0;
    FuzzBlock(bytes);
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
