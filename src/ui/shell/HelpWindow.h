#pragma once
// The help window: the help pages shipped in the folder "help" of the
// program directory, shown in a browser of their own.

#include <QDialog>
#include <QString>

class QTextBrowser;

class CHelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* pParent = nullptr);

    // The first page, or a message when the pages were not installed.
    void ShowHelp();
    // The first help page of the program directory.
    static QString IndexPath();

private:
    QTextBrowser* m_pBrowser;
};
