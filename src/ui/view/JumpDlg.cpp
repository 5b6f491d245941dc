#include "ui/view/JumpDlg.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/document/ZilvanDoc.h"
#include "ui/common/DialogExchange.h"
#include "ui/common/DialogUnits.h"
#include "ui/common/LongList.h"
#include "ui/view/PageMarksModel.h"

CJumpDlg::CJumpDlg(CZilvanDoc& doc, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_doc(doc),
      m_pModel(new CPageMarksModel(doc, this)),
      m_pList(new QTableView(this)),
      m_pUp(new QPushButton(QStringLiteral("↑"), this)),
      m_pDown(new QPushButton(QStringLiteral("↓"), this))
{
    setWindowTitle(QStringLiteral("ジャンプと移動"));
    // A list whose rows all have one fixed height: a million pages are laid
    // out without a look at a single row. The verdict beside each mark.
    MakeLongList(*m_pList);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setModel(m_pModel);
    m_pList->horizontalHeader()->setStretchLastSection(false);
    m_pList->horizontalHeader()->setSectionResizeMode(CPageMarksModel::kMarkColumn, QHeaderView::Stretch);
    const int nVerdictWidth = QFontMetrics(m_pList->font()).horizontalAdvance(QStringLiteral("適用範囲外")) + 8;
    m_pList->setColumnWidth(CPageMarksModel::kVerdictColumn, nVerdictWidth);
    // The current page's own entry, by its index.
    const QModelIndex current = m_pModel->index(doc.GetCurrentIndex(), 0);
    m_pList->setCurrentIndex(current);
    m_pList->scrollTo(current, QAbstractItemView::PositionAtCenter);

    QDialogButtonBox* pButtons = MakeOkCancel(*this, true);
    // A double click on a mark is OK.
    connect(m_pList, &QTableView::doubleClicked, this, &CJumpDlg::accept);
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
    // Wider than the template by the verdicts' column.
    setFixedSize(DialogUnitRect(font(), 0, 0, 115, 102).size() + QSize(nVerdictWidth, 0));
}

int CJumpDlg::SelectedRow() const
{
    const QModelIndexList selected = m_pList->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void CJumpDlg::Move(int nDelta)
{
    const int nRow = SelectedRow();
    if (nRow < 0 || !m_doc.MovePage(nRow, nDelta)) return;
    // The two rows drawn again; the rows keep their size, so nothing is laid
    // out again (a change of the model's data would lay out every row).
    for (int n : {nRow, nRow + nDelta})
        for (int c : {CPageMarksModel::kMarkColumn, CPageMarksModel::kVerdictColumn})
            m_pList->update(m_pModel->index(n, c));
    m_pList->setCurrentIndex(m_pModel->index(nRow + nDelta, 0));
    m_bMoved = true;
}

void CJumpDlg::accept()
{
    const int nRow = SelectedRow();
    if (nRow < 0) return;
    m_doc.SetCurrentPage(nRow);
    QDialog::accept();
}
