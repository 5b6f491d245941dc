#include "print/PrintFontDlg.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <algorithm>
#include <cmath>

QFont CPrintFontDlg::InitialFont(const CPrintFont& font)
{
    // The dialog lists the installed faces: it starts from the one the font
    // system draws the print font's face with.
    QFont initial(QFontInfo(QFont(QString::fromStdString(font.m_strFaceName))).family());
    initial.setPointSize(std::max(1, FontHeightToPoints(font.m_nHeight)));
    if (font.m_nWeight > 0) initial.setWeight(QFont::Weight(std::clamp(font.m_nWeight, 1, 1000)));
    initial.setItalic(font.m_nItalic != 0);
    // The dialog finds the style by its name, which Qt's translations change:
    // name the installed style of this weight and slant.
    const QString family = initial.family();
    for (const QString& style : QFontDatabase::styles(family)) {
        if (QFontDatabase::weight(family, style) == initial.weight() &&
            QFontDatabase::italic(family, style) == initial.italic()) {
            initial.setStyleName(style);
            break;
        }
    }
    return initial;
}

CPrintFont CPrintFontDlg::Chosen(const CPrintFont& font, const QFont& chosen)
{
    CPrintFont made = font;
    if (chosen.family() != QFontInfo(InitialFont(font)).family()) made.SetFaceName(chosen.family().toStdString());
    const double dPoints = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : FontHeightToPoints(font.m_nHeight);
    made.m_nHeight = PointsToFontHeight(static_cast<int>(std::lround(dPoints)));
    made.m_nWeight = chosen.weight();
    made.m_nItalic = chosen.italic() ? 1 : 0;
    return made;
}

bool CPrintFontDlg::Ask(QWidget* pParent, CPrintFont& font)
{
    QFontDialog dlg(InitialFont(font), pParent);
    dlg.setOption(QFontDialog::DontUseNativeDialog);
    dlg.setWindowTitle(QStringLiteral("印刷用フォント設定"));
    // No effects: the group of check boxes goes.
    for (QGroupBox* pGroup : dlg.findChildren<QGroupBox*>())
        if (!pGroup->findChildren<QCheckBox*>().isEmpty()) pGroup->hide();
    if (dlg.exec() != QDialog::Accepted) return false;
    font = Chosen(font, dlg.selectedFont());
    return true;
}
