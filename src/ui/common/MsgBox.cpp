/*
 * Shows a message box and returns the button that ended it, or passes the question to the hook
 * when one is set. AskOkCancel goes through Show, so the hook answers it as well.
 */
#include "ui/common/MsgBox.h"

#include <QAbstractButton>
#include <utility>

namespace {
// The buttons in the program's language, whatever Qt's own texts are.
const std::pair<CMsgBox::Button, QString> kButtonTexts[] = {
    {QMessageBox::Ok, QStringLiteral("OK")},
    {QMessageBox::Cancel, QStringLiteral("キャンセル")},
    {QMessageBox::Yes, QStringLiteral("はい(&Y)")},
    {QMessageBox::No, QStringLiteral("いいえ(&N)")},
};
}  // namespace

CMsgBox::Hook& CMsgBox::CurrentHook()
{
    static Hook hook;
    return hook;
}

void CMsgBox::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

CMsgBox::Button CMsgBox::Show(QWidget* pParent, const QString& text, Buttons buttons, QMessageBox::Icon icon,
                              Button defaultButton)
{
    if (const Hook& hook = CurrentHook()) return hook(text, buttons);
    QMessageBox box(icon, QStringLiteral("Zilvan"), text, buttons, pParent);
    // box.button gives null for a button that is not offered, so the table can list more than a
    // box has.
    for (const auto& [button, label] : kButtonTexts)
        if (QAbstractButton* pButton = box.button(button)) pButton->setText(label);
    // The first one offered wins, so Escape declines where it can: Yes and No give No, OK and
    // Cancel give Cancel, OK alone gives OK.
    for (Button escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (buttons.testFlag(escape)) {
            box.setEscapeButton(escape);
            break;
        }
    }
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    box.exec();
    return box.standardButton(box.clickedButton());
}

bool CMsgBox::AskOkCancel(QWidget* pParent, const QString& text)
{
    return Show(pParent, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question) == QMessageBox::Ok;
}
