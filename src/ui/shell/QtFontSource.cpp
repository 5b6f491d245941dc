#include "ui/shell/QtFontSource.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

bool CQtFontSource::CanCreateFont(const CPrintFont&) const
{
    // A face that is not installed is drawn with the font system's
    // substitute; only a system without any font makes none.
    return !QFontDatabase::families().isEmpty();
}

CPrintFont CQtFontSource::SystemFont() const
{
    CPrintFont font;
    font.SetFaceName(QApplication::font().family().toStdString());
    font.m_nHeight = PointsToFontHeight(12);
    font.m_nWeight = 400;
    return font;
}
