/*
 * Lays out the edit fields of a CBar entry and hands them to the base dialog as one ordered list.
 * Name and kind come from a shared helper, the dimensions from a table of headings and units.
 */
#include "ui/dialogs/BarDlg.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "ui/dialogs/MaterialControls.h"

CBarDlg::CBarDlg(CZilvanDoc& doc, QWidget* pParent)
    : CMaterialDlg(MakeListEditor<CBar>(doc), QStringLiteral("鉄筋形状の設定"), pParent)
{
    QGridLayout* pGrid = FieldGrid();
    std::vector<QWidget*> controls;
    AddBarNameAndKind(pGrid, this, controls);

    // The four dimensions in a row, each under its heading and unit.
    const struct {
        const char* heading;
        const char* unit;
    } columns[] = {{"断面積", "cm2"}, {"周長", "cm"}, {"公称直径", "mm"}, {"最外径", "mm"}};
    for (int i = 0; i < 4; ++i) {
        pGrid->addWidget(FieldLabel(QString::fromUtf8(columns[i].heading), this, true), 3, i);
        pGrid->addWidget(FieldLabel(QString::fromUtf8(columns[i].unit), this, true), 4, i);
        QLineEdit* pEdit = NumberEdit(this);
        pGrid->addWidget(pEdit, 5, i);
        controls.push_back(pEdit);
    }
    // The edits stand in the order of columns, behind anything the helper added. The list is
    // moved, so controls is not to be used afterwards.
    SetFieldControls(std::move(controls));
}
