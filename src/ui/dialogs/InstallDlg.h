#pragma once
// The install dialog "Programのインストール": the install folder with a
// browse button, and the tick list of the files of "Program.txt" in the
// current directory. OK installs them (the work is the core's installer);
// the program ends when the dialog closes. Tests install a hook that
// chooses the folder in place of the folder browser.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>

#include "core/install/Installer.h"

class QLineEdit;
class QListWidget;
class QPushButton;

class CInstallDlg : public QDialog, private CInstallHost {
    Q_OBJECT
public:
    // Receives the folder shown; returns the folder chosen, empty for Cancel.
    using FolderHook = std::function<QString(const QString& current)>;

    // Reads "Program.txt" of sourceDir; its message, when it is missing,
    // comes while the dialog opens.
    explicit CInstallDlg(const std::filesystem::path& sourceDir = std::filesystem::current_path(),
                         QWidget* pParent = nullptr);

    QLineEdit* GetFolderEdit() const { return m_pFolder; }
    QListWidget* GetFileList() const { return m_pFiles; }
    QPushButton* GetBrowseButton() const { return m_pBrowse; }

    static void SetFolderHook(FolderHook hook);

public slots:
    void accept() override;

private:
    void OnBrowse();

    void ShowMessage(const std::string& strText) override;
    bool AskOkCancel(const std::string& strText) override;
    bool RunProgram(const std::filesystem::path& program) override;
    bool OpenFile(const std::filesystem::path& file) override;

    static FolderHook& CurrentFolderHook();

    CInstaller m_installer;
    QLineEdit* m_pFolder;
    QPushButton* m_pBrowse;
    QListWidget* m_pFiles;
};
