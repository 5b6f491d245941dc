#pragma once
// The print page setup ("印刷ﾍﾟｰｼﾞ設定"): what prints, the sheets across and
// down, the margins, the lines per paper, the page numbers and the output
// unit system. OK reads every field with its check, in a fixed order; the
// first that fails says why, takes the focus and keeps the dialog open.
// Nothing reaches the settings given until all fields have been read.
//
// Then, with a fit check, the settings read are checked against the paper:
// a job whose papers would hold nothing but page numbers is refused, and
// what does not fit is named in a question ("このまま設定しますか？") whose
// いいえ keeps the dialog open.
//
// Each control is named after the settings key it edits ("OutputColm");
// a radio button adds its index ("PageTB1").

#include <QDialog>
#include <functional>

#include "core/output/PaperFit.h"
#include "core/print/PrintSettings.h"

class QAbstractButton;
class QLineEdit;

class CPrintPageDlg : public QDialog {
    Q_OBJECT
public:
    // How settings would fit the paper the job prints on.
    using FitCheck = std::function<CPaperFit(const CPrintSettings& settings)>;

    CPrintPageDlg(const CPrintSettings& settings, FitCheck check = {}, QWidget* pParent = nullptr);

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
    // Whether the settings read may be stored, after the fit check's refusal or question.
    bool AcceptFit(const CPrintSettings& read);

    CPrintSettings m_settings;
    FitCheck m_check;
};
