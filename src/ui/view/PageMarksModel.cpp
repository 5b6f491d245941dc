/*
 * Answers a table view straight from the document's page list, caching nothing and sending no
 * change signals, so counts and texts are those of the moment the view asks.
 */
#include "ui/view/PageMarksModel.h"

#include "core/calc/Verdict.h"
#include "core/document/ZilvanDoc.h"

CPageMarksModel::CPageMarksModel(const CZilvanDoc& doc, QObject* pParent) : QAbstractTableModel(pParent), m_doc(doc) {}

int CPageMarksModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_doc.GetPageCount(); }

int CPageMarksModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kVerdictColumn + 1; }

QVariant CPageMarksModel::data(const QModelIndex& index, int nRole) const
{
    if (nRole != Qt::DisplayRole || !index.isValid()) return {};
    const CZilvan* pPage = m_doc.m_pCnt->m_listPage.GetAtIndex(index.row());
    // A row with no page behind it gives an empty cell.
    if (!pPage) return {};
    if (index.column() == kVerdictColumn) return QString::fromUtf8(VerdictText(GetWallVerdict(*pPage).m_eVerdict));
    return QString::fromStdString(pPage->m_strMark);
}
