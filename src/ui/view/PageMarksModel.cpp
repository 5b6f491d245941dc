#include "ui/view/PageMarksModel.h"

#include "core/document/ZilvanDoc.h"

CPageMarksModel::CPageMarksModel(const CZilvanDoc& doc, QObject* pParent) : QAbstractListModel(pParent), m_doc(doc) {}

int CPageMarksModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_doc.GetPageCount(); }

QVariant CPageMarksModel::data(const QModelIndex& index, int nRole) const
{
    if (nRole != Qt::DisplayRole || !index.isValid()) return {};
    const CZilvan* pPage = m_doc.m_pCnt->m_listPage.GetAtIndex(index.row());
    return pPage ? QVariant(QString::fromStdString(pPage->m_strMark)) : QVariant();
}
