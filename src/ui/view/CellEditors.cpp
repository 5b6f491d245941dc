/*
 * Turns the keys that end a cell edit into signals and leaves the other keys to Qt's widgets. In
 * the edit box a key can arrive first as a ShortcutOverride in event(), which settles whether the
 * window's shortcut or keyPressEvent gets it. Neither editor closes itself or stores a value.
 */
#include "view/CellEditors.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Ctrl with Home, End, PageUp or PageDown: moves between pages.
bool IsPageKey(const QKeyEvent& event)
{
    // An exact comparison: Ctrl+Shift+Home is not a page key and stays with the edit box.
    if (event.modifiers() != Qt::ControlModifier) return false;
    switch (event.key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

bool IsRedoKey(const QKeyEvent& event)
{
    return event.modifiers() == Qt::ControlModifier && event.key() == Qt::Key_Y;
}

bool IsEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

}  // namespace

CCellEdit::CCellEdit(QWidget* pParent) : QLineEdit(pParent) {}

bool CCellEdit::event(QEvent* pEvent)
{
    if (pEvent->type() == QEvent::ShortcutOverride) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (IsPageKey(*pKey)) {
            // Returning without the base class matters: QLineEdit would claim Ctrl+Home for its
            // own cursor movement.
            pKey->ignore();   // the window's command runs
            return true;
        }
        if (IsRedoKey(*pKey)) {
            pKey->accept();   // the typing's own redo, in keyPressEvent
            return true;
        }
    }
    return QLineEdit::event(pEvent);
}

void CCellEdit::keyPressEvent(QKeyEvent* pEvent)
{
    if (IsEnter(*pEvent)) {
        emit Committed();
    } else if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        emit Cancelled();
    } else if (IsRedoKey(*pEvent)) {
        // Called directly, as Ctrl+Y is not Qt's standard redo key on every platform.
        redo();
    } else {
        QLineEdit::keyPressEvent(pEvent);
    }
}

void CCellEdit::focusOutEvent(QFocusEvent* pEvent)
{
    // The base class finishes its focus handling before any receiver of FocusLost runs.
    QLineEdit::focusOutEvent(pEvent);
    emit FocusLost(pEvent->reason());
}

CCellList::CCellList(QWidget* pParent) : QComboBox(pParent) {}

void CCellList::keyPressEvent(QKeyEvent* pEvent)
{
    if (IsEnter(*pEvent)) {
        emit Committed();
    } else if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        emit Cancelled();
    } else {
        QComboBox::keyPressEvent(pEvent);
    }
}

// QComboBox's handler is not called, since it would step to another name; without a parent the
// wheel does nothing.
void CCellList::wheelEvent(QWheelEvent* pEvent)
{
    // The sheet under the list scrolls.
    if (parentWidget()) QCoreApplication::sendEvent(parentWidget(), pEvent);
}
