/*
 * Edits copies of three document texts. The constructor fills the controls, accept checks every
 * text before storing them in the public members, and Run gives those to the document after OK.
 * Comment lines end in a line feed in the editor and in carriage return and line feed in the
 * members.
 */
#include "ui/dialogs/BuildingNameDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/document/ZilvanDoc.h"
#include "core/platform/DataExchange.h"
#include "ui/common/DialogExchange.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kLf = QStringLiteral("\n");
}  // namespace

CBuildingNameDlg::CBuildingNameDlg(const std::string& strBuilding, const std::string& strDate,
                                   const std::string& strComment, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_strBuilding(strBuilding),
      m_strDate(strDate),
      m_strComment(strComment),
      m_pBuilding(new QLineEdit(QString::fromStdString(strBuilding), this)),
      m_pDate(new QLineEdit(QString::fromStdString(strDate), this)),
      m_pComment(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("建物名称の設定"));
    m_pComment->setPlainText(QString::fromStdString(strComment).replace(kCrLf, kLf));
    // Tab moves to the next control instead of typing a tab into the comment.
    m_pComment->setTabChangesFocus(true);
    m_pComment->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pComment->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* pForm = new QFormLayout;
    pForm->addRow(QStringLiteral("建物名称"), m_pBuilding);
    pForm->addRow(QStringLiteral("日付"), m_pDate);
    pForm->addRow(QStringLiteral("コメント"), m_pComment);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(MakeOkCancel(*this));
    resize(360, 240);
    m_pBuilding->setFocus(Qt::OtherFocusReason);
}

void CBuildingNameDlg::accept()
{
    // toPlainText separates lines by line feeds alone, so each gets one carriage return: "a\nb"
    // becomes "a\r\nb". Converting first means the text checked is the text stored.
    const std::string strComment = m_pComment->toPlainText().replace(kLf, kCrLf).toStdString();
    const std::pair<QWidget*, std::string> texts[] = {
        {m_pBuilding, m_pBuilding->text().toStdString()},
        {m_pDate, m_pDate->text().toStdString()},
        {m_pComment, strComment},
    };
    // The first text refused ends the attempt. Nothing is stored yet, so the members keep their
    // earlier values, and without QDialog::accept the dialog stays open.
    for (const auto& [pControl, text] : texts) {
        const ddx::CRead<std::string> read = ddx::ReadFileText(text);
        if (!read) {
            RefuseField(pControl, read.m_strMessage);
            return;
        }
    }
    // The indexes follow the order of texts above: 0 is the building, 1 the date.
    m_strBuilding = texts[0].second;
    m_strDate = texts[1].second;
    m_strComment = strComment;
    // Comes last: it ends exec in Run, which then reads the members.
    QDialog::accept();
}

void CBuildingNameDlg::Run(CZilvanDoc& doc, QWidget* pParent)
{
    CBuildingNameDlg dlg(doc.m_strBuilding, doc.m_strDate, doc.m_strComment, pParent);
    if (dlg.exec() == QDialog::Accepted) doc.ApplyBuildingName(dlg.m_strBuilding, dlg.m_strDate, dlg.m_strComment);
}
