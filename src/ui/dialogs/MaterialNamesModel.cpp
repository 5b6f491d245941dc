#include "ui/dialogs/MaterialNamesModel.h"

#include <algorithm>
#include <limits>

#include "core/document/MaterialFields.h"
#include "core/editors/ListEditor.h"

CMaterialNamesModel::CMaterialNamesModel(const CListEditor& editor, QObject* pParent)
    : QAbstractListModel(pParent), m_editor(editor)
{
}

void CMaterialNamesModel::Refresh()
{
    beginResetModel();
    endResetModel();
}

int CMaterialNamesModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid()) return 0;
    return static_cast<int>(std::min<std::size_t>(m_editor.GetCount(), std::numeric_limits<int>::max()));
}

QVariant CMaterialNamesModel::data(const QModelIndex& index, int nRole) const
{
    if (nRole != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
    // A name longer than the name rule allows (from an older table) as far as the edit holds one.
    const std::string& name = m_editor.GetName(static_cast<std::size_t>(index.row()));
    return QString::fromStdString(ddx::Excerpt(name, kMaterialNameMax));
}
