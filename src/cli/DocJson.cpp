/*
 * Streams a project as one JSON object: the writer keeps no tree, so the order of the calls is the
 * order of the text. PrintDocumentJson sets a writer over the output file, and WriteDocumentJson
 * puts down the project values, the pages, the carried materials and the messages through it. Page
 * and project keys are built at compile time, while those of material records come from member
 * tables at run time. An object or array is closed in the function that opened it, since the
 * writer tracks only nesting depth and commas.
 */
#include "cli/DocJson.h"

#include <string>

#include "cli/Commands.h"
#include "cli/JsonFields.h"
#include "core/calc/MessageLines.h"
#include "core/document/CarriedMaterials.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/model/RecordMembers.h"
#include "core/platform/Archive.h"

void WritePageJson(CJsonWriter& json, const CZilvan& p, const CPageJsonExtra& extra)
{
    json.BeginObject();
    Field<"m_strMark">(json, p.m_strMark);
    Field<"m_strConcrete">(json, p.m_strConcrete);
    Field<"m_strWallBarMaterial">(json, p.m_strWallBarMaterial);
    Field<"m_strHoopMaterial">(json, p.m_strHoopMaterial);
    Field<"m_strWallBar1">(json, p.m_strWallBar1);
    Field<"m_strWallBar2">(json, p.m_strWallBar2);
    Field<"m_strVertBar">(json, p.m_strVertBar);
    Field<"m_strHorzBar">(json, p.m_strHorzBar);
    Field<"m_strDiagBar">(json, p.m_strDiagBar);
    Field<"m_strHoopBar">(json, p.m_strHoopBar);
    Field<"m_dThickness">(json, p.m_dThickness);
    Field<"m_dLength">(json, p.m_dLength);
    Field<"m_dHeight">(json, p.m_dHeight);
    Field<"m_dClearLength">(json, p.m_dClearLength);
    Field<"m_dClearHeight">(json, p.m_dClearHeight);
    Field<"m_dOpeningWidth">(json, p.m_dOpeningWidth);
    Field<"m_dOpeningHeight">(json, p.m_dOpeningHeight);
    Field<"m_dR1">(json, p.m_dR1);
    Field<"m_dR2">(json, p.m_dR2);
    Field<"m_dR3">(json, p.m_dR3);
    Field<"m_nArrangement">(json, p.m_nArrangement);
    Field<"m_nWallBarPitch">(json, p.m_nWallBarPitch);
    Field<"m_dPs">(json, p.m_dPs);
    Field<"m_dQs">(json, p.m_dQs);
    Field<"m_dFactorN">(json, p.m_dFactorN);
    Field<"m_dQD">(json, p.m_dQD);
    Field<"m_dQ1">(json, p.m_dQ1);
    Field<"m_nJudge1">(json, p.m_nJudge1);
    Field<"m_dColumnB">(json, p.m_dColumnB);
    Field<"m_dColumnD">(json, p.m_dColumnD);
    Field<"m_dColumnDt">(json, p.m_dColumnDt);
    Field<"m_nHoopCount">(json, p.m_nHoopCount);
    Field<"m_nHoopPitch">(json, p.m_nHoopPitch);
    Field<"m_dQc">(json, p.m_dQc);
    Field<"m_dQw">(json, p.m_dQw);
    Field<"m_dQ2">(json, p.m_dQ2);
    Field<"m_nJudge2">(json, p.m_nJudge2);
    Field<"m_dOpeningWidth2">(json, p.m_dOpeningWidth2);
    Field<"m_dOpeningHeight2">(json, p.m_dOpeningHeight2);
    Field<"m_dTv">(json, p.m_dTv);
    Field<"m_dTh">(json, p.m_dTh);
    Field<"m_dTd">(json, p.m_dTd);
    Field<"m_dAtV">(json, p.m_dAtV);
    Field<"m_dAtH">(json, p.m_dAtH);
    Field<"m_dAtD">(json, p.m_dAtD);
    Field<"m_dAtDPrime">(json, p.m_dAtDPrime);
    Field<"m_nBarCountV">(json, p.m_nBarCountV);
    Field<"m_nBarCountH">(json, p.m_nBarCountH);
    Field<"m_nBarCountD">(json, p.m_nBarCountD);
    // The written form as it follows from the page now.
    static std::string strWallBarText;  // its buffer kept from page to page
    // The buffer is static, so the last page's text must be dropped before this one's is appended;
    // clear() does that and keeps the capacity. Sharing it also means that two threads must not
    // write pages at once.
    strWallBarText.clear();
    p.AppendWallBarText(strWallBarText);
    Field<"m_strWallBarText">(json, strWallBarText);
    Field<"m_arrErrors">(json, p.m_arrErrors);
    Field<"m_arrWarnings">(json, p.m_arrWarnings);
    // Runs while the page object is still open, so extra adds keys and values beside the fields
    // and must close whatever it opens itself. The test is needed because calling an empty
    // std::function throws.
    if (extra) extra(json, p);
    json.EndObject();
}

