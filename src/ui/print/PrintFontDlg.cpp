#include "ui/print/PrintFontDlg.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <memory>

#include "paint/QtCanvas.h"

namespace {

// What the sample shows: the kinds of characters the sheets and the policy print.
const QString kSample = QStringLiteral("計算方針 Qs = 50 t");

// The installed style of the family with this weight and slant (oblique
// counts as slanted); of several, the one of the shortest name, which is the
// one of normal width ("Book", not "Condensed"). Empty when it has none.
QString StyleOf(const QString& family, int nWeight, bool bItalic)
{
    QString found;
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont font = QFontDatabase::font(family, style, 12);
        if (font.weight() == nWeight && font.italic() == bItalic && (found.isEmpty() || style.size() < found.size()))
            found = style;
    }
    return found;
}

// The dialog's sample box shows kSample in the chosen face, big enough to read.
void ShowSample(QFontDialog& dlg)
{
    for (QGroupBox* pGroup : dlg.findChildren<QGroupBox*>()) {
        auto* pSample = pGroup->findChild<QLineEdit*>();
        if (!pSample) continue;
        pSample->setMinimumHeight(pSample->fontMetrics().height() * 4);
        pSample->setText(kSample);
        // The dialog empties it for the writing system "any".
        QObject::connect(pSample, &QLineEdit::textChanged, pSample, [pSample](const QString& text) {
            if (text.isEmpty()) pSample->setText(kSample);
        });
    }
}

// A family picked in the list gets the style of the weight and slant chosen
// last (the regular one when it has none), not its first style.
void KeepStyleAcrossFamilies(QFontDialog& dlg)
{
    struct CLast {
        QString family;
        int nWeight;
        bool bItalic;
    };
    const QFont initial = dlg.currentFont();
    auto pLast = std::make_shared<CLast>(CLast{initial.family(), initial.weight(), initial.italic()});
    QObject::connect(&dlg, &QFontDialog::currentFontChanged, &dlg, [&dlg, pLast](const QFont& font) {
        if (font.family() != pLast->family) {
            pLast->family = font.family();
            QString style = StyleOf(font.family(), pLast->nWeight, pLast->bItalic);
            if (style.isEmpty()) style = StyleOf(font.family(), QFont::Normal, false);
            if (!style.isEmpty() && style != StyleOf(font.family(), font.weight(), font.italic())) {
                QFont kept = font;
                kept.setStyleName(style);
                dlg.setCurrentFont(kept);  // comes back here with the family unchanged
                return;
            }
        }
        pLast->nWeight = font.weight();
        pLast->bItalic = font.italic();
    });
}

}  // namespace

QFont CPrintFontDlg::InitialFont(const CPrintFont& font)
{
    // The dialog lists the installed faces: it starts from the one the
    // print font is drawn with.
    QFont initial(QFontInfo(CQtCanvas::MakeFont(font)).family());
    initial.setPointSize(std::max(1, FontHeightToPoints(font.m_nHeight)));
    if (font.m_nWeight > 0) initial.setWeight(QFont::Weight(std::clamp(font.m_nWeight, 1, 1000)));
    initial.setItalic(font.m_nItalic != 0);
    // The dialog finds the style by its name, which Qt's translations change:
    // name the installed style of this weight and slant.
    const QString style = StyleOf(initial.family(), initial.weight(), initial.italic());
    if (!style.isEmpty()) initial.setStyleName(style);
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
    ShowSample(dlg);
    KeepStyleAcrossFamilies(dlg);
    if (dlg.exec() != QDialog::Accepted) return false;
    font = Chosen(font, dlg.selectedFont());
    return true;
}
