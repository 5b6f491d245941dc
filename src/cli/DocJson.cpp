#include "DocJson.h"

#include <array>

#include "Json.h"
#include "document/ZilvanDoc.h"
#include "model/Globals.h"
#include "platform/Archive.h"

namespace {

void Pair(CJsonWriter& json, const std::array<double, 2>& values)
{
    json.BeginArray();
    for (double d : values) json.Number(d);
    json.EndArray();
}

void Pair(CJsonWriter& json, const std::array<int, 2>& values)
{
    json.BeginArray();
    for (int n : values) json.Int(n);
    json.EndArray();
}

void Pair(CJsonWriter& json, const std::array<std::string, 2>& values)
{
    json.BeginArray();
    for (const std::string& s : values) json.String(s);
    json.EndArray();
}

void Strings(CJsonWriter& json, const std::vector<std::string>& values)
{
    json.BeginArray();
    for (const std::string& s : values) json.String(s);
    json.EndArray();
}

}  // namespace

void WritePageJson(CJsonWriter& json, const CZilvan& p)
{
    json.BeginObject();
    json.Key("m_strMark"); json.String(p.m_strMark);
    json.Key("m_strConcrete"); json.String(p.m_strConcrete);
    json.Key("m_strWallBarMaterial"); json.String(p.m_strWallBarMaterial);
    json.Key("m_strHoopMaterial"); json.String(p.m_strHoopMaterial);
    json.Key("m_strWallBar1"); json.String(p.m_strWallBar1);
    json.Key("m_strWallBar2"); json.String(p.m_strWallBar2);
    json.Key("m_strVertBar"); json.String(p.m_strVertBar);
    json.Key("m_strHorzBar"); json.String(p.m_strHorzBar);
    json.Key("m_strDiagBar"); json.String(p.m_strDiagBar);
    json.Key("m_strHoopBar"); Pair(json, p.m_strHoopBar);
    json.Key("m_dThickness"); json.Number(p.m_dThickness);
    json.Key("m_dLength"); json.Number(p.m_dLength);
    json.Key("m_dHeight"); json.Number(p.m_dHeight);
    json.Key("m_dClearLength"); json.Number(p.m_dClearLength);
    json.Key("m_dClearHeight"); json.Number(p.m_dClearHeight);
    json.Key("m_dOpeningWidth"); json.Number(p.m_dOpeningWidth);
    json.Key("m_dOpeningHeight"); json.Number(p.m_dOpeningHeight);
    json.Key("m_dR1"); json.Number(p.m_dR1);
    json.Key("m_dR2"); json.Number(p.m_dR2);
    json.Key("m_dR3"); json.Number(p.m_dR3);
    json.Key("m_nArrangement"); json.Int(p.m_nArrangement);
    json.Key("m_nWallBarPitch"); json.Int(p.m_nWallBarPitch);
    json.Key("m_dPs"); json.Number(p.m_dPs);
    json.Key("m_dQs"); json.Number(p.m_dQs);
    json.Key("m_dFactorN"); json.Number(p.m_dFactorN);
    json.Key("m_dQD"); json.Number(p.m_dQD);
    json.Key("m_dQ1"); json.Number(p.m_dQ1);
    json.Key("m_nJudge1"); json.Int(p.m_nJudge1);
    json.Key("m_dColumnB"); Pair(json, p.m_dColumnB);
    json.Key("m_dColumnD"); Pair(json, p.m_dColumnD);
    json.Key("m_dColumnDt"); Pair(json, p.m_dColumnDt);
    json.Key("m_nHoopCount"); Pair(json, p.m_nHoopCount);
    json.Key("m_nHoopPitch"); Pair(json, p.m_nHoopPitch);
    json.Key("m_dQc"); Pair(json, p.m_dQc);
    json.Key("m_dQw"); json.Number(p.m_dQw);
    json.Key("m_dQ2"); json.Number(p.m_dQ2);
    json.Key("m_nJudge2"); json.Int(p.m_nJudge2);
    json.Key("m_dOpeningWidth2"); json.Number(p.m_dOpeningWidth2);
    json.Key("m_dOpeningHeight2"); json.Number(p.m_dOpeningHeight2);
    json.Key("m_dTv"); json.Number(p.m_dTv);
    json.Key("m_dTh"); json.Number(p.m_dTh);
    json.Key("m_dTd"); json.Number(p.m_dTd);
    json.Key("m_dAtV"); json.Number(p.m_dAtV);
    json.Key("m_dAtH"); json.Number(p.m_dAtH);
    json.Key("m_dAtD"); json.Number(p.m_dAtD);
    json.Key("m_dAtDPrime"); json.Number(p.m_dAtDPrime);
    json.Key("m_nBarCountV"); json.Int(p.m_nBarCountV);
    json.Key("m_nBarCountH"); json.Int(p.m_nBarCountH);
    json.Key("m_nBarCountD"); json.Int(p.m_nBarCountD);
    json.Key("m_strWallBarText"); json.String(p.m_strWallBarText);
    json.Key("m_arrErrors"); Strings(json, p.m_arrErrors);
    json.Key("m_arrWarnings"); Strings(json, p.m_arrWarnings);
    json.EndObject();
}

void WriteDocumentJson(CJsonWriter& json, const CZilvanDoc& doc)
{
    json.BeginObject();
    json.Key("fileVersion"); json.String(g_strFileVersion);
    json.Key("m_strBuilding"); json.String(doc.m_strBuilding);
    json.Key("m_strDate"); json.String(doc.m_strDate);
    json.Key("m_strComment"); json.String(doc.m_strComment);
    json.Key("g_bSIUnit"); json.Int(g_bSIUnit);
    json.Key("m_nRateFormula"); json.Int(doc.m_pCnt->m_nRateFormula);
    json.Key("pages");
    json.BeginArray();
    for (const CZilvan& page : doc.m_pCnt->m_listPage) WritePageJson(json, page);
    json.EndArray();
    json.Key("messages"); Strings(json, doc.m_arrMessageText);
    json.EndObject();
}

bool PrintDocumentJson(CZilvanDoc& doc, std::FILE* fp)
{
    for (POSITION pos = doc.m_pCnt->m_listPage.GetHeadPosition(); pos;)
        CPageList::GetNext(pos)->FormatWallBarText();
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
