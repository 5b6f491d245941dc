#pragma once
// The marks of the pages, in page order, as a list for a view that draws
// only the marks it shows: read from the pages as they are drawn, so a view
// shows a page's new place as soon as it draws its row again.

#include <QAbstractListModel>

class CZilvanDoc;

class CPageMarksModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit CPageMarksModel(const CZilvanDoc& doc, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;

private:
    const CZilvanDoc& m_doc;
};
