/*
 * Turns keys, focus changes and the wheel into signals or moves for the view that owns the editor,
 * and leaves other input to the Qt base classes. In the edit box a shortcut key can arrive twice:
 * first as a ShortcutOverride in event(), which settles whether the window or the box gets it,
 * then as a key press. In the list, m_names and the box's entries keep one order, so an index from
 * FindChoice serves for both; SetNames builds that pairing and Search relies on it.
 */
#include "ui/view/CellEditors.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/sheet/CellInput.h"

namespace {

// Ctrl with Home, End, PageUp or PageDown: moves between pages.
bool IsPageKey(const QKeyEvent& event)
{
    if (event.modifiers() != Qt::ControlModifier) return false;
    switch (event.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

bool IsRedoKey(const QKeyEvent& event) { return event.modifiers() == Qt::ControlModifier && event.key() == Qt::Key_Y; }

bool IsEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

bool IsPlainKey(const QKeyEvent& event, Qt::Key key)
{
    // Arrows on the numeric keypad carry KeypadModifier, so it is masked out. Shift+Up still fails
    // here and goes to the base class.
    return event.key() == key && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// A key that types a character: no Ctrl, Alt or Meta with it.
bool IsTyping(const QKeyEvent& event)
{
    // The empty test must come first, since at(0) needs a character. Backspace has a text, but not
    // a printable one, so it is no typing.
    return !event.text().isEmpty() && event.text().at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

CCellEdit::CCellEdit(QWidget* pParent) : QLineEdit(pParent) {}

bool CCellEdit::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ShortcutOverride) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (IsPageKey(*pKey)) {
            // Returning without the base class matters: QLineEdit would claim Ctrl+Home and the
            // like as its own cursor keys.
            pKey->ignore();  // the window's command runs
            return true;
        }
        if (IsRedoKey(*pKey)) {
            // An accepted override comes back as an ordinary key press instead of triggering the
            // window's shortcut.
            pKey->accept();  // the typing's own redo, in keyPressEvent
            return true;
        }
    }
    return QLineEdit::event(pEvent);
}

void CCellEdit::keyPressEvent(QKeyEvent* pEvent)
{
    if (IsEnter(*pEvent)) {
        emit Committed();
    } else if (IsPlainKey(*pEvent, Qt::Key_Escape)) {
        emit Cancelled();
    } else if (IsPlainKey(*pEvent, Qt::Key_Up) || IsPlainKey(*pEvent, Qt::Key_Down)) {
        emit StepRequested(pEvent->key() == Qt::Key_Up ? -1 : 1);
    } else if (IsRedoKey(*pEvent)) {
        redo();
    } else {
        QLineEdit::keyPressEvent(pEvent);
    }
}

void CCellEdit::focusOutEvent(QFocusEvent* pEvent)
{
    // The base class goes first, so its own focus handling, editingFinished included, is over
    // before FocusLost is sent.
    QLineEdit::focusOutEvent(pEvent);
    emit FocusLost(pEvent->reason());
}

CCellList::CCellList(QWidget* pParent) : QComboBox(pParent) {}

void CCellList::SetNames(std::vector<std::string> names, const std::string& strName)
{
    m_names = std::move(names);
    clear();
    for (const std::string& name : m_names) addItem(QString::fromStdString(name));
    // Filling the box makes its first entry current, so the choice is set afterwards; a negative
    // index leaves nothing chosen.
    setCurrentIndex(FindChoice(m_names, strName));
    // Letters typed for the previous cell must not begin the next search.
    m_strTyped.clear();
}

void CCellList::keyPressEvent(QKeyEvent* pEvent)
{
    if (IsEnter(*pEvent)) {
        emit Committed();
    } else if (IsPlainKey(*pEvent, Qt::Key_Escape)) {
        emit Cancelled();
    } else if (IsTyping(*pEvent)) {
        Search(pEvent->text());
    } else {
        QComboBox::keyPressEvent(pEvent);
    }
}

void CCellList::Search(const QString& text)
{
    // With "W12" and "W15" offered, W, 1, 5 typed quickly search for "W", "W1" and "W15" and end
    // on the second name. After a pause, 5 alone would be searched for.
    if (!m_typed.isValid() || m_typed.elapsed() > QApplication::keyboardInputInterval()) m_strTyped.clear();
    m_typed.start();
    m_strTyped += text.toStdString();
    const int nIndex = FindChoice(m_names, m_strTyped);
    if (nIndex < 0 || nIndex == currentIndex()) return;
    setCurrentIndex(nIndex);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // sent by hand.
    emit activated(nIndex);
}

void CCellList::wheelEvent(QWheelEvent* pEvent)
{
    // The sheet under the list scrolls.
    if (parentWidget()) QCoreApplication::sendEvent(parentWidget(), pEvent);
}
