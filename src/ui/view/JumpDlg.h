#pragma once
// The jump dialog: the marks of all pages in page order, the current one
// selected. OK makes the selected page current; "↑" and "↓" move the
// selected page within the project at once, and it becomes current.

#include <QDialog>

class CZilvanDoc;
class QListWidget;
class QPushButton;

class CJumpDlg : public QDialog {
    Q_OBJECT
public:
    CJumpDlg(CZilvanDoc& doc, QWidget* pParent = nullptr);

    // Whether pages were reordered, whichever way the dialog ended.
    bool IsMoved() const { return m_bMoved; }

    QListWidget* GetList() const { return m_pList; }
    QPushButton* GetUpButton() const { return m_pUp; }
    QPushButton* GetDownButton() const { return m_pDown; }

public slots:
    void accept() override;

private:
    void Move(int nDelta);

    CZilvanDoc& m_doc;
    QListWidget* m_pList;
    QPushButton* m_pUp;
    QPushButton* m_pDown;
    bool m_bMoved = false;
};
