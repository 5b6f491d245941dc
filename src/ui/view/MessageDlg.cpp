#include "ui/view/MessageDlg.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

#include "core/document/ZilvanDoc.h"
#include "core/platform/Cp932.h"
#include "ui/common/DialogUnits.h"
#include "ui/common/LongList.h"
#include "ui/view/MessageLinesModel.h"

namespace {
// The longest line the jump reads, in bytes of its cp932 form.
constexpr std::size_t kJumpLineBytes = 256;
}  // namespace

CMessageDlg::CMessageDlg(const CZilvanDoc& doc, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_doc(doc),
      m_pModel(new CMessageLinesModel(this)),
      m_pList(new QTableView(this)),
      m_pJump(new QPushButton(QStringLiteral("ｼﾞｬﾝﾌﾟ"), this)),
      m_pCancel(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this))
{
    setWindowTitle(QStringLiteral("メッセージ"));
    setModal(false);
    const QFont& font = this->font();
    setFixedSize(DialogUnitRect(font, 0, 0, 181, 107).size());
    m_pList->setGeometry(DialogUnitRect(font, 1, 0, 179, 85));
    // A million lines are laid out without a look at one, and only those
    // shown are read. A line longer than the window scrolls sideways.
    MakeLongList(*m_pList);
    m_pList->horizontalHeader()->setStretchLastSection(false);
    m_pList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_pList->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pList->setModel(m_pModel);
    m_pJump->setGeometry(DialogUnitRect(font, 35, 90, 50, 14));
    m_pCancel->setGeometry(DialogUnitRect(font, 95, 90, 50, 14));
    for (QPushButton* pButton : {m_pJump, m_pCancel}) pButton->setAutoDefault(false);
    connect(m_pJump, &QPushButton::clicked, this, &CMessageDlg::OnJump);
    connect(m_pCancel, &QPushButton::clicked, this, &CMessageDlg::reject);
    connect(m_pList, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OnDoubleClick(index.row()); });
}

void CMessageDlg::RefreshText()
{
    m_pModel->SetLines(m_doc.m_arrMessageText);
    // As wide as the longest line (in half-width characters), or the window.
    const QFontMetrics metrics(m_pList->font());
    const std::size_t nWidest = std::min<std::size_t>(GetLines().WidestLineBytes(), 100000);
    const int nWidth = (static_cast<int>(nWidest) + 2) * metrics.horizontalAdvance(QLatin1Char('0'));
    m_pList->setColumnWidth(0, std::max(nWidth, m_pList->viewport()->width()));
    if (m_pModel->rowCount() > 0) m_pList->setCurrentIndex(m_pModel->index(0));
    m_pList->clearSelection();
}

const CMessageLines& CMessageDlg::GetLines() const { return m_pModel->GetLines(); }

std::string CMessageDlg::JumpKey(std::string_view line)
{
    const std::size_t nStart = line.find_first_not_of("[]");
    if (nStart == std::string_view::npos) return {};
    const std::size_t nEnd = line.find_first_of("[]", nStart);
    return std::string(line.substr(nStart, nEnd == std::string_view::npos ? std::string_view::npos : nEnd - nStart));
}

void CMessageDlg::OnJump()
{
    // The line where the selection starts (the current line when nothing is selected).
    const QModelIndexList selected = m_pList->selectionModel()->selectedIndexes();
    int nRow = m_pList->currentIndex().row();
    if (!selected.isEmpty()) nRow = std::min_element(selected.begin(), selected.end())->row();
    JumpTo(nRow);
}

void CMessageDlg::OnDoubleClick(int nRow)
{
    // The header line at or above the line clicked: message lines are indented.
    const CMessageLines& lines = GetLines();
    while (nRow > 0 && lines[static_cast<std::size_t>(nRow)].starts_with(' ')) --nRow;
    JumpTo(nRow);
}

void CMessageDlg::JumpTo(int nRow)
{
    const CMessageLines& lines = GetLines();
    if (nRow < 0 || static_cast<std::size_t>(nRow) >= lines.size()) return;
    const std::string key = JumpKey(cp932::CutToBytes(lines[static_cast<std::size_t>(nRow)], kJumpLineBytes));
    if (key.empty()) return;
    const int nIndex = m_doc.FindPage(key);
    if (nIndex >= 0) emit JumpRequested(nIndex);
}

void CMessageDlg::reject() { emit CloseRequested(); }

void CMessageDlg::closeEvent(QCloseEvent* pEvent)
{
    pEvent->ignore();
    reject();
}
