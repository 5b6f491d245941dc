/*
 * Reads and writes the document format in one fixed sequence: tag, header texts, unit word, pages,
 * extension block. The tag is read first because g_strFileVersion, set from it, decides which of
 * the later parts are expected.
 */
#include "core/document/ProjectFile.h"

#include "core/platform/Archive.h"

namespace {

const char kSignature[] = "Zilvan";

void ReadTag(CArchive& ar)
{
    g_strFileVersion = ar.ReadString();
    if (SplitFileTag(g_strFileVersion) != kSignature) throw CFormatRefused("Zilvanのデータではありません。");
    const std::string_view tag = kFileTag;
    // Versions are compared as text, which orders them correctly while they share the form d.dd:
    // "1.04" > "1.03" is refused.
    if (g_strFileVersion > tag.substr(tag.size() - 4))
        throw CFormatRefused("データの読み込み異常です。\nプログラムをバージョンアップして下さい。");
}

}  // namespace

std::string SplitFileTag(std::string_view strTag)
{
    // The copy must come first: ReadTag passes a view of g_strFileVersion, which is overwritten
    // below. "Zilvan 1.02" has its blank at 6, so "Zilvan" is returned and "1.02" stored.
    std::string tag(strTag);
    std::size_t p = tag.find(' ');
    if (p == std::string::npos || p == 0) {
        g_strFileVersion = std::move(tag);
        return {};
    }
    g_strFileVersion = tag.substr(p + 1);
    return tag.substr(0, p);
}

CFormatResult ReadProjectFile(std::string_view bytes, CProjectFile& project, CArchive::CPassed passed)
{
    return RunFormat([&] {
        CArchive ar(bytes, ZilvanClasses(), std::move(passed));
        ReadTag(ar);
        project.m_bTagAccepted = true;
        project.m_bHasHeader = g_strFileVersion >= "1.01";
        if (project.m_bHasHeader) {
            project.m_strBuilding = ar.ReadString();
            project.m_strDate = ar.ReadString();
            project.m_strComment = ar.ReadString();
        }
        // A 1.01 file has the header texts but no unit word; reading one there would take bytes
        // that belong to the pages.
        project.m_bSIUnit = g_strFileVersion >= "1.02" ? (ar.ReadWord() != 0) : 0;
        project.m_cnt.Serialize(ar);
        // ReadRest hands over whatever follows the pages, so this must come after Serialize.
        CFormatResult extras = ReadProjectExtras(ar.ReadRest(), project.m_extras);
        if (!extras) project.m_strExtrasFailure = extras.m_strMessage;
    });
}

CFormatResult ProjectFileBytes(std::string_view strBuilding, std::string_view strDate, std::string_view strComment,
                               int bSIUnit, const CZilvanCnt& cnt, std::string& bytes, const CProjectExtras& extras)
{
    CFormatResult result = RunFormat([&] {
        CArchive ar;
        ar.WriteString(kFileTag);
        ar.WriteString(strBuilding);
        ar.WriteString(strDate);
        ar.WriteString(strComment);
        ar.WriteWord(static_cast<std::uint16_t>(bSIUnit));
        const_cast<CZilvanCnt&>(cnt).Serialize(ar);
        bytes = ar.TakeBytes();
    });
    return result ? AppendProjectExtras(extras, bytes) : result;
}
