#pragma once
// The jump dialog: the marks of all pages in page order, each with its
// verdict, the current one selected, in a list that draws only the marks it
// shows. OK makes the selected page current; "↑" and "↓" move the selected
// page within the project at once, and it becomes current.

#include <QDialog>

class CPageMarksModel;
class CZilvanDoc;
class QPushButton;
class QTableView;

class CJumpDlg : public QDialog {
    Q_OBJECT
public:
    CJumpDlg(CZilvanDoc& doc, QWidget* pParent = nullptr);

    // Whether pages were reordered, whichever way the dialog ended.
    bool IsMoved() const { return m_bMoved; }

    QTableView* GetList() const { return m_pList; }
    QPushButton* GetUpButton() const { return m_pUp; }
    QPushButton* GetDownButton() const { return m_pDown; }
    // The row of the selected mark, or -1 when none is selected.
    int SelectedRow() const;

public slots:
    void accept() override;

private:
    void Move(int nDelta);

    CZilvanDoc& m_doc;
    CPageMarksModel* m_pModel;
    QTableView* m_pList;
    QPushButton* m_pUp;
    QPushButton* m_pDown;
    bool m_bMoved = false;
};
