#pragma once
// The message window: the message lines of the last calculation, modeless
// above the main window, in a list that draws only the lines it shows.
// Jump shows the page of the header line where the selection starts (the
// current line when nothing is selected); a double click on any line shows
// the page that line belongs to; Cancel, Escape and the close box ask for
// the window to be closed. The window tells whoever opened it through its
// signals, which are meant to be queued, so nothing is done while the
// window is busy. Ctrl+C copies the current line.

#include <QDialog>
#include <string>
#include <string_view>

class CMessageLines;
class CMessageLinesModel;
class CZilvanDoc;
class QPushButton;
class QTableView;

class CMessageDlg : public QDialog {
    Q_OBJECT
public:
    // doc: where the pages of a jump are found.
    CMessageDlg(const CZilvanDoc& doc, QWidget* pParent);

    // The document's message lines, as they are now, into the window.
    void RefreshText();
    // The lines shown.
    const CMessageLines& GetLines() const;

    // The page key of a line: the first run of characters without "[" or
    // "]", leading brackets skipped ("W12" of "[W12]"); empty when none.
    static std::string JumpKey(std::string_view line);

    QTableView* GetList() const { return m_pList; }
    QPushButton* GetJumpButton() const { return m_pJump; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

signals:
    // Show the page at this index.
    void JumpRequested(int nIndex);
    // Close the window.
    void CloseRequested();

public slots:
    // Cancel, Escape: CloseRequested.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void OnJump();
    void OnDoubleClick(int nRow);
    // Shows the page of the header line nRow.
    void JumpTo(int nRow);

    const CZilvanDoc& m_doc;
    CMessageLinesModel* m_pModel;
    QTableView* m_pList;
    QPushButton* m_pJump;
    QPushButton* m_pCancel;
};
