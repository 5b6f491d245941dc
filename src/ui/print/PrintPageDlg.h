#pragma once
// The print page setup ("印刷ﾍﾟｰｼﾞ設定"): what prints, the sheets across and
// down, the margins, the lines per paper, the page numbers and the output
// unit system. OK reads every field with its check, in a fixed order; the
// first that fails says why, takes the focus and keeps the dialog open.
// Nothing reaches the settings given until all fields have been read.
//
// Each control is named after the settings key it edits ("OutputColm");
// a radio button adds its index ("PageTB1").

#include <QDialog>

#include "core/print/PrintSettings.h"

class QAbstractButton;
class QLineEdit;

class CPrintPageDlg : public QDialog {
    Q_OBJECT
public:
    CPrintPageDlg(const CPrintSettings& settings, QWidget* pParent = nullptr);

    // The settings as read when the dialog was accepted; as given before.
    const CPrintSettings& GetSettings() const { return m_settings; }

public slots:
    void accept() override;

private:
    QLineEdit* AddEdit(const char* pszKey);
    // The controls' values into the settings read; false at the first that
    // is refused.
    bool ReadControls(CPrintSettings& read);
    bool ReadInt(const char* pszKey, long nMin, long nMax, int& nTarget);
    void WriteControls();

    CPrintSettings m_settings;
};
