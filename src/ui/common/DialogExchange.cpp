/*
 * Closes dialogs in two ways: MakeOkCancel ties the buttons to accept and reject, and a dialog's
 * accept calls RefuseField and then returns without closing.
 */
#include "ui/common/DialogExchange.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/MsgBox.h"

QDialogButtonBox* MakeOkCancel(QDialog& dlg, bool bVertical)
{
    auto* pButtons = new QDialogButtonBox(bVertical ? Qt::Vertical : Qt::Horizontal, &dlg);
    pButtons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    pButtons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    return pButtons;
}

void RefuseField(QWidget* pControl, const std::string& strMessage)
{
    // Show returns once the message is answered, so the focus moves after the box is gone.
    CMsgBox::Show(pControl->window(), QString::fromStdString(strMessage));
    pControl->setFocus(Qt::OtherFocusReason);
    // Another kind of control, such as a QPlainTextEdit, gets the focus without a selection.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) pEdit->selectAll();
}