namespace {

// A material record, field by field under its member names.
template <class T>
void WriteRecordJson(CJsonWriter& json, const T& rec)
{
    json.BeginObject();
    for (const CRecordMember<T>& member : RecordMembers<T>()) {
        json.Key(member.pszName);
        // The pointer that is set tells the kind of the member. The last branch uses pDouble
        // without a test, so a table entry with neither pStr nor pWord must have it.
        if (member.pStr)
            json.String(rec.*member.pStr);
        else if (member.pWord)
            json.Int(rec.*member.pWord);
        else
            json.Number(rec.*member.pDouble);
    }
    json.EndObject();
}

template <CJsonKey kKey, class T>
void RecordsField(CJsonWriter& json, const CObjList<T>& list)
{
    // The key goes out before the list is looked at, so an empty list still gives a member, such
    // as "concrete":[], and a reader finds the key in every document.
    json.Key(kKey);
    json.BeginArray();
    for (const T& rec : list) WriteRecordJson(json, rec);
    json.EndArray();
}

// The material records the project carries: what saving it would put in the file.
void WriteMaterialsJson(CJsonWriter& json, const CZilvanCnt& cnt)
{
    CMaterialLists used;
    CollectUsedMaterials(cnt, used);
    json.Key(CJsonKey("materials"));
    json.BeginObject();
    RecordsField<"concrete">(json, used.m_listConcrete);
    RecordsField<"barMaterials">(json, used.m_listBarRaw);
    RecordsField<"barShapes">(json, used.m_listBar);
    json.EndObject();
}

}  // namespace

void WriteDocumentJson(CJsonWriter& json, const CZilvanDoc& doc, const CPageJsonExtra& extra)
{
    json.BeginObject();
    // The version and, below, the unit flag come from globals and not from doc, so they must still
    // be those of this document when it is written.
    Field<"fileVersion">(json, g_strFileVersion);
    Field<"m_strBuilding">(json, doc.m_strBuilding);
    Field<"m_strDate">(json, doc.m_strDate);
    Field<"m_strComment">(json, doc.m_strComment);
    Field<"g_bSIUnit">(json, g_bSIUnit);
    Field<"m_nRateFormula">(json, doc.m_pCnt->m_nRateFormula);
    json.Key(CJsonKey("pages"));
    json.BeginArray();
    for (const CZilvan& page : doc.m_pCnt->m_listPage) WritePageJson(json, page, extra);
    json.EndArray();
    WriteMaterialsJson(json, *doc.m_pCnt);
    Field<"messages">(json, doc.m_arrMessageText);
    json.EndObject();
}

bool PrintDocumentJson(const CZilvanDoc& doc, std::FILE* fp, const CPageJsonExtra& extra)
{
    CJsonWriter json(fp);
    WriteDocumentJson(json, doc, extra);
    // Flush must come before the newline: fputc goes straight to fp, and would otherwise land
    // ahead of text still waiting in the writer's buffer.
    bool bOk = json.Flush();
    // bOk stands last so that the newline and the fflush are tried even after a failed write. The
    // writer remembers a failure, so a piece refused early in a long document still makes the
    // result false.
    return std::fputc('\n', fp) != EOF && std::fflush(fp) == 0 && bOk;
}

int PrintDump(CZilvanDoc& doc, const CPageJsonExtra& extra)
{
    return FinishStdout(PrintDocumentJson(doc, stdout, extra));
}
