#pragma once
// The commands of the main window as a table: one row per command with the
// menu it sits in, its text, prompt, tooltip, key, icon and the stable
// object name its action carries, what it does and when it is offered or
// checked. One loop turns the rows into actions and menus; the key a row
// gives is written once and the menu shows it. Tests and benchmarks find
// the actions by their object names.

#include <QKeySequence>
#include <functional>
#include <span>
#include <vector>

class QAction;
class QMainWindow;

struct CCommandRow {
    // The menu, by its titles with their mnemonics: "ﾌｧｲﾙ(&F)", or a
    // submenu "編集(&E)/移動(&M)" (made where its first row comes). None: the
    // command is reached by its key only.
    const char* pszMenu;
    // The action's object name, "actionPageCopy"; none: a separator.
    const char* pszName = nullptr;
    const char* pszText = "";    // the menu text, with its mnemonic
    const char* pszPrompt = "";  // the status line's prompt, also What's This
    const char* pszTip = "";     // the tooltip; none: Qt's, from the text
    QKeySequence key = {};
    const char* pszIcon = nullptr;  // ":/icons/<icon>.svg"
    // What the command does; none: it is listed, never offered.
    std::function<void()> run = {};
    // Whether it is offered; none: always.
    std::function<bool()> enabled = {};
    // Whether its check mark is on; none: it has no check mark.
    std::function<bool()> checked = {};
};

class CCommandTable {
public:
    // How the window runs a command's run (it ends the edit in progress
    // first, say); it is given the row's run, or none for a command that is
    // never offered.
    using Runner = std::function<void(const std::function<void()>& run)>;

    // Makes the actions of the rows, in order, in the window's menu bar,
    // owned by the window.
    CCommandTable(QMainWindow& window, std::span<const CCommandRow> rows, Runner runner);

    // Offers and checks every command by its rules.
    void Update() const;
    // The action of that object name (it must be one of the rows').
    QAction* Action(const char* pszName) const;

private:
    struct CCommand {
        QAction* pAction;
        std::function<bool()> enabled;
        std::function<bool()> checked;
    };
    QMainWindow& m_window;
    std::vector<CCommand> m_commands;
};
