#pragma once
// Dialog units: a quarter of the dialog font's average character width
// across, an eighth of its height down. The fixed dialogs are laid out in them.

#include <QFont>
#include <QRect>

QRect DialogUnitRect(const QFont& font, int x, int y, int cx, int cy);
