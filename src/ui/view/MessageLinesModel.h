#pragma once
// The message lines as a list for a view that draws only the lines it
// shows: the lines as they were when the model took them, whatever the
// document does with its own afterwards.

#include <QAbstractListModel>

#include "core/calc/MessageLines.h"

class CMessageLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Takes these lines (a copy that shares them).
    void SetLines(const CMessageLines& lines);
    const CMessageLines& GetLines() const { return m_lines; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The line's text.
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;

private:
    CMessageLines m_lines;
};
