/*
 * Edits a copy of four wall reinforcement values and never writes to the page itself. The
 * constructor copies them into m_values and shows them; accept checks the pitch first and takes
 * over the controls only once it passes. A refused pitch thus leaves the dialog open and m_values
 * unchanged, and the caller reads the result with GetValues after OK.
 */
#include "ui/view/WallBarDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/model/Zilvan.h"
#include "core/platform/DataExchange.h"
#include "ui/common/DialogExchange.h"

namespace {

constexpr int kPitchMin = 1;
constexpr int kPitchMax = 9999;

// The shapes with the page's name selected; a name not among them first.
void FillBars(QComboBox* pList, const CBarList& shapes, const std::string& strName)
{
    int nSelected = -1;
    for (const CBar& bar : shapes) {
        // Before addItem, count() is the index the new entry will get. The first match wins: D10,
        // D13, D13 with "D13" wanted selects 1.
        if (nSelected < 0 && bar.m_strName == strName) nSelected = pList->count();
        pList->addItem(QString::fromStdString(bar.m_strName));
    }
    if (nSelected < 0) {
        // Without this entry the box would show some other bar, and OK would store it in place of
        // the page's name. The insertion moves the shapes down by one.
        pList->insertItem(0, QString::fromStdString(strName));
        nSelected = 0;
    }
    pList->setCurrentIndex(nSelected);
}

}  // namespace

CWallBarDlg::CWallBarDlg(const CZilvan& page, const CBarList& shapes, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_values{page.m_strWallBar1, page.m_strWallBar2, page.m_nArrangement, page.m_nWallBarPitch},
      m_pBar1(new QComboBox(this)),
      m_pBar2(new QComboBox(this)),
      m_pArrangement(new QComboBox(this)),
      m_pPitch(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("壁配筋設定"));
    FillBars(m_pBar1, shapes, m_values.m_strWallBar1);
    FillBars(m_pBar2, shapes, m_values.m_strWallBar2);
    m_pArrangement->addItems({QStringLiteral("(S)シングル"), QStringLiteral("(D)ダブル"), QStringLiteral("(T)千鳥")});
    // The box's index is the stored value itself, so the entries must keep the order of the
    // arrangement constants. A value outside them gives -1, a box with nothing chosen.
    m_pArrangement->setCurrentIndex(m_values.m_nArrangement >= kSingleBars && m_values.m_nArrangement <= kStaggeredBars
                                        ? m_values.m_nArrangement
                                        : -1);
    m_pPitch->setText(QString::fromStdString(ddx::FormatInt(m_values.m_nWallBarPitch)));

    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("壁筋１"), m_pBar1);
    pForm->addRow(QStringLiteral("壁筋２"), m_pBar2);
    pForm->addRow(QStringLiteral("配筋ﾀｲﾌﾟ"), m_pArrangement);
    pForm->addRow(QStringLiteral("ﾋﾟｯﾁ(mm)"), m_pPitch);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(MakeOkCancel(*this));
    // The window takes its size from the layout and cannot be resized.
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pBar1->setFocus(Qt::OtherFocusReason);
}

void CWallBarDlg::accept()
{
    const ddx::CRead<long> pitch = ddx::ReadInt(m_pPitch->text().toStdString(), kPitchMin, kPitchMax);
    if (!pitch) {
        // Leaving before QDialog::accept keeps the dialog open for another try.
        RefuseField(m_pPitch, pitch.m_strMessage);
        return;
    }
    m_values.m_strWallBar1 = m_pBar1->currentText().toStdString();
    m_values.m_strWallBar2 = m_pBar2->currentText().toStdString();
    // At -1 nothing was chosen, and the page's own value stays in m_values.
    if (m_pArrangement->currentIndex() >= 0) m_values.m_nArrangement = m_pArrangement->currentIndex();
    m_values.m_nWallBarPitch = static_cast<int>(*pitch.m_value);
    QDialog::accept();
}
