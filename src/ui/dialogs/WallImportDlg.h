#pragma once
// "CSVから入力を取込": the preview of a CSV import of wall inputs before it
// is made: how many pages it updates, adds and leaves unchanged, the rows
// it refuses with their lines and reasons, the warnings, and the columns it
// passes over. OK makes the import one change of the history; with rows
// refused, only after the question whether to import the others.

#include <QDialog>

#include "core/document/WallImport.h"

class CZilvanDoc;
class QLabel;
class QTableView;

class CWallImportDlg : public QDialog {
    Q_OBJECT
public:
    // Shows what import would do; the dialog keeps a reference to it.
    CWallImportDlg(const CWallImport& import, const QString& fileName, QWidget* pParent = nullptr);

    // The command: the file dialog, the file read with progress (a file
    // that cannot be read gets its message and changes nothing), the
    // preview, and on OK the import.
    static void Run(CZilvanDoc& doc, QWidget* pParent);

public slots:
    void accept() override;

private:
    const CWallImport& m_import;
};
