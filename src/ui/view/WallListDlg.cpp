/*
 * Shows the model's rows and keeps the document's current page selected among them. A row is not a
 * page index, because the filter and the sorting rearrange rows: RowOfPage leads from page to row,
 * and PageIndex leads back before JumpRequested is sent. A new filter and Refresh both let the
 * model redo its rows and then select the current page again. Nothing here watches the document,
 * so the owner has to call Refresh after a change. The window's geometry is read from the profile
 * once, in the constructor, and written when the window is hidden.
 */
#include "ui/view/WallListDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/document/ZilvanDoc.h"
#include "core/platform/ProfileStore.h"
#include "ui/common/LongList.h"
#include "ui/view/WallListModel.h"

namespace {

constexpr const char* kSection = "WallList";
constexpr const char* kGeometryKey = "Geometry";

// The filter's choices, in the order of the box.
const std::pair<const char*, EWallFilter> kFilters[] = {
    {"すべて", EWallFilter::all},          {"NG", EWallFilter::ng},
    {"エラー", EWallFilter::error},        {"適用範囲外", EWallFilter::outOfScope},
    {"未計算", EWallFilter::uncalculated},
};

}  // namespace

CWallListDlg::CWallListDlg(const CZilvanDoc& doc, CProfileStore& profile, QWidget* pParent)
    : QDialog(pParent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint),
      m_doc(doc),
      m_profile(profile),
      m_pModel(new CWallListModel(doc.m_pCnt->m_listPage, this)),
      m_pList(new QTableView(this)),
      m_pFilter(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("壁一覧"));
    setModal(false);
    m_pFilter->setObjectName(QStringLiteral("Filter"));
    for (const auto& [pszText, eFilter] : kFilters) m_pFilter->addItem(QString::fromUtf8(pszText));
    auto* pFilterLabel = new QLabel(QStringLiteral("表示(&F):"), this);
    pFilterLabel->setBuddy(m_pFilter);

    // Rows of one fixed height: a million pages are laid out without a look at one.
    MakeLongList(*m_pList);
    QHeaderView* pHeader = m_pList->horizontalHeader();
    pHeader->show();
    pHeader->setStretchLastSection(false);
    pHeader->setSortIndicatorShown(true);
    // Must come before setSortingEnabled, which sorts at once by the column the header indicates.
    // The section -1 means no column; otherwise the list would open sorted by column 0.
    pHeader->setSortIndicator(-1, Qt::AscendingOrder);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->setModel(m_pModel);
    m_pList->setSortingEnabled(true);
    const QFontMetrics metrics(m_pList->font());
    int nWidth = 0;
    for (int c = 0; c < kWallColumnCount; ++c) {
        const QString header = m_pModel->headerData(c, Qt::Horizontal).toString();
        // A sample text stands in for the cells, so no row is read to find a width. A header of 60
        // pixels over a sample of 70 gives 86.
        const QString widest =
            c == static_cast<int>(EWallColumn::verdict) ? QStringLiteral("適用範囲外") : QStringLiteral("00000.00");
        m_pList->setColumnWidth(c, std::max(metrics.horizontalAdvance(header), metrics.horizontalAdvance(widest)) + 16);
        // Read back from the view, since the header may enforce a width other than the one asked
        // for.
        nWidth += m_pList->columnWidth(c);
    }
    // Enter and a double click.
    connect(m_pList, &QTableView::activated, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit JumpRequested(static_cast<int>(m_pModel->GetList().PageIndex(static_cast<std::size_t>(index.row()))));
    });
    // Connected after the box was filled, so adding the entries does not run the filter. The box's
    // index is an index into kFilters.
    connect(m_pFilter, &QComboBox::currentIndexChanged, this, [this](int nIndex) {
        if (nIndex < 0 || nIndex >= static_cast<int>(std::size(kFilters))) return;
        m_pModel->SetFilter(kFilters[nIndex].second);
        SelectCurrentPage();
    });

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(pFilterLabel);
    pTop->addWidget(m_pFilter);
    pTop->addStretch();
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addWidget(m_pList, 1);

    // Every column in view at first, and a screenful of rows.
    resize(nWidth + m_pList->verticalScrollBar()->sizeHint().width() + 2 * m_pList->frameWidth() + 24, 420);
    // The profile holds text, so the geometry is kept as base64. It is restored after the resize
    // above and overrides it; with nothing stored, that first size stands.
    const QByteArray geometry =
        QByteArray::fromBase64(QByteArray::fromStdString(m_profile.GetProfileString(kSection, kGeometryKey, "")));
    if (!geometry.isEmpty()) restoreGeometry(geometry);
    // The table has the focus and sees the keys first, so Ctrl+C has to be caught on its way
    // there.
    m_pList->installEventFilter(this);
    SelectCurrentPage();
    m_pList->setFocus();
}

void CWallListDlg::Refresh()
{
    // The position is read before the model redoes its rows, which can send the view back to the
    // top. It is put back before the selection, which then scrolls only if the current page's row
    // is out of sight.
    const int nScroll = m_pList->verticalScrollBar()->value();
    m_pModel->Refresh();
    m_pList->verticalScrollBar()->setValue(nScroll);
    SelectCurrentPage();
}

void CWallListDlg::SelectCurrentPage()
{
    // Tested before the index is cast to an unsigned type, so that the index belongs to a page.
    if (!m_doc.GetCurrentPage()) return;
    const std::optional<std::size_t> row =
        m_pModel->GetList().RowOfPage(static_cast<std::size_t>(m_doc.GetCurrentIndex()));
    // The filter hides the current page: the selection and the scroll position stay as they are.
    if (!row) return;
    const QModelIndex index = m_pModel->index(static_cast<int>(*row), 0);
    m_pList->setCurrentIndex(index);
    m_pList->scrollTo(index);
}

void CWallListDlg::CopyRows() const
{
    std::vector<std::size_t> rows;
    // selectedRows gives only rows selected across all their columns, and not in display order.
    // Rows picked as 7, 2, 5 are sorted and copied as 2, 5, 7.
    for (const QModelIndex& index : m_pList->selectionModel()->selectedRows())
        rows.push_back(static_cast<std::size_t>(index.row()));
    // With no row selected the clipboard keeps its content.
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(QString::fromStdString(m_pModel->GetList().CopyText(rows)));
}

bool CWallListDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pList && (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(pEvent)->matches(QKeySequence::Copy)) {
        // Accepting the ShortcutOverride makes the key arrive as a key press even if the window
        // has a shortcut for it. Only that press copies, so one Ctrl+C copies once, and returning
        // true keeps the table from then copying its current cell over the rows.
        if (pEvent->type() == QEvent::KeyPress) CopyRows();
        pEvent->accept();
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void CWallListDlg::hideEvent(QHideEvent* pEvent)
{
    // Closing the window hides it too, so the geometry is saved here for both.
    m_profile.WriteProfileString(kSection, kGeometryKey, saveGeometry().toBase64().toStdString());
    QDialog::hideEvent(pEvent);
}
