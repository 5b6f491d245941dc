#pragma once
// The message window: the message lines of the last calculation, modeless
// above the main window. Jump shows the page of the header line where the
// selection starts (the caret's line when nothing is selected); a double
// click on any line shows the page that line belongs to; Cancel,
// Escape and the close box ask the view to close it. Both
// reach the view through queued calls, never while the window is busy.

#include <QDialog>
#include <QString>
#include <string>
#include <string_view>

class CZilvanDoc;
class CZilvanView;
class QPlainTextEdit;
class QPushButton;

class CMessageDlg : public QDialog {
    Q_OBJECT
public:
    CMessageDlg(CZilvanDoc& doc, CZilvanView& view, QWidget* pParent);

    // The document's message lines, each ending in CR LF, into the window.
    void RefreshText();
    const QString& GetMessages() const { return m_strMessages; }

    // The page key of a line: the first run of characters without "[" or
    // "]", leading brackets skipped ("W12" of "[W12]"); empty when none.
    static std::string JumpKey(std::string_view line);

    QPlainTextEdit* GetEdit() const { return m_pEdit; }
    QPushButton* GetJumpButton() const { return m_pJump; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

public slots:
    // Cancel, Escape: the view closes the window.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void OnJump();
    // Shows the page of the header line text.
    void JumpTo(const QString& text);

    CZilvanDoc& m_doc;
    CZilvanView& m_view;
    QString m_strMessages;
    QPlainTextEdit* m_pEdit;
    QPushButton* m_pJump;
    QPushButton* m_pCancel;
};
