#pragma once
// The two editors the sheet view places over an input cell: an edit box
// for a real, an integer or a text, and a list of names. They report the
// keys that end an edit to the view; the view stores the value.
//
// Enter goes on to the next cell as TAB does, Escape leaves the cell as it
// is. Ctrl+Z and Ctrl+Y undo and redo the typing in the edit box; Ctrl+Home,
// Ctrl+End, Ctrl+PageUp and Ctrl+PageDown are the window's page keys. The
// wheel over the closed list scrolls the sheet instead of changing the name.

#include <QComboBox>
#include <QLineEdit>

class CCellEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CCellEdit(QWidget* pParent);

signals:
    void Committed();
    void Cancelled();
    // The focus went elsewhere; for another window or a popup the edit
    // goes on when the user comes back.
    void FocusLost(Qt::FocusReason reason);

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
};

class CCellList : public QComboBox {
    Q_OBJECT
public:
    explicit CCellList(QWidget* pParent);

signals:
    void Committed();
    void Cancelled();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
};
