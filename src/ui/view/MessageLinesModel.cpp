/*
 * Serves a held copy of the message lines to a Qt view, one row a line; SetLines swaps the copy
 * inside a model reset, so the view drops what it knew of the old rows.
 */
#include "ui/view/MessageLinesModel.h"

#include <limits>

void CMessageLinesModel::SetLines(const CMessageLines& lines)
{
    beginResetModel();
    m_lines = lines;
    endResetModel();
}

int CMessageLinesModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    const std::size_t n = m_lines.size();
    // Qt counts rows in int: a larger size is capped, not wrapped to a negative count.
    return n > std::size_t{std::numeric_limits<int>::max()} ? std::numeric_limits<int>::max() : static_cast<int>(n);
}

QVariant CMessageLinesModel::data(const QModelIndex& index, int nRole) const
{
    if (nRole != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    return QString::fromStdString(m_lines[static_cast<std::size_t>(index.row())]);
}
