#include "shell/QtFontSource.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

bool CQtFontSource::CanCreateFont(const CPrintFont& font) const
{
    QString face = QString::fromStdString(font.m_strFaceName);
    if (face.isEmpty()) return false;
    if (QFontDatabase::hasFamily(face)) return true;
    for (const QString& substitute : QFont::substitutes(face))
        if (QFontDatabase::hasFamily(substitute)) return true;
    return false;
}

CPrintFont CQtFontSource::SystemFont() const
{
    CPrintFont font;
    font.SetFaceName(QApplication::font().family().toStdString());
    font.m_nHeight = PointsToFontHeight(12);
    font.m_nWeight = 400;
    return font;
}
