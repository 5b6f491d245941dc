#pragma once
// "基本条件": the formula of the reduction factor for shear strength, one of
// two radio buttons, r = min(r1, r2, r3) (index 0) or r = min(r1, r2) (1).

#include <QDialog>

class CZilvanDoc;
class QRadioButton;

class CBasicConditionDlg : public QDialog {
    Q_OBJECT
public:
    CBasicConditionDlg(int nRateFormula, QWidget* pParent = nullptr);

    // The index of the button ticked.
    int GetRateFormula() const;
    QRadioButton* GetButton(int nIndex) const { return m_pButtons[nIndex]; }

    // The command: the project's formula into the dialog, and on OK back.
    static void Run(CZilvanDoc& doc, QWidget* pParent);

private:
    QRadioButton* m_pButtons[2];
};
