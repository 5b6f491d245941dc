#pragma once
// The wall list (core/output/WallList.h) as a table for a view that draws only
// the rows it shows: texts read from the pages as they are drawn, marks of
// more than one page in the warning colour, NG and エラー in red as on the
// sheet, numbers to the right. Sorting by a column is the list's own.

#include <QAbstractTableModel>

#include "core/output/WallList.h"

class CPageList;

class CWallListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CWallListModel(const CPageList& pages, QObject* pParent = nullptr);

    // The pages changed: every row anew.
    void Refresh();
    void SetFilter(EWallFilter eFilter);
    const CWallList& GetList() const { return m_list; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole = Qt::DisplayRole) const override;
    // A column of -1: page order.
    void sort(int nColumn, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    CWallList m_list;
};
