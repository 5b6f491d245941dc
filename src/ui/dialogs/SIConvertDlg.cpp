/*
 * Asks for a conversion factor and whether to rename, and hands both to the document after OK. The
 * public members hold the starting values until accept replaces them. Run makes a new dialog each
 * time, so the previous input does not come back.
 */
#include "dialogs/SIConvertDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "document/ZilvanDoc.h"
#include "model/Globals.h"
#include "platform/DataExchange.h"
#include "view/DialogExchange.h"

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
    // Compared below with the factor as first shown: an untouched field keeps the double in
    // m_dFactor instead of one read back from its decimal text.
    const std::string text = m_pFactor->text().toStdString();
    // The factor as shown is the factor itself, to the last digit.
    const ddx::CRead<double> read = text == ddx::FormatReal(m_dFactor) ? ddx::CRead<double>{m_dFactor, {}} : ddx::ReadReal(text);
    if (!read) {
        RefuseField(m_pFactor, read.m_strMessage);
        return;
    }
    // Both members are set after the one check that can refuse, so a refused factor leaves them
    // unchanged.
    m_dFactor = *read.m_value;
    m_bRename = m_pRename->isChecked();
    QDialog::accept();
}

void CSIConvertDlg::Run(CZilvanDoc& doc, QWidget* pParent)
{
    CSIConvertDlg dlg(pParent);
    if (dlg.exec() == QDialog::Accepted) doc.ApplyUnitConversion(dlg.m_dFactor, dlg.m_bRename);
}
