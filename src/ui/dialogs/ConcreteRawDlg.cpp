/*
 * Lays out the fields of a CConcreteRaw entry in one grid and hands the base dialog sixteen
 * controls: name, kind, Fc, direct input, then twelve stresses row by row. The top row and the
 * stress table share the grid's columns, so a width or span changed in one also shifts the other.
 */
#include "ui/dialogs/ConcreteRawDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/model/Globals.h"
#include "ui/dialogs/MaterialControls.h"

CConcreteRawDlg::CConcreteRawDlg(CZilvanDoc& doc, QWidget* pParent)
    : CMaterialDlg(MakeListEditor<CConcreteRaw>(doc), QStringLiteral("コンクリート材質の設定"), pParent)
{
    QGridLayout* pGrid = FieldGrid();
    QLineEdit* pName = NameEdit(this);
    QComboBox* pKind = KindList(this);
    QLineEdit* pFc = NumberEdit(this);
    auto* pDirect = new QCheckBox(QStringLiteral("直接入力"), this);

    // Name, kind, Fc and its unit in a row; direct input under the name.
    pGrid->addWidget(FieldLabel(QStringLiteral("名称"), this), 0, 0);
    pGrid->addWidget(pName, 0, 1, 1, 2);
    pGrid->addWidget(FieldLabel(QStringLiteral("種類"), this), 0, 3);
    pGrid->addWidget(pKind, 0, 4);
    pGrid->addWidget(FieldLabel(QStringLiteral("基準強度"), this), 0, 5);
    pGrid->addWidget(pFc, 0, 6);
    pGrid->addWidget(FieldLabel(QString::fromLatin1(StressUnitLabel(g_bSIUnit)), this), 0, 7);
    pGrid->addWidget(pDirect, 1, 1, 1, 2);

    // The grid: compression, shear, then bond of deformed and of round bars,
    // each over top bars and other bars; a long-term and a short-term row.
    pGrid->setRowMinimumHeight(2, 8);
    pGrid->addWidget(FieldLabel(QStringLiteral("圧縮"), this, true), 4, 1);
    pGrid->addWidget(FieldLabel(QStringLiteral("せん断"), this, true), 4, 2);
    // Row 3 holds only the two bond headings, each spanning a pair of columns, 3 and 4 or 5 and 6;
    // row 4 has the headings directly above the edits.
    pGrid->addWidget(FieldLabel(QStringLiteral("異形付着"), this, true), 3, 3, 1, 2);
    pGrid->addWidget(FieldLabel(QStringLiteral("丸鋼付着"), this, true), 3, 5, 1, 2);
    for (int nColumn : {3, 5}) {
        pGrid->addWidget(FieldLabel(QStringLiteral("上端"), this, true), 4, nColumn);
        pGrid->addWidget(FieldLabel(QStringLiteral("その他"), this, true), 4, nColumn + 1);
    }
    std::vector<QWidget*> controls = {pName, pKind, pFc, pDirect};
    const QString rows[] = {QStringLiteral("長期"), QStringLiteral("短期")};
    for (int nRow = 0; nRow < 2; ++nRow) {
        pGrid->addWidget(FieldLabel(rows[nRow], this), 5 + nRow, 0);
        // Column 0 has the row label, so edits start at column 1. In controls an edit stands at 4
        // + 6 * nRow + nColumn: short-term shear (nRow 1, nColumn 1) is at index 11, in grid row
        // 6, column 2.
        for (int nColumn = 0; nColumn < 6; ++nColumn) {
            QLineEdit* pEdit = NumberEdit(this);
            pGrid->addWidget(pEdit, 5 + nRow, 1 + nColumn);
            controls.push_back(pEdit);
        }
    }
    SetFieldControls(std::move(controls));
}
