#pragma once
// "SI単位への変換": the factor the design shear forces are multiplied by
// (9.80665 each time it opens; any number) and whether the concrete names
// are cut to their SI form (on each time it opens).

#include <QDialog>

class CZilvanDoc;
class QCheckBox;
class QLineEdit;

class CSIConvertDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSIConvertDlg(QWidget* pParent = nullptr);

    // After OK: the values read.
    double m_dFactor;
    bool m_bRename = true;

    QLineEdit* GetFactor() const { return m_pFactor; }
    QCheckBox* GetRename() const { return m_pRename; }

    // The command: a fresh dialog, and on OK the conversion of every page.
    // Under SI input it asks first whether to convert at all (No by
    // default); under gravity input it asks after OK whether to switch the
    // input to SI units as well (Yes by default), the two one change.
    static void Run(CZilvanDoc& doc, QWidget* pParent);

public slots:
    void accept() override;

private:
    QLineEdit* m_pFactor;
    QCheckBox* m_pRename;
};
