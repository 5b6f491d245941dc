#pragma once
// The marks of the pages, in page order, each with its verdict beside it,
// as a table for a view that draws only the rows it shows: read from the
// pages as they are drawn, so a view shows a page's new place as soon as it
// draws its row again.

#include <QAbstractTableModel>

class CZilvanDoc;

class CPageMarksModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The columns: the mark, the verdict ("OK", "NG", "エラー", "適用範囲外", "-").
    static constexpr int kMarkColumn = 0;
    static constexpr int kVerdictColumn = 1;

    explicit CPageMarksModel(const CZilvanDoc& doc, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;

private:
    const CZilvanDoc& m_doc;
};
