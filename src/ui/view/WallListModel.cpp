/*
 * Answers the calls of Qt's table interface from the wall list it owns and keeps no copy of the
 * cells: texts, marks and verdicts are asked of m_list when a view wants them. Whatever changes
 * the rows or their order runs between beginResetModel and endResetModel, so that views drop their
 * old indexes and read anew.
 */
#include "ui/view/WallListModel.h"

#include <QBrush>
#include <QColor>

namespace {

// The colour of a mark that more than one page has.
const QColor kWarningColour(192, 96, 0);
const QColor kNgColour(255, 0, 0);

EWallColumn Column(const QModelIndex& index) { return static_cast<EWallColumn>(index.column()); }

bool IsText(EWallColumn e) { return e == EWallColumn::mark || e == EWallColumn::verdict; }

}  // namespace

CWallListModel::CWallListModel(const CPageList& pages, QObject* pParent) : QAbstractTableModel(pParent), m_list(pages)
{
}

void CWallListModel::Refresh()
{
    beginResetModel();
    m_list.Refresh();
    endResetModel();
}

void CWallListModel::SetFilter(EWallFilter eFilter)
{
    beginResetModel();
    m_list.SetFilter(eFilter);
    endResetModel();
}

int CWallListModel::rowCount(const QModelIndex& parent) const
{
    // A cell has no children: a valid parent gets 0 rows, as the table interface expects, and the
    // invalid root gets the list's count.
    return parent.isValid() ? 0 : static_cast<int>(m_list.GetRowCount());
}

int CWallListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kWallColumnCount; }

QVariant CWallListModel::data(const QModelIndex& index, int nRole) const
{
    // An index past the end, such as row 5 of a list now 3 rows long, gets an empty value before
    // m_list is asked for a row it lacks.
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= m_list.GetRowCount()) return {};
    const std::size_t nRow = static_cast<std::size_t>(index.row());
    const EWallColumn eColumn = Column(index);
    switch (nRole) {
    case Qt::DisplayRole: return QString::fromStdString(m_list.CellText(nRow, eColumn));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment(IsText(eColumn) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter));
    case Qt::ForegroundRole:
        if (eColumn == EWallColumn::mark && m_list.IsRepeatedMark(nRow)) return QBrush(kWarningColour);
        if (eColumn == EWallColumn::verdict) {
            const EVerdict eVerdict = m_list.RowVerdict(nRow);
            if (eVerdict == EVerdict::ng || eVerdict == EVerdict::error) return QBrush(kNgColour);
        }
        return {};
    default: return {};
    }
}

QVariant CWallListModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole || nSection < 0 || nSection >= kWallColumnCount)
        return {};
    return QString::fromStdString(CWallList::Header(static_cast<EWallColumn>(nSection)));
}

void CWallListModel::sort(int nColumn, Qt::SortOrder order)
{
    beginResetModel();
    // A view asks for -1 to drop the sorting. It becomes nullopt, and the range check keeps a
    // number that is no column from being cast to EWallColumn.
    const std::optional<EWallColumn> eColumn = nColumn >= 0 && nColumn < kWallColumnCount
                                                   ? std::optional<EWallColumn>(static_cast<EWallColumn>(nColumn))
                                                   : std::nullopt;
    m_list.Sort(eColumn, order == Qt::DescendingOrder);
    endResetModel();
}
