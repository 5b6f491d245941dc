#pragma once
// The main window's remembered placement, section "WindowSize" of the
// settings: the normal rectangle as "%04d %04d %04d %04d" (left, top, right,
// bottom), and whether the window was minimized ("Icon") or maximized ("Max").

#include <QSize>
#include <string>

class CProfileStore;
class QWidget;

struct CWindowPlacement {
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 640;
    int m_nBottom = 480;
    bool m_bIcon = false;  // minimized
    bool m_bMax = false;   // maximized, or minimized from the maximized state

    // The stored placement; the default rectangle when none is stored.
    static CWindowPlacement Read(const CProfileStore& profile);
    void Write(CProfileStore& profile) const;

    std::string FormatRect() const;
    // Reads the four numbers at the fixed positions 0, 5, 10 and 15, each up
    // to its first non-digit (a leading sign allowed); a missing one is 0.
    void ParseRect(const std::string& strRect);
};

// Sizes a top-level window so that its outer rectangle, decorations
// included, has that size: at once when the window system knows the
// decorations, else when it first shows them with the window's normal
// rectangle (after it is mapped, or restored from maximized or minimized).
void FitOuterSize(QWidget& window, QSize outer);
