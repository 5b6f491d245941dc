#pragma once
// What the program's modal dialogs share: the "OK" (default) and "ｷｬﾝｾﾙ"
// buttons, and a field that cannot be read: its message, then the focus on
// its control with the text selected, the dialog left open.

#include <string>

class QDialog;
class QDialogButtonBox;
class QWidget;

// The two buttons, tied to the dialog's accept and reject.
QDialogButtonBox* MakeOkCancel(QDialog& dlg, bool bVertical = false);

// Shows the message for the control's value and gives the control the focus.
void RefuseField(QWidget* pControl, const std::string& strMessage);
