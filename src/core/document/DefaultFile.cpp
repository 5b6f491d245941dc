// The default file "Zilvan.def": the unit system (and formula) of the last
// document saved, read at start-up.

#include "core/document/DefaultFile.h"

#include "core/document/ProjectFile.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/Archive.h"
#include "core/platform/FileLayer.h"

CFormatResult ReadDefaultFile(std::string_view bytes, CDefaults& defaults)
{
    return RunFormat([&] {
        CArchive ar(bytes, ZilvanClasses());
        g_strFileVersion = ar.ReadString();
        ar.ReadString();  // reserved
        SplitFileTag(g_strFileVersion);
        if (g_strFileVersion >= "1.02") {
            defaults.m_bSIUnit = ar.ReadWord() != 0;
            defaults.m_bHasUnit = true;
        }
        if (g_strFileVersion >= "1.03") {
            defaults.m_nRateFormula = ar.ReadWord() != 0 ? 1 : 0;
            defaults.m_bHasFormula = true;
        }
    });
}

std::string DefaultFileBytes(int bSIUnit, int nRateFormula)
{
    CArchive ar;
    ar.WriteString(kFileTag);
    ar.WriteString("");
    ar.WriteWord(static_cast<std::uint16_t>(bSIUnit));
    ar.WriteWord(static_cast<std::uint16_t>(nRateFormula));
    return ar.TakeBytes();
}

void CZilvanDoc::ReadDefaults()
{
    std::string bytes;
    if (!ReadFileBytes(ProgFileForReading(kDefaultFileName), bytes)) return;
    // A file that breaks off leaves what was read before: the program starts.
    CDefaults defaults;
    ReadDefaultFile(bytes, defaults);
    if (defaults.m_bHasUnit) g_bSIUnit = defaults.m_bSIUnit;
    if (defaults.m_bHasFormula) m_pCnt->m_nRateFormula = defaults.m_nRateFormula;
}

void CZilvanDoc::WriteDefaults()
{
    // Not being able to write it only costs the next start its unit system.
    WriteFileAtomically(ProgFileForWriting(kDefaultFileName), DefaultFileBytes(g_bSIUnit, m_pCnt->m_nRateFormula));
}
