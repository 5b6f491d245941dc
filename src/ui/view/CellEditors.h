#pragma once
// The two editors the sheet view places over an input cell: an edit box
// for a real, an integer or a text, and a list of names. They report the
// keys that end an edit to the view; the view stores the value.
//
// Enter goes on to the next cell as TAB does, Escape leaves the cell as it
// is; ↑ and ↓ in the edit box go to the cell above or below. Ctrl+Z and
// Ctrl+Y undo and redo the typing in the edit box; Ctrl+Home, Ctrl+End,
// Ctrl+PageUp and Ctrl+PageDown are the window's page keys. Typing into the
// list chooses the name equal to what was typed, else the first that begins
// with it. The wheel over the closed list scrolls the sheet instead of
// changing the name.

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <string>
#include <vector>

class CCellEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CCellEdit(QWidget* pParent);

signals:
    void Committed();
    void Cancelled();
    // ↑ (-1) or ↓ (+1).
    void StepRequested(int nDirection);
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

    // The names offered, the entry of strName (see FindChoice) chosen.
    void SetNames(std::vector<std::string> names, const std::string& strName);

signals:
    void Committed();
    void Cancelled();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    // A text typed: what was typed within the keyboard's input interval, this
    // text included, chooses the name (activated, as by the arrows).
    void Search(const QString& text);

    std::vector<std::string> m_names;
    std::string m_strTyped;
    QElapsedTimer m_typed;  // since the last text typed
};
