/*
 * Lets the user choose one of two formulas and returns the choice as 0 or 1. Run passes the
 * document's index to the constructor, which ticks a button, and reads it back through
 * GetRateFormula; the document is changed only after OK. The index is at once array position,
 * button id and grid row.
 */
#include "ui/dialogs/BasicConditionDlg.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/document/ZilvanDoc.h"
#include "ui/common/DialogExchange.h"

CBasicConditionDlg::CBasicConditionDlg(int nRateFormula, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("基本条件"));
    auto* pGroup = new QGroupBox(QStringLiteral("せん断耐力低減率の算定式"), this);
    auto* pGrid = new QGridLayout(pGroup);
    auto* pButtons = new QButtonGroup(this);
    const QString formulas[2][2] = {
        {QStringLiteral("r = min(r1, r2, r3)"), QStringLiteral("告示第594号")},
        {QStringLiteral("r = min(r1, r2)"), QStringLiteral("RC規準")},
    };
    for (int i = 0; i < 2; ++i) {
        m_pButtons[i] = new QRadioButton(formulas[i][0], pGroup);
        pButtons->addButton(m_pButtons[i], i);
        pGrid->addWidget(m_pButtons[i], i, 0);
        pGrid->addWidget(new QLabel(formulas[i][1], pGroup), i, 1);
    }
    // Rows 0 and 1 hold the buttons, so the definitions go to rows 2 to 4, across both columns.
    int nRow = 2;
    for (const QString& text :
         {QStringLiteral("r1 = 1 - lo/L"), QStringLiteral("r2 = 1 - √{ho･lo/(H･L)}"), QStringLiteral("r3 = 1 - ho/H")})
        pGrid->addWidget(new QLabel(text, pGroup), nRow++, 0, 1, 2);
    // An index other than 1 ticks the first button, so one is ticked from the start; a stored 5
    // would come back as 0 on OK.
    QRadioButton* pTicked = m_pButtons[nRateFormula == 1 ? 1 : 0];
    pTicked->setChecked(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pGroup);
    pLayout->addWidget(MakeOkCancel(*this));
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    pTicked->setFocus(Qt::OtherFocusReason);
}

int CBasicConditionDlg::GetRateFormula() const { return m_pButtons[1]->isChecked() ? 1 : 0; }

void CBasicConditionDlg::Run(CZilvanDoc& doc, QWidget* pParent)
{
    CBasicConditionDlg dlg(doc.m_pCnt->m_nRateFormula, pParent);
    if (dlg.exec() == QDialog::Accepted) doc.ApplyRateFormula(dlg.GetRateFormula());
}
