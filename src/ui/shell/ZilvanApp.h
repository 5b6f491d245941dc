#pragma once
// Start-up of the desktop program: the settings, the fonts, the one main
// frame with its document, and the command line; or the install mode.

#include <QStringList>
#include <filesystem>
#include <memory>

#include "ui/shell/QtProfileStore.h"

class CMainFrame;

class CZilvanApp {
public:
    CZilvanApp();
    ~CZilvanApp();

    // Opens the file named first on the command line (arguments after the
    // program's name), or a new document, and shows the main window. False
    // when the file could not be opened (the user was told): the program ends.
    // The command line "/install" alone runs the install mode instead, which
    // is false too: the program ends when its dialog closes.
    bool InitInstance(const QStringList& args);
    // What the program returns when InitInstance gave false: 0 after the
    // install mode and after the shell's print request was printed, else 1.
    int ExitCode() const { return m_nExitCode; }

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }

    // The settings names, the built-in pictures, the font substitutions that
    // give the program's Japanese faces real glyphs, and the dialog font.
    static void SetupApplication();
    // The folder of the tables, the default file and the policy texts:
    // ZILVAN_HOME when set, otherwise the program's own (see ResolveProgramDir).
    static std::filesystem::path ProgramDir();

private:
    // The install dialog over the current directory, without a main window
    // and without the settings.
    static void RunInstallMode();
    // The shell's print request "/p FILE": FILE printed on the printer in
    // use without a dialog, the window never shown. Always false: the
    // program ends.
    bool PrintRequest(const QString& path);

    std::unique_ptr<CQtProfileStore> m_pProfile;  // not made in the install mode
    int m_nExitCode = 1;
    std::unique_ptr<CMainFrame> m_pFrame;
};
