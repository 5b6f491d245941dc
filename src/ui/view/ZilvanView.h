#pragma once
// The sheet view: the current page's sheet drawn from the document's cells,
// the calculation policy beside it, scrolling over the whole drawing. It
// edits the input cells in place, carries out the page and calculate
// commands and owns the message window.
//
// A click or TAB selects a cell and places its editor over it: the edit box
// for a real, an integer or a text, the list for a concrete, bar material or
// bar shape, the wall reinforcement dialog for that cell. The edit box stores
// its value when the edit ends (a click elsewhere, TAB, Enter, ↑ or ↓, any
// command); a value it refuses is shown with its message, the cell keeps its
// value and whatever ended the edit goes on. A loss of the focus to another
// window or a popup stores a valid value and keeps the edit open. The list
// shows each name chosen in the page at once; its end keeps one change from
// the name it opened with to the last one chosen, and Escape puts the name
// it opened with back.

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>
#include <optional>
#include <string>

#include "core/platform/Canvas.h"

class CZilvanDoc;
class CMessageDlg;
class CSheetCell;
class CCellEdit;
class CCellList;

class CZilvanView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CZilvanView(CZilvanDoc& doc, QWidget* pParent = nullptr);
    ~CZilvanView() override;

    // After new and open: the page indicator and a fresh drawing.
    void OnInitialUpdate();
    // After any change of the document: the edit ended, the scroll extent
    // and a fresh drawing; the next TAB starts again at the first cell.
    void OnUpdate();

    // Ends the edit in progress (see above): stores the edit box's value,
    // or shows in a box why it refused it, or keeps the list's choice; then
    // closes the editor. Every command calls it first.
    void EndEdit();
    // TAB, Shift+TAB: the next (previous) input cell, none after the last
    // (before the first), then the first (last) again.
    void OnNextCell();
    void OnPrevCell();
    // ↑ and ↓ in the edit box: the input cell above (-1) or below (+1); none
    // there: the edit goes on.
    void OnCellStep(int nDirection);
    void OnEditUndo();
    void OnEditRedo();
    void OnPageCopy();

    // The page commands.
    void OnPageFirst();
    void OnPagePrev();
    void OnPageNext();
    void OnPageLast();
    void OnPageJump();
    void OnPageInsert();
    void OnPageDelete();
    void OnCalcPage();
    void OnCalcAll();
    // Shows the message window, or closes it when it is shown.
    void OnViewMessage();

    // What the message window asks for, through its queued signals.
    void OnCloseMessage();
    void OnJumpPage(int nIndex);

    // The TAB position of the selected cell (-1: none).
    int GetEditId() const { return m_nEditId; }
    // Whether the open editor holds a value other than the one it opened with.
    bool IsEditChanged() const;
    // The change the open editor makes when the edit ends, by name
    // ("壁厚の変更"); empty when it holds what it opened with.
    std::string PendingChangeName() const;
    // The editor shown over the selected cell, or nullptr.
    QWidget* GetOpenEditor() const { return m_pOpenEditor; }
    CCellEdit* GetCellEdit() const { return m_pEdit; }
    CCellList* GetCellList() const { return m_pList; }

    bool HasMessageWindow() const { return m_pMessageDlg != nullptr; }
    CMessageDlg* GetMessageWindow() const { return m_pMessageDlg; }
    CZilvanDoc& GetDocument() const { return m_doc; }

    // The font of the sheet's character grid.
    const QFont& SheetFont() const { return m_sheetFont; }
    // The size of the whole drawing, as last computed.
    QSize ScrollExtent() const { return m_extent; }

signals:
    // A command changed what the commands' enabling rules look at.
    void CommandStateChanged();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    // A second click in quick succession, which Qt reports as a double click
    // only, selects a cell as any click does.
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override { mousePressEvent(pEvent); }

private:
    // The sheet's grid: average character width and line height.
    CTextMetrics SheetMetrics() const;
    QRect CellClientRect(const CSheetCell& cell) const;
    void ScrollToCell(const CSheetCell& cell);
    // The editor of the cell of the id, after the edit in progress ended;
    // none for an id that has no cell (the TAB position is then -1).
    void OpenCell(int nId);
    void BeginEdit();
    void OpenWallBarDialog();
    void PlaceEditor();
    void CloseEditor();
    // The edit box's text into its cell; the refusal's message, or empty.
    std::string StoreEdit();
    void OnEditFocusLost(Qt::FocusReason reason);
    void OnListActivated(int nIndex);
    // The end of a list edit: one change to the last name chosen (bKeep), or
    // the name it opened with back.
    void EndListChoice(bool bKeep);
    void CancelEdit();
    // Whether the selected cell is still one of the sheet's.
    bool IsEditCellAlive() const;
    // After undo or redo: the page shown and the message window's text.
    void AfterStep();

    void UpdateScrollSizes();
    void UpdateScrollBars();
    // After a calculation: the messages shown, or the window closed.
    void ShowCalcMessages(bool bAny);
    void CreateMessageWindow();
    void DestroyMessageWindow();

    CZilvanDoc& m_doc;
    QFont m_sheetFont;
    CSheetCell* m_pEditCell = nullptr;
    int m_nEditId = -1;
    unsigned m_nEditGeneration = 0;  // of the sheet m_pEditCell belongs to
    CCellEdit* m_pEdit;
    CCellList* m_pList;
    QWidget* m_pOpenEditor = nullptr;
    std::string m_strListOpened;  // the name the list's cell had when it opened
    bool m_bEnding = false;       // EndEdit is at work
    QSize m_extent{100, 100};
    CMessageDlg* m_pMessageDlg = nullptr;     // the message window while it exists
    std::optional<QPoint> m_ptMessageWindow;  // where it was when last closed
};
