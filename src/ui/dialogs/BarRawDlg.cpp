/*
 * Lays out the edit fields of a CBarRaw entry and hands them to the base dialog as one ordered
 * list. The stress unit is looked up once, while the dialog is built.
 */
#include "ui/dialogs/BarRawDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/model/Globals.h"
#include "ui/dialogs/MaterialControls.h"

CBarRawDlg::CBarRawDlg(CZilvanDoc& doc, QWidget* pParent)
    : CMaterialDlg(MakeListEditor<CBarRaw>(doc), QStringLiteral("鉄筋材質の設定"), pParent)
{
    QGridLayout* pGrid = FieldGrid();
    std::vector<QWidget*> controls;
    AddBarNameAndKind(pGrid, this, controls);
    // Headings start at column 1 because column 0 holds the row labels.
    pGrid->addWidget(FieldLabel(QStringLiteral("引張"), this, true), 3, 1);
    pGrid->addWidget(FieldLabel(QStringLiteral("せん断"), this, true), 3, 2);
    pGrid->addWidget(FieldLabel(QStringLiteral("引張(D≧29)"), this, true), 3, 3);
    pGrid->addWidget(FieldLabel(QStringLiteral("長期"), this), 4, 0);
    pGrid->addWidget(FieldLabel(QStringLiteral("短期"), this), 5, 0);
    // Long term: tension, shear, tension D29 and larger; short term: tension, shear.
    const int cells[][2] = {{4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}};
    // Each cell is a grid row and column, and the order of cells is also the order in controls:
    // {4, 3} is the third stress, {5, 1} the fourth.
    for (const auto& cell : cells) {
        QLineEdit* pEdit = NumberEdit(this);
        pGrid->addWidget(pEdit, cell[0], cell[1]);
        controls.push_back(pEdit);
    }
    // The unit stands where the short-term row has no D29 column.
    pGrid->addWidget(FieldLabel(QString::fromLatin1(StressUnitLabel(g_bSIUnit)), this, true), 5, 3);
    SetFieldControls(std::move(controls));
}
