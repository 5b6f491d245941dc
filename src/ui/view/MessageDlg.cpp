#include "view/MessageDlg.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "document/ZilvanDoc.h"
#include "platform/Cp932.h"
#include "view/DialogUnits.h"
#include "view/ZilvanView.h"

namespace {
// The longest line the jump reads, in bytes of its cp932 form.
constexpr std::size_t kJumpLineBytes = 256;
}  // namespace

CMessageDlg::CMessageDlg(CZilvanDoc& doc, CZilvanView& view, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_doc(doc),
      m_view(view),
      m_pEdit(new QPlainTextEdit(this)),
      m_pJump(new QPushButton(QStringLiteral("ｼﾞｬﾝﾌﾟ"), this)),
      m_pCancel(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this))
{
    setWindowTitle(QStringLiteral("メッセージ"));
    setModal(false);
    const QFont& font = this->font();
    setFixedSize(DialogUnitRect(font, 0, 0, 181, 107).size());
    m_pEdit->setGeometry(DialogUnitRect(font, 1, 0, 179, 85));
    m_pEdit->setReadOnly(true);
    m_pEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Long lines wrap at the edge: the window scrolls up and down only.
    m_pEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pJump->setGeometry(DialogUnitRect(font, 35, 90, 50, 14));
    m_pCancel->setGeometry(DialogUnitRect(font, 95, 90, 50, 14));
    for (QPushButton* pButton : {m_pJump, m_pCancel}) pButton->setAutoDefault(false);
    connect(m_pJump, &QPushButton::clicked, this, &CMessageDlg::OnJump);
    m_pEdit->viewport()->installEventFilter(this);
    connect(m_pCancel, &QPushButton::clicked, this, &CMessageDlg::reject);
}

void CMessageDlg::RefreshText()
{
    m_strMessages.clear();
    for (const std::string& line : m_doc.m_arrMessageText) m_strMessages += QString::fromStdString(line) + QStringLiteral("\r\n");
    QString shown = m_strMessages;
    m_pEdit->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

std::string CMessageDlg::JumpKey(std::string_view line)
{
    const std::size_t nStart = line.find_first_not_of("[]");
    if (nStart == std::string_view::npos) return {};
    const std::size_t nEnd = line.find_first_of("[]", nStart);
    return std::string(line.substr(nStart, nEnd == std::string_view::npos ? std::string_view::npos : nEnd - nStart));
}

void CMessageDlg::OnJump()
{
    // The line where the selection starts (the caret when nothing is selected).
    JumpTo(m_pEdit->document()->findBlock(m_pEdit->textCursor().selectionStart()).text());
}

bool CMessageDlg::eventFilter(QObject* pObject, QEvent* pEvent)
{
    if (pObject == m_pEdit->viewport() && pEvent->type() == QEvent::MouseButtonDblClick) {
        // The header line at or above the line clicked: message lines are indented.
        QTextBlock block = m_pEdit->cursorForPosition(static_cast<QMouseEvent*>(pEvent)->position().toPoint()).block();
        while (block.isValid() && block.text().startsWith(QLatin1Char(' '))) block = block.previous();
        if (block.isValid()) JumpTo(block.text());
        return true;
    }
    return QDialog::eventFilter(pObject, pEvent);
}

void CMessageDlg::JumpTo(const QString& text)
{
    const std::string line = cp932::CutToBytes(text.toStdString(), kJumpLineBytes);
    const std::string key = JumpKey(line);
    if (key.empty()) return;
    int nIndex = 0;
    for (const CZilvan& page : m_doc.m_pCnt->m_listPage) {
        if (page.m_strMark == key) {
            CZilvanView* pView = &m_view;
            QMetaObject::invokeMethod(pView, [pView, nIndex] { pView->OnJumpPage(nIndex); }, Qt::QueuedConnection);
            return;
        }
        ++nIndex;
    }
}

void CMessageDlg::reject()
{
    CZilvanView* pView = &m_view;
    QMetaObject::invokeMethod(pView, [pView] { pView->OnCloseMessage(); }, Qt::QueuedConnection);
}

void CMessageDlg::closeEvent(QCloseEvent* pEvent)
{
    pEvent->ignore();
    reject();
}
