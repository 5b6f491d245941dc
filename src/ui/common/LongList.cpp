/*
 * Sets up a table view whose row height is one number computed here, not measured from the
 * contents.
 */
#include "ui/common/LongList.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

void MakeLongList(QTableView& view)
{
    view.setShowGrid(false);
    view.setWordWrap(false);
    view.setCornerButtonEnabled(false);
    view.setTabKeyNavigation(false);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.horizontalHeader()->hide();
    view.horizontalHeader()->setStretchLastSection(true);
    QHeaderView* pRows = view.verticalHeader();
    pRows->hide();
    pRows->setSectionResizeMode(QHeaderView::Fixed);
    pRows->setMinimumSectionSize(1);
    // Taken from the font the view has now, so set the font before this call; a 16-pixel line
    // gives 18-pixel rows.
    pRows->setDefaultSectionSize(QFontMetrics(view.font()).height() + 2);
}
