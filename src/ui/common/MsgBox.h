#pragma once
// The program's message boxes: titled "Zilvan", modal over the main window.
// Tests install a hook that answers in place of the user.

#include <QMessageBox>
#include <QString>
#include <functional>

class QWidget;

class CMsgBox {
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;
    // Receives the text and the buttons offered, returns the button pressed.
    using Hook = std::function<Button(const QString& text, Buttons buttons)>;

    // Shows the text and returns the button pressed (Escape and the close
    // box give the escape button: Cancel, No or OK). Enter presses
    // defaultButton when one is given.
    static Button Show(QWidget* pParent, const QString& text, Buttons buttons = QMessageBox::Ok,
                       QMessageBox::Icon icon = QMessageBox::Warning, Button defaultButton = QMessageBox::NoButton);

    // Whether the user pressed OK on an OK/Cancel question.
    static bool AskOkCancel(QWidget* pParent, const QString& text);

    // Replaces every box by the hook; an empty hook restores the boxes.
    static void SetHook(Hook hook);

private:
    static Hook& CurrentHook();
};
