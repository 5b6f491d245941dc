/*
 * Draws the document's sheet in a scrolling viewport and lays one of two reusable editors over the
 * cell being edited. A click, TAB or arrow step first ends the edit under way with EndEdit, then
 * sets m_pEditCell together with the sheet's generation and calls BeginEdit. m_pOpenEditor tells
 * which editor is up and is null between edits. The cell pointer leads into the document's sheet,
 * so IsEditCellAlive has to be asked before it is followed. Stored values go through the document,
 * followed by a repaint and CommandStateChanged. The message window is made and deleted on demand.
 */
#include "ui/view/ZilvanView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/document/ZilvanDoc.h"
#include "core/print/PrintFont.h"
#include "core/sheet/CellInput.h"
#include "core/sheet/SheetDrawing.h"
#include "paint/QtCanvas.h"
#include "ui/common/MsgBox.h"
#include "ui/view/CellEditors.h"
#include "ui/view/JumpDlg.h"
#include "ui/view/MessageDlg.h"
#include "ui/view/WallBarDlg.h"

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

// The list is wider than its cell, for its arrow.
constexpr int kListExtraWidth = 20;

template <class Editor>
Editor* MakeEditor(QWidget* pParent, const QFont& font)
{
    auto* pEditor = new Editor(pParent);
    pEditor->setFont(font);
    pEditor->hide();
    pEditor->setEnabled(false);
    return pEditor;
}
}  // namespace

// The editors are built with m_sheetFont, which works because the header declares the font before
// them: members are initialised in the order of their declaration.
CZilvanView::CZilvanView(CZilvanDoc& doc, QWidget* pParent)
    : QAbstractScrollArea(pParent),
      m_doc(doc),
      m_sheetFont(MakeSheetFont()),
      m_pEdit(MakeEditor<CCellEdit>(viewport(), m_sheetFont)),
      m_pList(MakeEditor<CCellList>(viewport(), m_sheetFont))
{
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    m_pEdit->setFrame(false);
    m_pList->setFocusPolicy(Qt::StrongFocus);
    connect(m_pEdit, &CCellEdit::Committed, this, &CZilvanView::OnNextCell);
    connect(m_pEdit, &CCellEdit::Cancelled, this, &CZilvanView::CancelEdit);
    connect(m_pEdit, &CCellEdit::FocusLost, this, &CZilvanView::OnEditFocusLost);
    connect(m_pEdit, &CCellEdit::StepRequested, this, &CZilvanView::OnCellStep);
    connect(m_pList, &CCellList::Committed, this, &CZilvanView::OnNextCell);
    connect(m_pList, &CCellList::Cancelled, this, &CZilvanView::CancelEdit);
    connect(m_pList, &QComboBox::activated, this, &CZilvanView::OnListActivated);
    setWhatsThis(QStringLiteral("現在のページの入力シートです。青い文字の欄が入力欄、黒い文字の欄が見出しと計算結果で、"
                                "NG の判定は赤で示されます。右側は計算方針です。"));
}

// The message window's parent is the top-level window, not this view, so it is deleted here; a
// null pointer does no harm.
CZilvanView::~CZilvanView() { delete m_pMessageDlg; }

void CZilvanView::OnInitialUpdate()
{
    OnUpdate();
    m_doc.ShowPageIndicator();
}

void CZilvanView::OnUpdate()
{
    // EndEdit comes first because it stores through m_pEditCell; only then is the pointer dropped.
    // With m_nEditId at -1 the next TAB opens id 0.
    EndEdit();
    m_pEditCell = nullptr;
    m_nEditId = -1;
    UpdateScrollSizes();
    viewport()->update();
}

void CZilvanView::UpdateScrollSizes()
{
    CQtCanvas canvas(*viewport(), nullptr, m_sheetFont);
    const CSize size = CalcScrollSizes(canvas, m_doc.m_sheet.m_listCells, m_doc.m_arrPolicyText,
                                       MakeFontForDevice(m_doc.m_lfPrint, canvas.GetLogPixelsY()));
    m_extent = QSize(size.cx, size.cy);
    UpdateScrollBars();
}

