#include "ui/dialogs/MaterialDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "core/platform/FileLayer.h"
#include "ui/common/DialogExchange.h"
#include "ui/common/FileNameDlg.h"
#include "ui/common/LongList.h"
#include "ui/common/MsgBox.h"
#include "ui/dialogs/MaterialNamesModel.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CMaterialDlg::CMaterialDlg(std::unique_ptr<CListEditor> pEditor, const QString& title, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_pEditor(std::move(pEditor)),
      m_pNames(new CMaterialNamesModel(*m_pEditor, this)),
      m_pList(new QTableView(this)),
      m_pFieldGrid(new QGridLayout)
{
    setWindowTitle(title);
    m_pList->setModel(m_pNames);
    MakeLongList(*m_pList);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setObjectName(QStringLiteral("list"));
    connect(m_pList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CMaterialDlg::OnSelect);

    const struct {
        const char* name;
        QString text;
        void (CMaterialDlg::*handler)();
    } buttons[] = {
        {"up", QStringLiteral("↑"), nullptr},
        {"down", QStringLiteral("↓"), nullptr},
        {"register", QStringLiteral("登録"), &CMaterialDlg::OnRegister},
        {"modify", QStringLiteral("修正"), &CMaterialDlg::OnModify},
        {"delete", QStringLiteral("削除"), &CMaterialDlg::OnDelete},
        {"import", QStringLiteral("取込..."), &CMaterialDlg::OnImport},
        {"export", QStringLiteral("書出..."), &CMaterialDlg::OnExport},
        {"ok", QStringLiteral("OK"), nullptr},
        {"cancel", QStringLiteral("ｷｬﾝｾﾙ"), nullptr},
    };
    for (const auto& b : buttons) {
        auto* pButton = new QPushButton(b.text, this);
        pButton->setObjectName(QLatin1String(b.name));
        pButton->setAutoDefault(false);
        if (b.handler) connect(pButton, &QPushButton::clicked, this, b.handler);
        m_buttons.push_back(pButton);
    }
    connect(GetButton(QStringLiteral("up")), &QPushButton::clicked, this, [this] { OnMove(true); });
    connect(GetButton(QStringLiteral("down")), &QPushButton::clicked, this, [this] { OnMove(false); });
    GetButton(QStringLiteral("ok"))->setDefault(true);
    connect(GetButton(QStringLiteral("ok")), &QPushButton::clicked, this, &CMaterialDlg::accept);
    connect(GetButton(QStringLiteral("cancel")), &QPushButton::clicked, this, &CMaterialDlg::reject);

    auto* pArrows = new QHBoxLayout;
    pArrows->addWidget(GetButton(QStringLiteral("up")));
    pArrows->addWidget(GetButton(QStringLiteral("down")));
    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(m_pList, 1);
    pLeft->addLayout(pArrows);
    auto* pRight = new QVBoxLayout;
    pRight->addLayout(m_pFieldGrid);
    pRight->addStretch(1);
    auto* pTop = new QHBoxLayout;
    pTop->addLayout(pLeft);
    pTop->addLayout(pRight, 1);
    auto* pBottom = new QHBoxLayout;
    for (std::size_t i = 2; i < m_buttons.size(); ++i) {
        if (i == 5 || i == 7) pBottom->addSpacing(12);
        pBottom->addWidget(m_buttons[i]);
    }
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop, 1);
    pLayout->addLayout(pBottom);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    const int nListWidth = m_pList->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16;
    m_pList->setFixedWidth(nListWidth);
    for (const char* arrow : {"up", "down"})
        GetButton(QLatin1String(arrow))->setFixedWidth((nListWidth - pArrows->spacing()) / 2);
}

// Gives nullptr for a name that is not in the constructor's table. The calls here use the result
// at once, so a button renamed there must be renamed in them too.
QPushButton* CMaterialDlg::GetButton(const QString& name) const
{
    for (QPushButton* pButton : m_buttons)
        if (pButton->objectName() == name) return pButton;
    return nullptr;
}

void CMaterialDlg::SetFieldControls(std::vector<QWidget*> controls)
{
    m_controls = std::move(controls);
    // The fields keep to the left; the room left over goes after them.
    m_pFieldGrid->setColumnStretch(m_pFieldGrid->columnCount(), 1);
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (auto* pCombo = qobject_cast<QComboBox*>(m_controls[i])) {
            for (const std::string& choice : m_pEditor->GetFieldChoices(i)) pCombo->addItem(Q(choice));
            connect(pCombo, &QComboBox::activated, this, &CMaterialDlg::OnFieldEdited);
        } else if (auto* pCheck = qobject_cast<QCheckBox*>(m_controls[i])) {
            connect(pCheck, &QCheckBox::clicked, this, &CMaterialDlg::OnFlagClicked);
        } else if (auto* pEdit = qobject_cast<QLineEdit*>(m_controls[i])) {
            connect(pEdit, &QLineEdit::textEdited, this, &CMaterialDlg::OnFieldEdited);
        }
    }
    // Tab order: the list and its arrows, the fields, the buttons.
    std::vector<QWidget*> order = {m_pList, GetButton(QStringLiteral("up")), GetButton(QStringLiteral("down"))};
    order.insert(order.end(), m_controls.begin(), m_controls.end());
    order.insert(order.end(), m_buttons.begin() + 2, m_buttons.end());
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    RefreshList();
    WriteFields();
    m_pList->setFocus();
}

