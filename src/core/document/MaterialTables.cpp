// The material tables of the document: concrete and bar material per unit
// system, bar shapes for both.

#include <exception>

#include "document/TableFile.h"
#include "document/ZilvanDoc.h"
#include "model/Globals.h"

int g_bConcModified = 0;
int g_bBarRawModified = 0;
int g_bBarModified = 0;

void CZilvanDoc::LoadTables()
{
    // A broken concrete table does not keep the bar material table from
    // being read; the failure is reported after both.
    std::exception_ptr pFailure;
    try {
        ReadTable(ConcreteTableName(g_bSIUnit), m_pCnt->m_listConcrete);
    } catch (const CArchiveException&) {
        pFailure = std::current_exception();
    }
    ReadTable(BarRawTableName(g_bSIUnit), m_pCnt->m_listBarRaw);
    if (pFailure) std::rethrow_exception(pFailure);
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

void CZilvanDoc::SaveBarShapes()
{
    WriteTable(BarShapeTableName(), m_pCnt->m_listBar, g_bBarModified);
}