void CZilvanView::UpdateScrollBars()
{
    const QSize page = viewport()->size();
    QScrollBar* pH = horizontalScrollBar();
    QScrollBar* pV = verticalScrollBar();
    // A drawing 1400 wide in a viewport of 1000 scrolls from 0 to 400; one that fits gets the
    // range 0 to 0 instead of a negative end.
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
    DrawSheetView(canvas, m_doc.m_sheet.m_listCells, m_doc.m_arrPolicyText,
                  MakeFontForDevice(m_doc.m_lfPrint, canvas.GetLogPixelsY()));
}

void CZilvanView::resizeEvent(QResizeEvent* pEvent)
{
    QAbstractScrollArea::resizeEvent(pEvent);
    UpdateScrollBars();
}

void CZilvanView::scrollContentsBy(int, int)
{
    viewport()->update();
    if (m_pOpenEditor) PlaceEditor();  // the editor moves with its cell
}

// ---- cell editing ----

CTextMetrics CZilvanView::SheetMetrics() const
{
    CQtCanvas canvas(*viewport(), nullptr, m_sheetFont);
    canvas.SelectDefaultFont();
    return canvas.GetTextMetrics();
}

QRect CZilvanView::CellClientRect(const CSheetCell& cell) const
{
    const CTextMetrics tm = SheetMetrics();
    // The negated scroll values serve as the origin, which gives the rectangle in viewport
    // coordinates, ready for an editor's geometry.
    const CRect rc = CellRect(cell, -horizontalScrollBar()->value(), -verticalScrollBar()->value(), tm.nAveCharWidth,
                              tm.LineHeight());
    return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
}

void CZilvanView::ScrollToCell(const CSheetCell& cell)
{
    const QRect rc = CellClientRect(cell);
    const QSize page = viewport()->size();
    // In a viewport 100 wide, an end at 130 raises the bar by 30 and a start at -20 lowers it by
    // 20; a cell wholly in view moves nothing.
    auto bring = [](QScrollBar* pBar, int nStart, int nEnd, int nPage) {
        if (nEnd > nPage) pBar->setValue(pBar->value() + nEnd - nPage);
        if (nStart < 0) pBar->setValue(pBar->value() + nStart);
    };
    bring(horizontalScrollBar(), rc.left(), rc.left() + rc.width(), page.width());
    bring(verticalScrollBar(), rc.top(), rc.top() + rc.height(), page.height());
}

void CZilvanView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton) {
        // Ended before the new cell is looked up: the value in the box belongs to the cell
        // m_pEditCell still points to.
        EndEdit();
        const CTextMetrics tm = SheetMetrics();
        // From the viewport to the sheet: a click at y 40 with the bar at 200 is looked up at y
        // 240.
        const QPoint pt =
            pEvent->position().toPoint() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
        m_pEditCell =
            CellFromPoint(m_doc.m_sheet.m_listCells, CPoint{pt.x(), pt.y()}, tm.nAveCharWidth, tm.LineHeight());
        m_nEditGeneration = m_doc.m_sheet.m_nGeneration;
        BeginEdit();
    }
    QAbstractScrollArea::mousePressEvent(pEvent);
}

// From -1, no cell, this opens id 0. Past the last id OpenCell finds no cell and falls back to -1,
// so the next TAB starts again.
void CZilvanView::OnNextCell() { OpenCell(m_nEditId + 1); }

// With five cells, m_nNextCellId 5, going back from -1 opens id 4; from 0 it asks for -1, which
// has no cell.
void CZilvanView::OnPrevCell() { OpenCell(m_nEditId < 0 ? m_doc.m_sheet.m_nNextCellId - 1 : m_nEditId - 1); }

void CZilvanView::OnCellStep(int nDirection)
{
    if (!IsEditCellAlive()) return;
    if (const CSheetCell* pCell = CellInColumn(m_doc.m_sheet.m_listCells, *m_pEditCell, nDirection))
        OpenCell(pCell->m_nId);
}

void CZilvanView::OpenCell(int nId)
{
    EndEdit();
    m_nEditId = nId;
    m_pEditCell = CellFromId(m_doc.m_sheet.m_listCells, m_nEditId);
    if (!m_pEditCell) m_nEditId = -1;
    m_nEditGeneration = m_doc.m_sheet.m_nGeneration;
    BeginEdit();
}

