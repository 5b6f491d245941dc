// The material tables of the document: concrete and bar material per unit
// system, bar shapes for both.

#include "core/document/TableFile.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"

int g_bConcModified = 0;
int g_bBarRawModified = 0;
int g_bBarModified = 0;

std::string TableReadFailure(const std::filesystem::path& path, const CFormatResult& result)
{
    if (result.m_status == CFormatResult::noMemory) return result.m_strMessage;
    return path.filename().string() + " を読み込めませんでした。";
}

namespace {

// "" or the message of a table file that was found but not read completely.
std::string FailureOf(const std::optional<CFormatResult>& result, std::string_view name)
{
    return !result || *result ? std::string() : TableReadFailure(name, *result);
}

}  // namespace

std::string CZilvanDoc::ReadUnitTables(int nSI, CConcreteList& concrete, CBarRawList& barRaw)
{
    // A broken concrete table does not keep the bar material table from being read.
    concrete.RemoveAll();
    barRaw.RemoveAll();
    std::string strConcrete = FailureOf(ReadTable(ConcreteTableName(nSI), concrete), ConcreteTableName(nSI));
    std::string strBarRaw = FailureOf(ReadTable(BarRawTableName(nSI), barRaw), BarRawTableName(nSI));
    return strConcrete.empty() ? strBarRaw : strConcrete;
}

void CZilvanDoc::LoadTables() { ReadUnitTables(g_bSIUnit, m_pCnt->m_listConcrete, m_pCnt->m_listBarRaw); }

std::string CZilvanDoc::SwitchTables(int nSI)
{
    SaveTables();
    // A changed table that could not be written would be lost with the switch.
    if (g_bConcModified) return std::string(ConcreteTableName(g_bSIUnit)) + " に書き込めませんでした。";
    if (g_bBarRawModified) return std::string(BarRawTableName(g_bSIUnit)) + " に書き込めませんでした。";
    CConcreteList concrete;
    CBarRawList barRaw;
    std::string strFailure = ReadUnitTables(nSI, concrete, barRaw);
    if (!strFailure.empty()) return strFailure;
    m_pCnt->ClearConcrete();
    m_pCnt->ClearBarRaw();
    while (!concrete.IsEmpty()) m_pCnt->m_listConcrete.AddTail(concrete.Detach(concrete.GetHeadPosition()));
    while (!barRaw.IsEmpty()) m_pCnt->m_listBarRaw.AddTail(barRaw.Detach(barRaw.GetHeadPosition()));
    g_bSIUnit = nSI;
    return {};
}

void CZilvanDoc::SaveTables()
{
    WriteTable(ConcreteTableName(g_bSIUnit), m_pCnt->m_listConcrete, g_bConcModified);
    WriteTable(BarRawTableName(g_bSIUnit), m_pCnt->m_listBarRaw, g_bBarRawModified);
}

void CZilvanDoc::LoadBarShapes()
{
    if (ReadTable(BarShapeTableName(), m_pCnt->m_listBar)) return;
    // Written only once the shape editor has been closed with OK.
    m_pCnt->m_listBar.AddTail(std::make_unique<CBar>());
    m_pCnt->m_listBar.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
}

void CZilvanDoc::SaveBarShapes() { WriteTable(BarShapeTableName(), m_pCnt->m_listBar, g_bBarModified); }
