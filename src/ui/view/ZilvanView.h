#pragma once
// The sheet view: the current page's sheet drawn from the document's cells,
// the calculation policy beside it, scrolling over the whole drawing. It
// carries out the page and calculate commands and owns the message window.

#include <QAbstractScrollArea>
#include <QFont>
#include <QPoint>
#include <optional>

class CZilvanDoc;
class CMessageDlg;

class CZilvanView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CZilvanView(CZilvanDoc& doc, QWidget* pParent = nullptr);
    ~CZilvanView() override;

    // After new and open: the page indicator and a fresh drawing.
    void OnInitialUpdate();
    // After any change of the document: scroll extent and a fresh drawing.
    void OnUpdate();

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

    // What the message window asks for, through queued calls.
    void OnCloseMessage();
    void OnJumpPage(int nIndex);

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

private:
    void UpdateScrollSizes();
    void UpdateScrollBars();
    // After a calculation: the messages shown, or the window closed.
    void ShowCalcMessages(bool bAny);
    void CreateMessageWindow();
    void DestroyMessageWindow();

    CZilvanDoc& m_doc;
    QFont m_sheetFont;
    QSize m_extent{100, 100};
    CMessageDlg* m_pMessageDlg = nullptr;        // the message window while it exists
    std::optional<QPoint> m_ptMessageWindow;     // where it was when last closed
};
