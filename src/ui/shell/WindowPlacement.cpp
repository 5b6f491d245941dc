#include "ui/shell/WindowPlacement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "core/platform/ProfileStore.h"

namespace {
constexpr const char* kSection = "WindowSize";

int NumberAt(const std::string& str, std::size_t nPos) { return nPos < str.size() ? std::atoi(str.c_str() + nPos) : 0; }

// Takes the decorations off the window's size once they are known and the
// window shows its normal rectangle.
class COuterSizeFitter : public QObject {
public:
    // The window is the parent, so a fitter that never gets its fit is deleted with it.
    COuterSizeFitter(QWidget& window, QSize outer) : QObject(&window), m_window(window), m_outer(outer) {}

    // True when the window got its size (the fitter's work is done).
    bool Fit()
    {
        if (m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return false;
        const QMargins margins = m_window.windowHandle()->frameMargins();
        // Margins of zero count as decorations not known yet, and the fitter goes on waiting.
        if (margins.isNull()) return false;
        // For an outer size of 640 x 480 and margins of 4 left, right and below and 30 above, the
        // window gets 632 x 446.
        m_window.resize(m_outer.shrunkBy(margins));
        return true;
    }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Expose && Fit()) deleteLater();
        // Restored: after the window system has given back the normal rectangle.
        if (pEvent->type() == QEvent::WindowStateChange)
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (Fit()) deleteLater();
                },
                Qt::QueuedConnection);
        return false;
    }

private:
    QWidget& m_window;
    QSize m_outer;
};
}  // namespace

void FitOuterSize(QWidget& window, QSize outer)
{
    window.winId();  // the window itself, to ask for its decorations
    auto* pFitter = new COuterSizeFitter(window, outer);
    if (pFitter->Fit()) {
        delete pFitter;
        return;
    }
    window.windowHandle()->installEventFilter(pFitter);
    window.installEventFilter(pFitter);
}

CWindowPlacement CWindowPlacement::Read(const CProfileStore& profile)
{
    CWindowPlacement placement;
    std::string strRect = profile.GetProfileString(kSection, "Rect", "");
    // Without a stored text the default 0, 0, 640, 480 stays; parsing an empty one would set all
    // four to 0.
    if (!strRect.empty()) placement.ParseRect(strRect);
    placement.m_bIcon = profile.GetProfileInt(kSection, "Icon", 0) != 0;
    placement.m_bMax = profile.GetProfileInt(kSection, "Max", 0) != 0;
    return placement;
}

void CWindowPlacement::Write(CProfileStore& profile) const
{
    profile.WriteProfileString(kSection, "Rect", FormatRect());
    profile.WriteProfileInt(kSection, "Icon", m_bIcon ? 1 : 0);
    profile.WriteProfileInt(kSection, "Max", m_bMax ? 1 : 0);
}

std::string CWindowPlacement::FormatRect() const
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d %04d %04d %04d", m_nLeft, m_nTop, m_nRight, m_nBottom);
    return buf;
}

void CWindowPlacement::ParseRect(const std::string& strRect)
{
    // The offsets fit FormatRect's output while each number takes four characters: "0010 0020 0650
    // 0500" gives 10, 20, 650 and 500.
    m_nLeft = NumberAt(strRect, 0);
    m_nTop = NumberAt(strRect, 5);
    m_nRight = NumberAt(strRect, 10);
    m_nBottom = NumberAt(strRect, 15);
}
