#pragma once
// The wall list window ("壁一覧"): every page with its verdict in a table
// that draws only the rows it shows, non-modal beside the main window. A
// click on a column's header sorts by it; the filter keeps the pages of one
// verdict; a double click or Enter asks for that page to be shown; Ctrl+C
// copies the selected rows with a header line as tab-separated text. Its
// place and size are kept in the settings (section "WallList"). It tells
// whoever opened it through its signals and never changes the project.

#include <QDialog>

class CProfileStore;
class CWallListModel;
class CZilvanDoc;
class QComboBox;
class QTableView;

class CWallListDlg : public QDialog {
    Q_OBJECT
public:
    CWallListDlg(const CZilvanDoc& doc, CProfileStore& profile, QWidget* pParent);

    // The pages changed (or the current page): the rows anew, the current
    // page's row selected when the filter shows it.
    void Refresh();

    QTableView* GetList() const { return m_pList; }
    QComboBox* GetFilter() const { return m_pFilter; }
    CWallListModel* GetModel() const { return m_pModel; }

signals:
    // Show the page at this index.
    void JumpRequested(int nIndex);

protected:
    // Ctrl+C on the list copies its selected rows, not only the current cell.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void CopyRows() const;
    void SelectCurrentPage();

    const CZilvanDoc& m_doc;
    CProfileStore& m_profile;
    CWallListModel* m_pModel;
    QTableView* m_pList;
    QComboBox* m_pFilter;
};