bool CZilvanView::IsEditChanged() const
{
    if (!m_pOpenEditor || !IsEditCellAlive()) return false;
    // The list writes a chosen name into the cell at once, so the cell is compared with the name
    // kept at opening. The edit box's text has not reached the cell yet, so it is compared with
    // the text the cell itself gives.
    if (m_pOpenEditor == m_pList) return m_pEditCell->GetString() != m_strListOpened;
    return m_pEdit->text().toStdString() != CellEditText(*m_pEditCell);
}

std::string CZilvanView::PendingChangeName() const
{
    return IsEditChanged() ? CellChangeName(*m_pEditCell) : std::string();
}

// Compares the generation without following the pointer: once the sheet has a new generation,
// m_pEditCell may point to a cell that is gone.
bool CZilvanView::IsEditCellAlive() const { return m_pEditCell && m_nEditGeneration == m_doc.m_sheet.m_nGeneration; }

void CZilvanView::BeginEdit()
{
    if (!IsEditCellAlive() || !m_pEditCell->IsEditable()) return;
    const CSheetCell& cell = *m_pEditCell;
    m_nEditId = cell.m_nId;
    // Scrolled before m_pOpenEditor is set, so scrollContentsBy leaves the editors alone and
    // PlaceEditor below works with the final position.
    ScrollToCell(cell);
    // The dialog's values are stored on its own path and m_pOpenEditor stays null, so a later
    // EndEdit has nothing to do.
    if (cell.m_nEdit == CellEdit::WallBar) {
        OpenWallBarDialog();
        return;
    }
    if (cell.m_nEdit == CellEdit::Edit) {
        m_pEdit->setText(QString::fromStdString(CellEditText(cell)));
        m_pOpenEditor = m_pEdit;
    } else {
        m_strListOpened = cell.GetString();
        m_pList->SetNames(CellChoices(cell, *m_doc.m_pCnt), m_strListOpened);
        m_pOpenEditor = m_pList;
    }
    PlaceEditor();
    // Enabled first, as Qt gives no focus to a disabled widget.
    m_pOpenEditor->setEnabled(true);
    m_pOpenEditor->show();
    m_pOpenEditor->setFocus(Qt::OtherFocusReason);
    if (m_pOpenEditor == m_pEdit) {
        m_pEdit->selectAll();
    }
}

void CZilvanView::OpenWallBarDialog()
{
    const CZilvan* pPage = m_doc.GetCurrentPage();
    if (!pPage) return;
    CWallBarDlg dlg(*pPage, m_doc.m_pCnt->m_listBar, this);
    const bool bOk = dlg.exec() == QDialog::Accepted;
    setFocus(Qt::OtherFocusReason);  // TAB goes on from here
    if (!bOk) return;
    m_doc.StoreWallBar(dlg.GetValues());
    viewport()->update();
    emit CommandStateChanged();
}

void CZilvanView::PlaceEditor()
{
    QRect rc = CellClientRect(*m_pEditCell);
    if (m_pOpenEditor == m_pList) rc.setWidth(rc.width() + kListExtraWidth);
    m_pOpenEditor->setGeometry(rc);
}

void CZilvanView::EndEdit()
{
    // CloseEditor moves the focus, which can lead back here through OnEditFocusLost. m_bEnding
    // stops that second round from storing or closing twice.
    if (!m_pOpenEditor || m_bEnding) return;
    m_bEnding = true;
    std::string strRefusal;
    if (m_pOpenEditor == m_pEdit)
        strRefusal = StoreEdit();
    else
        EndListChoice(true);
    CloseEditor();
    m_bEnding = false;
    // Shown last, with the editor closed and the flag down, so the box can take the focus without
    // meeting a half-ended edit.
    if (!strRefusal.empty()) CMsgBox::Show(window(), QString::fromStdString(strRefusal));
}

void CZilvanView::CloseEditor()
{
    QWidget* pEditor = m_pOpenEditor;
    // Cleared before the focus moves, so that OnEditFocusLost returns at once. CancelEdit relies
    // on this: it does not set m_bEnding, and Escape must not store the text.
    m_pOpenEditor = nullptr;
    if (pEditor->hasFocus()) setFocus(Qt::OtherFocusReason);
    pEditor->hide();
    pEditor->setEnabled(false);
}

std::string CZilvanView::StoreEdit()
{
    // A cell that is gone counts as no refusal: the text is dropped without a message.
    if (!IsEditCellAlive()) return {};
    const ddx::CRead<CCellInput> read = ReadCellInput(*m_pEditCell, m_pEdit->text().toStdString());
    if (!read) return read.m_strMessage;
    m_doc.StoreCellValue(*m_pEditCell, *read.m_value);
    viewport()->update();
    emit CommandStateChanged();
    return {};
}

