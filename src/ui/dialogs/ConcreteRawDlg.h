#pragma once
// "コンクリート材質の設定": the concrete table. Name, kind, Fc with its unit,
// direct input, and the twelve allowable stresses in two rows (long term,
// short term), enabled only with direct input; without it register and
// modify write in the stresses derived from Fc and kind.

#include "ui/dialogs/MaterialDlg.h"

class CZilvanDoc;

class CConcreteRawDlg : public CMaterialDlg {
    Q_OBJECT
public:
    CConcreteRawDlg(CZilvanDoc& doc, QWidget* pParent = nullptr);
};
