#pragma once
// The install mode without its window: the list of the current directory,
// and OK of the install dialog from the folder typed to the setup program,
// with every question and message through a host the dialog implements.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/install/InstallList.h"

// What the install mode needs of its window and of the desktop.
class CInstallHost {
public:
    virtual ~CInstallHost() = default;
    virtual void ShowMessage(const std::string& strText) = 0;
    // Whether the user answered OK (else Cancel).
    virtual bool AskOkCancel(const std::string& strText) = 0;
    // Starts the program detached, in its own folder; false when it could not be started.
    virtual bool RunProgram(const std::filesystem::path& program) = 0;
    // Opens the file with the desktop's default action; false when that failed.
    virtual bool OpenFile(const std::filesystem::path& file) = 0;
};

class CInstaller {
public:
    // Files come from sourceDir (the current directory); "~" in a folder is home.
    CInstaller(CInstallHost& host, std::filesystem::path sourceDir, std::filesystem::path home);

    // Reads "Program.txt" of the source folder. When it cannot be read the
    // host shows "プログラムリストがありません" and the list stays empty.
    void ReadList();
    const CInstallList& GetList() const { return m_list; }

    // OK of the dialog: the folder is checked (and made, when the user
    // agrees), the user confirms the start and any file to be replaced, the
    // ticked entries are copied, what was not copied is reported (each list
    // as long as a box shows, see CShortList), and the setup program this
    // run installed is started. ticks[i] is the tick of
    // the i-th listed entry. False when the dialog stays open (a question
    // answered Cancel, a folder refused or not made): nothing was copied.
    bool Install(std::string_view strFolder, const std::vector<bool>& ticks);

private:
    CInstallHost& m_host;
    std::filesystem::path m_sourceDir;
    std::filesystem::path m_home;
    CInstallList m_list;
};
