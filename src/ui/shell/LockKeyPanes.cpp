#include "ui/shell/LockKeyPanes.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>

namespace {
// Bit 0 caps lock, bit 1 num lock, as the X keyboard extension numbers the
// indicators; 0 where the platform does not tell. Defined last: the X
// headers define names that Qt uses.
unsigned LockIndicators();

QLabel* AddPane(QStatusBar* pBar, const QString& text)
{
    auto* pLabel = new QLabel(pBar);
    pLabel->setAlignment(Qt::AlignCenter);
    // The label starts empty, so its room is reserved here from the full text; otherwise the bar
    // would shift whenever a lock is switched.
    pLabel->setMinimumWidth(pLabel->fontMetrics().horizontalAdvance(text) + 8);
    pBar->addPermanentWidget(pLabel);
    return pLabel;
}
}  // namespace

CLockKeyPanes::CLockKeyPanes(QStatusBar* pBar)
    : QObject(pBar), m_pCaps(AddPane(pBar, QStringLiteral("CAP"))), m_pNum(AddPane(pBar, QStringLiteral("NUM")))
{
    qApp->installEventFilter(this);
    Refresh();
}

void CLockKeyPanes::Refresh()
{
    unsigned state = LockIndicators();
    // State 3 shows both texts, 2 shows "NUM" alone, 0 blanks both.
    m_pCaps->setText(state & 1u ? QStringLiteral("CAP") : QString());
    m_pNum->setText(state & 2u ? QStringLiteral("NUM") : QString());
}

bool CLockKeyPanes::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::KeyRelease:
    case QEvent::ApplicationActivate: Refresh(); break;
    default: break;
    }
    return QObject::eventFilter(pWatched, pEvent);
}

#ifdef ZILVAN_HAS_XKB
#include <X11/XKBlib.h>
#endif

namespace {
unsigned LockIndicators()
{
#ifdef ZILVAN_HAS_XKB
    if (auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        unsigned state = 0;
        if (Display* pDisplay = pX11->display();
            pDisplay && XkbGetIndicatorState(pDisplay, XkbUseCoreKbd, &state) == Success)
            return state;
    }
#endif
    return 0;
}
}  // namespace
