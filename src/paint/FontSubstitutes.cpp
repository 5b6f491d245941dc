/*
 * Maps three Japanese faces to installed equivalents and picks a drawable face for a requested
 * one; RegisterFontSubstitutes has to run first, since InstalledFace accepts a missing face only
 * through the substitutes registered by then.
 */
#include "paint/FontSubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void RegisterFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
}

QString InstalledFace(const QString& face, bool bSerif)
{
    if (QFontDatabase::hasFamily(face)) return face;
    for (const QString& substitute : QFont::substitutes(face))
        if (QFontDatabase::hasFamily(substitute)) return face;  // the font system draws it with the substitute
    return bSerif ? QStringLiteral("IPAMincho") : QStringLiteral("IPAGothic");
}
