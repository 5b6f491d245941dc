#pragma once
// The main window: menus, toolbar and status bar, the file commands, the
// recent-file list and the remembered placement. It shows the one document
// in the sheet view and is the document's host.

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/document/DocHost.h"
#include "core/document/ProgramFiles.h"
#include "ui/shell/RecentFileList.h"

class CProfileStore;
class CProjectLock;
class CRecoveryFolder;
class CZilvanDoc;
class CZilvanView;
class CFontSource;
class CHelpWindow;
class CCommandTable;
class CPrintCommands;
class CWallListDlg;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

class CMainFrame : public QMainWindow, public CDocHost {
    Q_OBJECT
public:
    // The document reads its files from progDir and keeps its settings in
    // profile, as does the frame; profile outlives the frame.
    CMainFrame(CProfileStore& profile, const CProgramFiles& files);
    ~CMainFrame() override;

    CZilvanDoc& GetDocument() { return *m_pDoc; }
    CZilvanView& GetView() { return *m_pView; }
    CPrintCommands& GetPrintCommands() { return *m_pPrint; }
    // The wall list window, once it has been opened.
    CWallListDlg* GetWallList() const { return m_pWallList; }

    // A new document (the question about unsaved changes comes before).
    bool NewDocument();
    // Opens the file; a failure has been shown to the user and leaves
    // whatever document the failure left. A file that another running
    // program of this user has open is opened only when the user says so
    // ("%1 は他のウィンドウで開かれています。開きますか？"); false otherwise.
    bool OpenDocumentFile(const QString& path);
    // Shows the window with the placement of the last run.
    void ShowWithPlacement();

    // Autosave into this run's recovery file in folder, every Interval
    // seconds of the settings section "Recovery" (300 when not set, 0 for
    // never), while the project is modified; and the lock of the open
    // project file beside it (see CProjectLock).
    void EnableRecovery(const std::filesystem::path& folder);
    // At start: for each recovery file left by a run that did not end
    // cleanly, newest first, asks whether to restore it. True when the user
    // took one: it is open, modified, under the name of the file it came from.
    bool OfferRecovery();
    // What the timer does: writes the recovery file when the project is
    // modified, has changed since it was last written or saved, and no
    // print job or preview holds it.
    void Autosave();

    // CDocHost
    void ShowPageIndicator(const std::string& strText) override;
    void UpdateAllViews() override;
    void ShowMessage(const std::string& strText) override;
    bool AskOkCancel(const std::string& strText) override;
    bool AskYesNo(const std::string& strText) override;

    // Enables and checks every command by its rule; the verdict pane
    // follows the same changes.
    void UpdateCommandUI();

    // Text of the page pane of the status bar.
    QString PageIndicatorText() const;
    // Text of the verdict pane: the current page's verdict and ratio.
    QString VerdictPaneText() const;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    // The menus as a table of the commands (see CCommandTable).
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void RebuildRecentMenu();
    void UpdateVerdictPane();
    // After all pages were calculated: how many ended with each verdict, in
    // the status line.
    void ShowVerdictCounts();

    void OnFileNew();
    void OnFileOpen();
    bool OnFileSave();
    bool OnFileSaveAs();
    bool SaveTo(const QString& path);
    // Asks whether to save a modified document; false when the user cancelled.
    bool SaveModified();
    // The document was replaced: caption, view and recent files follow.
    void OnDocumentChanged();
    // After an open: the message window shows what the project's own
    // materials came to, when it brought names the tables lack.
    void ShowCarriedNotice();
    // After a save, new or open: a project that is no longer modified needs
    // no recovery file.
    void DropRecoveryWhenSaved();
    // A file chosen from the recent list or dropped on the window: what is
    // being typed is stored, the project is saved if the user wants, then
    // the file opens.
    void OpenChosenFile(const QString& path);
    // Runs a command; an allocation that fails in it is told to the user,
    // and the project stays open.
    void RunGuarded(const std::function<void()>& run);
    void UpdateCaption();
    // The status-line prompt of undo or redo: "verb: name", or the general
    // one when there is no change to name.
    static void SetStepPrompt(QAction* pAction, const QString& verb, const std::string& strName,
                              const QString& general);
    // The input unit switches; after a switch of a project with pages the
    // status line says that no value was converted.
    void OnInputUnits(int nSI);

    // Ends the cell edit in progress, storing what is being typed.
    void EndEdit();
    void OnHelp();
    void OnAbout();
    // Shows the wall list window, or closes it when it is shown.
    void OnViewWallList();
    // After anything that may change the pages: the wall list, when shown, follows.
    void RefreshWallList();
    void SavePlacement();

    CProfileStore& m_profile;
    std::unique_ptr<CZilvanDoc> m_pDoc;
    std::unique_ptr<CFontSource> m_pFonts;
    CZilvanView* m_pView = nullptr;
    std::unique_ptr<CPrintCommands> m_pPrint;
    QToolBar* m_pToolBar = nullptr;
    QLabel* m_pPagePane = nullptr;
    QLabel* m_pVerdictPane = nullptr;
    std::unique_ptr<CCommandTable> m_pCommands;
    QMenu* m_pFileMenu = nullptr;
    std::vector<QAction*> m_recentActions;
    QAction* m_pRecentEmpty = nullptr;  // the recent entries go before it
    QAction* m_pUndoCmd = nullptr;
    QAction* m_pRedoCmd = nullptr;
    CHelpWindow* m_pHelp = nullptr;
    CWallListDlg* m_pWallList = nullptr;
    CRecentFileList m_recent;
    // Writes the project to the recovery file; true when it was written.
    bool WriteRecovery();
    // The lock held is that of the document's file (none for a new one).
    void HoldProjectLock();

    std::unique_ptr<CRecoveryFolder> m_pRecovery;  // none: no autosave
    std::unique_ptr<CProjectLock> m_pProjectLock;  // none: no lock of the open project
    QTimer* m_pAutosaveTimer = nullptr;
    std::optional<std::uint64_t> m_nRecoveredChanges;  // the document's change count the recovery file holds
};
