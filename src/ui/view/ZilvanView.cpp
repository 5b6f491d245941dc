#include "view/ZilvanView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "document/ZilvanDoc.h"
#include "sheet/SheetDrawing.h"
#include "view/JumpDlg.h"
#include "view/MessageDlg.h"
#include "QtCanvas.h"

namespace {
// The character grid of the sheet: a fixed-pitch Japanese face whose
// double-byte characters are two single-byte ones wide.
QFont MakeSheetFont()
{
    QFont font(QStringLiteral("ＭＳ ゴシック"));
    font.setPixelSize(16);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}
}  // namespace

CZilvanView::CZilvanView(CZilvanDoc& doc, QWidget* pParent)
    : QAbstractScrollArea(pParent), m_doc(doc), m_sheetFont(MakeSheetFont())
{
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    setWhatsThis(QStringLiteral("現在のページの入力シートです。青い文字の欄が入力欄、黒い文字の欄が見出しと計算結果で、"
                                "NG の判定は赤で示されます。右側は計算方針です。"));
}

CZilvanView::~CZilvanView() { delete m_pMessageDlg; }

void CZilvanView::OnInitialUpdate()
{
    OnUpdate();
    m_doc.ShowPageIndicator();
}

void CZilvanView::OnUpdate()
{
    UpdateScrollSizes();
    viewport()->update();
}

void CZilvanView::UpdateScrollSizes()
{
    CQtCanvas canvas(*viewport(), nullptr, m_sheetFont);
    const CSize size = CalcScrollSizes(canvas, m_doc.m_sheet.m_listCells, m_doc.m_arrPolicyText, m_doc.m_lfPrint);
    m_extent = QSize(size.cx, size.cy);
    UpdateScrollBars();
}

void CZilvanView::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    QScrollBar* pH = horizontalScrollBar();
    QScrollBar* pV = verticalScrollBar();
    pH->setRange(0, std::max(0, m_extent.width() - page.width()));
    pH->setPageStep(page.width());
    pH->setSingleStep(std::max(1, page.width() / 10));
    pV->setRange(0, std::max(0, m_extent.height() - page.height()));
    pV->setPageStep(page.height());
    pV->setSingleStep(std::max(1, page.height() / 10));
}

void CZilvanView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    CQtCanvas canvas(*viewport(), &painter, m_sheetFont);
    DrawSheetView(canvas, m_doc.m_sheet.m_listCells, m_doc.m_arrPolicyText, m_doc.m_lfPrint);
}

void CZilvanView::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    UpdateScrollBars();
}

void CZilvanView::scrollContentsBy(int, int) { viewport()->update(); }

// ---- page commands ----

void CZilvanView::OnPageFirst() { m_doc.OnPageFirst(); }
void CZilvanView::OnPagePrev() { m_doc.OnPagePrev(); }
void CZilvanView::OnPageNext() { m_doc.OnPageNext(); }
void CZilvanView::OnPageLast() { m_doc.OnPageLast(); }
void CZilvanView::OnPageInsert() { m_doc.OnPageInsert(); }
void CZilvanView::OnPageDelete() { m_doc.OnPageDelete(); }

void CZilvanView::OnPageJump()
{
    CJumpDlg dlg(m_doc, this);
    const bool bOk = dlg.exec() == QDialog::Accepted;
    if (dlg.IsMoved()) m_doc.SetModifiedFlag();
    if (bOk || dlg.IsMoved()) m_doc.ShowCurrentPage();
}

void CZilvanView::OnJumpPage(int nIndex)
{
    m_doc.OnJumpPage(nIndex);
    emit CommandStateChanged();
}

void CZilvanView::OnCalcPage()
{
    if (!m_doc.GetCurrentPage()) return;
    ShowCalcMessages(m_doc.OnCalcPage());
}

void CZilvanView::OnCalcAll() { ShowCalcMessages(m_doc.OnCalcAll()); }

void CZilvanView::ShowCalcMessages(bool bAny)
{
    if (bAny) {
        if (!m_pMessageDlg) CreateMessageWindow();
        m_pMessageDlg->RefreshText();
    } else {
        DestroyMessageWindow();
    }
    viewport()->update();
}

// ---- message window ----

void CZilvanView::OnViewMessage()
{
    if (m_pMessageDlg) {
        DestroyMessageWindow();
    } else {
        CreateMessageWindow();
        m_pMessageDlg->RefreshText();
    }
}

void CZilvanView::OnCloseMessage()
{
    DestroyMessageWindow();
    emit CommandStateChanged();
}

void CZilvanView::CreateMessageWindow()
{
    m_pMessageDlg = new CMessageDlg(m_doc, *this, window());
    if (m_ptMessageWindow) m_pMessageDlg->move(*m_ptMessageWindow);
    m_pMessageDlg->show();
}

void CZilvanView::DestroyMessageWindow()
{
    if (!m_pMessageDlg) return;
    m_ptMessageWindow = m_pMessageDlg->pos();
    delete m_pMessageDlg;
    m_pMessageDlg = nullptr;
}
