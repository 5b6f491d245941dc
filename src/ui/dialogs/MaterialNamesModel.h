#pragma once
// The names of a material editor's working list for a view that reads only
// the names it shows, so that a table of a million entries opens at once.

#include <QAbstractListModel>

class CListEditor;

class CMaterialNamesModel : public QAbstractListModel {
    Q_OBJECT
public:
    CMaterialNamesModel(const CListEditor& editor, QObject* pParent);

    // The working list changed: views read it anew.
    void Refresh();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;

private:
    const CListEditor& m_editor;
};
