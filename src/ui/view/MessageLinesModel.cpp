#include "view/MessageLinesModel.h"

#include <limits>

void CMessageLinesModel::SetLines(const CMessageLines& lines)
{
    beginResetModel();
    m_lines = lines;
    const std::size_t nWidest = m_lines.WidestLineBytes();
    m_nWidestBytes = nWidest > std::size_t{std::numeric_limits<int>::max() / 64} ? std::numeric_limits<int>::max() / 64
                                                                                  : static_cast<int>(nWidest);
    endResetModel();
}

void CMessageLinesModel::SetCharSize(QSize size)
{
    beginResetModel();
    m_charSize = size;
    endResetModel();
}

int CMessageLinesModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    const std::size_t n = m_lines.size();
    return n > std::size_t{std::numeric_limits<int>::max()} ? std::numeric_limits<int>::max() : static_cast<int>(n);
}

QVariant CMessageLinesModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    switch (nRole) {
    case Qt::DisplayRole: return QString::fromStdString(m_lines[static_cast<std::size_t>(index.row())]);
    case Qt::SizeHintRole:
        // A margin of two characters for the item's own padding.
        return QSize((m_nWidestBytes + 2) * m_charSize.width(), m_charSize.height());
    default: return {};
    }
}
