/*
 * Turns the rows of a command table into QActions owned by the window and sorted into menus that
 * are created on demand. A triggered action does not call its row's function directly but hands it
 * to the runner, so the window decides what happens around each command. The rules for enabling
 * and checking are kept beside the action and evaluated again at each Update.
 */
#include "ui/shell/CommandTable.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu of that path of titles ("編集(&E)/移動(&M)"), made at the end of
// its parent (the menu bar) when it is not there yet.
QMenu* MenuOf(QMainWindow& window, const QString& path)
{
    // Null stands for the menu bar, so the first title is looked up there and each later one in
    // the menu found before it. Titles match by their exact text, mnemonic included: "編集(&E)" and
    // "編集(&D)" would be two menus.
    QMenu* pMenu = nullptr;
    for (const QString& title : path.split(QLatin1Char('/'))) {
        const QList<QAction*> items = pMenu ? pMenu->actions() : window.menuBar()->actions();
        QMenu* pFound = nullptr;
        for (QAction* pItem : items)
            if (pItem->menu() && pItem->text() == title) pFound = pItem->menu();
        pMenu = pFound ? pFound : pMenu ? pMenu->addMenu(title) : window.menuBar()->addMenu(title);
    }
    return pMenu;
}

}  // namespace

CCommandTable::CCommandTable(QMainWindow& window, std::span<const CCommandRow> rows, Runner runner) : m_window(window)
{
    for (const CCommandRow& row : rows) {
        QMenu* pMenu = row.pszMenu ? MenuOf(window, QString::fromUtf8(row.pszMenu)) : nullptr;
        if (!row.pszName) {
            if (pMenu) pMenu->addSeparator();
            continue;
        }
        auto* pAction = new QAction(QString::fromUtf8(row.pszText), &window);
        pAction->setObjectName(QLatin1String(row.pszName));
        const QString prompt = QString::fromUtf8(row.pszPrompt);
        pAction->setStatusTip(prompt);
        pAction->setWhatsThis(prompt);
        if (*row.pszTip) pAction->setToolTip(QString::fromUtf8(row.pszTip));
        if (row.pszIcon) pAction->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(row.pszIcon))));
        if (!row.key.isEmpty()) pAction->setShortcut(row.key);
        pAction->setCheckable(static_cast<bool>(row.checked));
        // The function is copied into the connection, because the rows may be a local array of the
        // caller that is gone when the action fires.
        QObject::connect(pAction, &QAction::triggered, &window, [runner, run = row.run] { runner(run); });
        if (pMenu)
            pMenu->addAction(pAction);
        else
            window.addAction(pAction);  // reached by its key only
        m_commands.push_back({pAction, row.enabled, row.checked});
    }
}

void CCommandTable::Update() const
{
    for (const CCommand& command : m_commands) {
        if (command.enabled) command.pAction->setEnabled(command.enabled());
        // setChecked does not emit triggered, so updating the marks never runs a command.
        if (command.checked) command.pAction->setChecked(command.checked());
    }
}

QAction* CCommandTable::Action(const char* pszName) const
{
    // The constructor makes the window the direct parent of each action, so a search one level
    // deep finds them and skips equal names deeper down. An unknown name gives null.
    return m_window.findChild<QAction*>(QLatin1String(pszName), Qt::FindDirectChildrenOnly);
}
