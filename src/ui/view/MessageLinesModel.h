#pragma once
// The message lines as a list for a view that draws only the lines it
// shows: the lines as they were when the model took them, whatever the
// document does with its own afterwards.

#include <QAbstractListModel>
#include <QSize>

#include "calc/MessageLines.h"

class CMessageLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Takes these lines (a copy that shares them).
    void SetLines(const CMessageLines& lines);
    const CMessageLines& GetLines() const { return m_lines; }
    // The width of one half-width character and the height of a line of the
    // view's font: every line is one line of that height, as wide as the
    // longest of them, so the view lays them out without reading them.
    void SetCharSize(QSize size);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The line's text, and the size of every line.
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;

private:
    CMessageLines m_lines;
    QSize m_charSize{8, 16};
    int m_nWidestBytes = 0;
};
