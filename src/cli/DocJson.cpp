#include "DocJson.h"

#include <string>

#include "Json.h"
#include "document/ZilvanDoc.h"
#include "model/Globals.h"
#include "platform/Archive.h"

namespace {

void Value(CJsonWriter& json, const std::string& s) { json.String(s); }
void Value(CJsonWriter& json, const CSharedString& s) { json.String(s.str()); }
void Value(CJsonWriter& json, double d) { json.Number(d); }
void Value(CJsonWriter& json, int n) { json.Int(n); }

// An array of the values in their order.
template <class List>
void Value(CJsonWriter& json, const List& values)
{
    json.BeginArray();
    for (const auto& value : values) Value(json, value);
    json.EndArray();
}

// One member of an object: its key, then its value.
template <std::size_t N, class T>
void Field(CJsonWriter& json, const char (&key)[N], const T& value)
{
    json.Key(std::string_view(key, N - 1));
    Value(json, value);
}

}  // namespace

void WritePageJson(CJsonWriter& json, const CZilvan& p)
{
    json.BeginObject();
    Field(json, "m_strMark", p.m_strMark);
    Field(json, "m_strConcrete", p.m_strConcrete);
    Field(json, "m_strWallBarMaterial", p.m_strWallBarMaterial);
    Field(json, "m_strHoopMaterial", p.m_strHoopMaterial);
    Field(json, "m_strWallBar1", p.m_strWallBar1);
    Field(json, "m_strWallBar2", p.m_strWallBar2);
    Field(json, "m_strVertBar", p.m_strVertBar);
    Field(json, "m_strHorzBar", p.m_strHorzBar);
    Field(json, "m_strDiagBar", p.m_strDiagBar);
    Field(json, "m_strHoopBar", p.m_strHoopBar);
    Field(json, "m_dThickness", p.m_dThickness);
    Field(json, "m_dLength", p.m_dLength);
    Field(json, "m_dHeight", p.m_dHeight);
    Field(json, "m_dClearLength", p.m_dClearLength);
    Field(json, "m_dClearHeight", p.m_dClearHeight);
    Field(json, "m_dOpeningWidth", p.m_dOpeningWidth);
    Field(json, "m_dOpeningHeight", p.m_dOpeningHeight);
    Field(json, "m_dR1", p.m_dR1);
    Field(json, "m_dR2", p.m_dR2);
    Field(json, "m_dR3", p.m_dR3);
    Field(json, "m_nArrangement", p.m_nArrangement);
    Field(json, "m_nWallBarPitch", p.m_nWallBarPitch);
    Field(json, "m_dPs", p.m_dPs);
    Field(json, "m_dQs", p.m_dQs);
    Field(json, "m_dFactorN", p.m_dFactorN);
    Field(json, "m_dQD", p.m_dQD);
    Field(json, "m_dQ1", p.m_dQ1);
    Field(json, "m_nJudge1", p.m_nJudge1);
    Field(json, "m_dColumnB", p.m_dColumnB);
    Field(json, "m_dColumnD", p.m_dColumnD);
    Field(json, "m_dColumnDt", p.m_dColumnDt);
    Field(json, "m_nHoopCount", p.m_nHoopCount);
    Field(json, "m_nHoopPitch", p.m_nHoopPitch);
    Field(json, "m_dQc", p.m_dQc);
    Field(json, "m_dQw", p.m_dQw);
    Field(json, "m_dQ2", p.m_dQ2);
    Field(json, "m_nJudge2", p.m_nJudge2);
    Field(json, "m_dOpeningWidth2", p.m_dOpeningWidth2);
    Field(json, "m_dOpeningHeight2", p.m_dOpeningHeight2);
    Field(json, "m_dTv", p.m_dTv);
    Field(json, "m_dTh", p.m_dTh);
    Field(json, "m_dTd", p.m_dTd);
    Field(json, "m_dAtV", p.m_dAtV);
    Field(json, "m_dAtH", p.m_dAtH);
    Field(json, "m_dAtD", p.m_dAtD);
    Field(json, "m_dAtDPrime", p.m_dAtDPrime);
    Field(json, "m_nBarCountV", p.m_nBarCountV);
    Field(json, "m_nBarCountH", p.m_nBarCountH);
    Field(json, "m_nBarCountD", p.m_nBarCountD);
    // The written form as it follows from the page now.
    thread_local std::string strWallBarText;
    strWallBarText.clear();
    p.AppendWallBarText(strWallBarText);
    Field(json, "m_strWallBarText", strWallBarText);
    Field(json, "m_arrErrors", p.m_arrErrors);
    Field(json, "m_arrWarnings", p.m_arrWarnings);
    json.EndObject();
}

void WriteDocumentJson(CJsonWriter& json, const CZilvanDoc& doc)
{
    json.BeginObject();
    Field(json, "fileVersion", g_strFileVersion);
    Field(json, "m_strBuilding", doc.m_strBuilding);
    Field(json, "m_strDate", doc.m_strDate);
    Field(json, "m_strComment", doc.m_strComment);
    Field(json, "g_bSIUnit", g_bSIUnit);
    Field(json, "m_nRateFormula", doc.m_pCnt->m_nRateFormula);
    json.Key("pages");
    json.BeginArray();
    for (const CZilvan& page : doc.m_pCnt->m_listPage) WritePageJson(json, page);
    json.EndArray();
    Field(json, "messages", doc.m_arrMessageText);
    json.EndObject();
}

bool PrintDocumentJson(const CZilvanDoc& doc, std::FILE* fp)
{
    CJsonWriter json(fp);
    WriteDocumentJson(json, doc);
    bool bOk = json.Flush();
    return std::fputc('\n', fp) != EOF && std::fflush(fp) == 0 && bOk;
}

int PrintDump(CZilvanDoc& doc)
{
    if (PrintDocumentJson(doc, stdout)) return 0;
    std::fputs("標準出力への書き込みに失敗しました。\n", stderr);
    return 1;
}
