/*
 * Scales the four values of a rectangle to the font separately, dropping fractions of a pixel.
 */
#include "ui/common/DialogUnits.h"

#include <QFontMetrics>

QRect DialogUnitRect(const QFont& font, int x, int y, int cx, int cy)
{
    const QFontMetrics fm(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Mean of 52 letters, rounded: 390 pixels give 390 / 26 = 15, then (15 + 1) / 2 = 8.
    const int nBaseX = (fm.horizontalAdvance(letters) / 26 + 1) / 2;
    const int nBaseY = fm.height();
    auto across = [nBaseX](int n) { return n * nBaseX / 4; };
    auto down = [nBaseY](int n) { return n * nBaseY / 8; };
    return QRect(across(x), down(y), across(cx), down(cy));
}
