/*
 * Gives Qt, for three Japanese face names, the IPA face to use when the named one is not
 * installed.
 */
#include "FontSubstitutes.h"

#include <QFont>

void RegisterFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
}