// Gives one text per control, in field order. A widget of another class would add no text and
// shift the later ones to the wrong fields, so a new kind of control needs a branch here and in
// WriteFields.
std::vector<std::string> CMaterialDlg::ControlTexts() const
{
    std::vector<std::string> texts;
    for (QWidget* pControl : m_controls) {
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
            texts.push_back(pEdit->text().toStdString());
        else if (auto* pCombo = qobject_cast<QComboBox*>(pControl))
            texts.push_back(pCombo->currentText().toStdString());
        else if (auto* pCheck = qobject_cast<QCheckBox*>(pControl))
            texts.push_back(pCheck->isChecked() ? "1" : "0");
    }
    return texts;
}

void CMaterialDlg::WriteFields()
{
    const std::vector<std::string> texts = m_pEditor->GetFieldTexts();
    for (std::size_t i = 0; i < m_controls.size() && i < texts.size(); ++i) {
        if (auto* pEdit = qobject_cast<QLineEdit*>(m_controls[i]))
            pEdit->setText(Q(texts[i]));
        else if (auto* pCombo = qobject_cast<QComboBox*>(m_controls[i]))
            pCombo->setCurrentIndex(pCombo->findText(Q(texts[i])));
        else if (auto* pCheck = qobject_cast<QCheckBox*>(m_controls[i]))
            pCheck->setChecked(texts[i] == "1");
    }
    UpdateEnabled();
    // The program's own selection is no choice of the user's.
    QItemSelectionModel* pSelection = m_pList->selectionModel();
    const QSignalBlocker block(pSelection);
    const int nCurrent = m_pEditor->GetCurrent();
    if (nCurrent < 0) {
        pSelection->clear();
        return;
    }
    const QModelIndex line = m_pNames->index(nCurrent);
    pSelection->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_pList->scrollTo(line);
}

void CMaterialDlg::RefreshList()
{
    const QSignalBlocker block(m_pList->selectionModel());
    m_pNames->Refresh();
}

void CMaterialDlg::UpdateEnabled()
{
    for (std::size_t i = 0; i < m_controls.size(); ++i) m_controls[i]->setEnabled(m_pEditor->IsFieldEnabled(i));
}

void CMaterialDlg::WriteDerivedFields(const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < m_controls.size() && i < texts.size(); ++i)
        if (auto* pEdit = qobject_cast<QLineEdit*>(m_controls[i]); pEdit && !m_pEditor->IsFieldEnabled(i))
            pEdit->setText(Q(texts[i]));
}

bool CMaterialDlg::Report(const CEditOutcome& outcome)
{
    if (outcome) {
        if (!outcome.m_strMessage.empty())
            CMsgBox::Show(this, Q(outcome.m_strMessage), QMessageBox::Ok, QMessageBox::Information);
        return true;
    }
    if (outcome.m_nField >= 0 && static_cast<std::size_t>(outcome.m_nField) < m_controls.size())
        RefuseField(m_controls[outcome.m_nField], outcome.m_strMessage);
    else
        CMsgBox::Show(this, Q(outcome.m_strMessage));
    return false;
}

void CMaterialDlg::OnRegister()
{
    // After a refusal nothing is written back, so the controls keep what the user typed for
    // correction.
    if (!Report(m_pEditor->Register(ControlTexts()))) return;
    RefreshList();
    WriteFields();
}

void CMaterialDlg::OnModify()
{
    if (!Report(m_pEditor->Modify(ControlTexts()))) return;
    RefreshList();
    WriteFields();
}

void CMaterialDlg::OnDelete()
{
    const bool bDeleted = m_pEditor->Delete(
        [this](const std::string& strQuestion) { return CMsgBox::AskOkCancel(this, Q(strQuestion)); });
    if (!bDeleted) return;
    RefreshList();
    WriteFields();
    if (m_pEditor->GetCurrent() < 0) m_controls.front()->setFocus();
}

void CMaterialDlg::OnSelect()
{
    const QModelIndexList selected = m_pList->selectionModel()->selectedRows();
    if (selected.isEmpty()) return;
    m_pEditor->Select(selected.first().row());
    WriteFields();
}

void CMaterialDlg::OnMove(bool bUp)
{
    // When the editor moves nothing, the list and the typed texts are left alone.
    if (!(bUp ? m_pEditor->MoveUp() : m_pEditor->MoveDown())) return;
    RefreshList();
    WriteFields();
}

void CMaterialDlg::OnFlagClicked()
{
    if (!Report(m_pEditor->ReadFields(ControlTexts()))) return;
    UpdateEnabled();
    WriteDerivedFields(m_pEditor->GetFieldTexts());
}

void CMaterialDlg::OnFieldEdited()
{
    // A field that does not read yet (being typed) is no refusal: the derived
    // values wait for it.
    WriteDerivedFields(m_pEditor->FollowedTexts(ControlTexts()));
}

void CMaterialDlg::OnImport()
{
    const QString path = CFileNameDlg::AskOpenCsv(this);
    if (path.isEmpty()) return;
    std::string text;
    if (!ReadFileBytes(NativePath(path), text)) {
        CMsgBox::Show(this, QStringLiteral("%1 を読めません。").arg(path));
        return;
    }
    // The editor gets the content and the bare file name without its folder. On a refusal the list
    // and the fields are not redrawn.
    if (!Report(m_pEditor->Import(text, QFileInfo(path).fileName().toStdString()))) return;
    RefreshList();
    WriteFields();
}

void CMaterialDlg::OnExport()
{
    const QString path = CFileNameDlg::AskSaveCsv(this, Q(m_pEditor->GetExportName()));
    if (path.isEmpty()) return;
    if (!WriteFileAtomically(NativePath(path), m_pEditor->Export()))
        CMsgBox::Show(this, QStringLiteral("%1 に書き込めません。").arg(path));
}

void CMaterialDlg::accept()
{
    if (Report(m_pEditor->Accept(ControlTexts()))) QDialog::accept();
}
