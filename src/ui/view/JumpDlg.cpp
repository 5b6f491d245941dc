#include "view/JumpDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/ZilvanDoc.h"
#include "view/DialogExchange.h"
#include "view/DialogUnits.h"

CJumpDlg::CJumpDlg(CZilvanDoc& doc, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_doc(doc),
      m_pList(new QListWidget(this)),
      m_pUp(new QPushButton(QStringLiteral("↑"), this)),
      m_pDown(new QPushButton(QStringLiteral("↓"), this))
{
    setWindowTitle(QStringLiteral("ジャンプと移動"));
    QStringList marks;
    marks.reserve(doc.GetPageCount());
    for (const CZilvan& page : doc.m_pCnt->m_listPage) marks.append(QString::fromStdString(page.m_strMark));
    m_pList->setUniformItemSizes(true);
    m_pList->addItems(marks);
    m_pList->setCurrentRow(doc.GetCurrentIndex());

    QDialogButtonBox* pButtons = MakeOkCancel(*this, true);
    // A double click on a mark is OK.
    connect(m_pList, &QListWidget::itemDoubleClicked, this, &CJumpDlg::accept);
    for (QPushButton* pArrow : {m_pUp, m_pDown}) pArrow->setAutoDefault(false);
    connect(m_pUp, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(m_pDown, &QPushButton::clicked, this, [this] { Move(+1); });

    auto* pSide = new QVBoxLayout;
    pSide->addWidget(pButtons);
    pSide->addStretch();
    pSide->addWidget(m_pUp);
    pSide->addWidget(m_pDown);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addWidget(m_pList, 1);
    pLayout->addLayout(pSide);
    setFixedSize(DialogUnitRect(font(), 0, 0, 115, 102).size());
}

void CJumpDlg::Move(int nDelta)
{
    const int nRow = m_pList->currentRow();
    if (nRow < 0 || !m_pList->currentItem()->isSelected()) return;
    if (!m_doc.MovePage(nRow, nDelta)) return;
    QListWidgetItem* pItem = m_pList->takeItem(nRow);
    m_pList->insertItem(nRow + nDelta, pItem);
    m_pList->setCurrentRow(nRow + nDelta);
    m_bMoved = true;
}

void CJumpDlg::accept()
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    if (selected.isEmpty()) return;
    m_doc.SetCurrentPage(m_pList->row(selected.first()));
    QDialog::accept();
}
