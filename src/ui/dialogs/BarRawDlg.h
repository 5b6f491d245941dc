#pragma once
// "鉄筋材質の設定": the bar material table. Name, kind and five allowable
// stresses: tension, shear reinforcement and tension of D29 and larger bars
// for the long term, tension and shear reinforcement for the short term.

#include "ui/dialogs/MaterialDlg.h"

class CZilvanDoc;

class CBarRawDlg : public CMaterialDlg {
    Q_OBJECT
public:
    CBarRawDlg(CZilvanDoc& doc, QWidget* pParent = nullptr);
};
