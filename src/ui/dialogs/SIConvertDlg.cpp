#include "ui/dialogs/SIConvertDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/DataExchange.h"
#include "ui/common/DialogExchange.h"
#include "ui/common/MsgBox.h"

CSIConvertDlg::CSIConvertDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_dFactor(kGravity),
      m_pFactor(new QLineEdit(QString::fromStdString(ddx::FormatReal(kGravity)), this)),
      m_pRename(new QCheckBox(QStringLiteral("コンクリート名称を変換する（Fc210 -> Fc21）"), this))
{
    setWindowTitle(QStringLiteral("SI単位への変換"));
    // The starting state comes from the member's initializer in the header, so the default is set
    // in one place.
    m_pRename->setChecked(m_bRename);
    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("換算倍率"), m_pFactor);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(new QLabel(QStringLiteral("重力単位での入力応力を全てＳＩ単位に変換します"), this));
    pLayout->addLayout(pForm);
    pLayout->addWidget(m_pRename);
    pLayout->addWidget(MakeOkCancel(*this));
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pFactor->setFocus(Qt::OtherFocusReason);
    m_pFactor->selectAll();
}

void CSIConvertDlg::accept()
{
    const std::string text = m_pFactor->text().toStdString();
    // The factor as shown is the factor itself, to the last digit.
    const ddx::CRead<double> read =
        text == ddx::FormatReal(m_dFactor) ? ddx::CRead<double>{m_dFactor, {}} : ddx::ReadReal(text);
    if (!read) {
        RefuseField(m_pFactor, read.m_strMessage);
        return;
    }
    m_dFactor = *read.m_value;
    m_bRename = m_pRename->isChecked();
    QDialog::accept();
}

void CSIConvertDlg::Run(CZilvanDoc& doc, QWidget* pParent)
{
    auto ask = [pParent](const QString& text, CMsgBox::Button defaultButton) {
        return CMsgBox::Show(pParent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, defaultButton) ==
               QMessageBox::Yes;
    };
    // Forces already in SI numbers would be multiplied once more.
    if (g_bSIUnit == 1 && !ask(QStringLiteral("入力単位はすでにＳＩ単位です。変換しますか？"), QMessageBox::No)) return;
    CSIConvertDlg dlg(pParent);
    if (dlg.exec() != QDialog::Accepted) return;
    const bool bSwitch =
        g_bSIUnit == 0 && ask(QStringLiteral("入力単位をＳＩ単位に切り替えますか？"), QMessageBox::Yes);
    doc.ApplyUnitConversion(dlg.m_dFactor, dlg.m_bRename, bSwitch);
}
