#pragma once
// The file dialogs for opening and saving documents, filtered by the
// document type, and spreadsheet files (CSV) for the material editors.
// Tests install a hook that answers in place of the user.

#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

// The file system's name of a path the dialogs give.
std::filesystem::path NativePath(const QString& path);

class CFileNameDlg {
public:
    // Receives whether a name to save under is asked and the suggested
    // name; returns the chosen path, empty for Cancel.
    using Hook = std::function<QString(bool bSave, const QString& suggested)>;

    // The document to open; empty when cancelled.
    static QString AskOpen(QWidget* pParent);
    // The path to save under, with ".zlv" added when the name has no
    // extension; empty when cancelled.
    static QString AskSave(QWidget* pParent, const QString& suggested);
    // The same for a CSV file (".csv" added to a name without an extension).
    static QString AskOpenCsv(QWidget* pParent);
    static QString AskSaveCsv(QWidget* pParent, const QString& suggested);
    // The same for any kind of file: the dialog's title, its filter
    // ("PDF ﾌｧｲﾙ (*.pdf)") and the extension added (".pdf").
    static QString AskSave(QWidget* pParent, const QString& title, const QString& suggested, const QString& filter,
                           const QString& ext);

    static void SetHook(Hook hook);

private:
    static Hook& CurrentHook();
    static QString AskOpen(QWidget* pParent, const QString& title, const QString& filter);
};
