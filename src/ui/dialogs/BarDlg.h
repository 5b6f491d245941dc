#pragma once
// "鉄筋形状の設定": the bar shape table. Name, kind and four dimensions in
// one row: sectional area, perimeter, nominal diameter and the outermost
// diameter (a whole number of millimetres).

#include "ui/dialogs/MaterialDlg.h"

class CZilvanDoc;

class CBarDlg : public CMaterialDlg {
    Q_OBJECT
public:
    CBarDlg(CZilvanDoc& doc, QWidget* pParent = nullptr);
};
