#include "shell/MsgBox.h"

#include <utility>

CMsgBox::Hook& CMsgBox::CurrentHook()
{
    // Local to the function, so it is built on first use and a SetHook during static
    // initialization finds it ready.
    static Hook hook;
    return hook;
}

void CMsgBox::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

CMsgBox::Button CMsgBox::Show(QWidget* pParent, const QString& text, Buttons buttons, QMessageBox::Icon icon)
{
    if (const Hook& hook = CurrentHook()) return hook(text, buttons);
    QMessageBox box(icon, QStringLiteral("Zilvan"), text, buttons, pParent);
    for (Button escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (buttons.testFlag(escape)) {
            box.setEscapeButton(escape);
            break;
        }
    }
    box.exec();
    return box.standardButton(box.clickedButton());
}

bool CMsgBox::AskOkCancel(QWidget* pParent, const QString& text)
{
    return Show(pParent, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Question) == QMessageBox::Ok;
}
