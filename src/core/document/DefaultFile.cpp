// The default file "Zilvan.def": the unit system (and formula) of the last
// document saved, read at start-up.

#include "document/ZilvanDoc.h"
#include "model/Globals.h"
#include "platform/Archive.h"
#include "platform/FileLayer.h"

namespace {

const char kDefaultFileName[] = "Zilvan.def";

}  // namespace

void CZilvanDoc::ReadDefaults()
{
    std::uint64_t nSize = 0;
    CFilePtr fp = OpenFileForReading(ProgFileForReading(kDefaultFileName), nSize);
    if (!fp) return;
    // A file that breaks off leaves what was read before: the program starts.
    try {
        CArchive ar(fp.get(), nSize, ZilvanClasses());
        g_strFileVersion = ar.ReadString();
        ar.ReadString();  // reserved
        SplitFileTag(g_strFileVersion);
        if (g_strFileVersion >= "1.02") g_bSIUnit = ar.ReadWord() != 0;
        if (g_strFileVersion >= "1.03") m_pCnt->m_nRateFormula = ar.ReadWord();
    } catch (const CArchiveException&) {
    }
}

void CZilvanDoc::WriteDefaults()
{
    // Not being able to write it only costs the next start its unit system.
    try {
        WriteFileAtomically(ProgFileForWriting(kDefaultFileName), [this](CArchive& ar) {
            ar.WriteString(m_strFileTag);
            ar.WriteString("");
            ar.WriteWord(static_cast<std::uint16_t>(g_bSIUnit));
            ar.WriteWord(static_cast<std::uint16_t>(m_pCnt->m_nRateFormula));
        });
    } catch (const CArchiveException&) {
    }
}