// When another window or a popup took the focus, StoreEdit's refusal is ignored here: a wrong text
// stays in the box and is reported when the edit ends.
void CZilvanView::OnEditFocusLost(Qt::FocusReason reason)
{
    if (m_pOpenEditor != m_pEdit || m_bEnding) return;
    // Away to another window or a popup: the edit goes on afterwards.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        StoreEdit();
    else
        EndEdit();
}

void CZilvanView::OnListActivated(int nIndex)
{
    if (m_pOpenEditor != m_pList || !IsEditCellAlive()) return;
    const std::string strName = m_pList->itemText(nIndex).toStdString();
    const ddx::CRead<CCellInput> read = ReadCellInput(*m_pEditCell, strName);
    if (!read) {
        CMsgBox::Show(window(), QString::fromStdString(read.m_strMessage));
        return;
    }
    m_doc.ChooseCellName(*m_pEditCell, strName);
    viewport()->update();
    emit CommandStateChanged();
}

void CZilvanView::EndListChoice(bool bKeep)
{
    // Opened at Fc210, changed to Fc240 and back to Fc210, the list ends without a change to keep
    // or undo.
    if (!IsEditCellAlive() || m_pEditCell->GetString() == m_strListOpened) return;
    m_doc.EndCellChoice(*m_pEditCell, m_strListOpened, bKeep);
    viewport()->update();
    emit CommandStateChanged();
}

void CZilvanView::CancelEdit()
{
    if (!m_pOpenEditor) return;
    // The edit box's text is simply dropped, but the list's cell already holds the last choice and
    // has to be put back.
    if (m_pOpenEditor == m_pList) EndListChoice(false);
    CloseEditor();
    viewport()->update();
}

// ---- page commands ----

void CZilvanView::OnPageFirst() { m_doc.OnPageFirst(); }
void CZilvanView::OnPagePrev() { m_doc.OnPagePrev(); }
void CZilvanView::OnPageNext() { m_doc.OnPageNext(); }
void CZilvanView::OnPageLast() { m_doc.OnPageLast(); }
void CZilvanView::OnPageInsert() { m_doc.OnPageInsert(); }
void CZilvanView::OnPageCopy() { m_doc.OnPageCopy(); }
void CZilvanView::OnPageDelete() { m_doc.OnPageDelete(); }

void CZilvanView::OnPageJump()
{
    CJumpDlg dlg(m_doc, this);
    const bool bOk = dlg.exec() == QDialog::Accepted;
    if (bOk || dlg.IsMoved()) m_doc.ShowCurrentPage();
}

void CZilvanView::OnJumpPage(int nIndex)
{
    // The open value is stored while its page is still the current one.
    EndEdit();
    m_doc.OnJumpPage(nIndex);
    emit CommandStateChanged();
}

void CZilvanView::OnEditUndo()
{
    if (m_doc.OnEditUndo()) AfterStep();
}

void CZilvanView::OnEditRedo()
{
    if (m_doc.OnEditRedo()) AfterStep();
}

void CZilvanView::AfterStep()
{
    if (m_pMessageDlg) m_pMessageDlg->RefreshText();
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
    // Overwrites the pointer and fills in no text: callers first make sure that no window exists
    // and call RefreshText afterwards.
    m_pMessageDlg = new CMessageDlg(m_doc, window());
    // Queued: the window is never destroyed in the middle of its own handler.
    connect(m_pMessageDlg, &CMessageDlg::JumpRequested, this, &CZilvanView::OnJumpPage, Qt::QueuedConnection);
    connect(m_pMessageDlg, &CMessageDlg::CloseRequested, this, &CZilvanView::OnCloseMessage, Qt::QueuedConnection);
    if (m_ptMessageWindow) m_pMessageDlg->move(*m_ptMessageWindow);
    m_pMessageDlg->show();
}

void CZilvanView::DestroyMessageWindow()
{
    if (!m_pMessageDlg) return;
    // Read before the delete. pos() and move() both count the window frame, so closing and
    // reopening does not shift the window.
    m_ptMessageWindow = m_pMessageDlg->pos();
    delete m_pMessageDlg;
    m_pMessageDlg = nullptr;
}
