/*
 * Asks for the names of files to open and save, through Qt's file dialogs or through a hook that
 * answers in their place once one is set. AskSave is AskSaveAs with the program's own filter and
 * extension, so both share the rule for a missing extension.
 */
#include "shell/FileNameDlg.h"

#include <QFileDialog>
#include <QFileInfo>
#include <utility>

namespace {
const QString kFilter = QStringLiteral("Zilvan ﾌｧｲﾙ (*.zlv);;すべてのﾌｧｲﾙ (*)");
}

CFileNameDlg::Hook& CFileNameDlg::CurrentHook()
{
    static Hook hook;
    return hook;
}

void CFileNameDlg::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

QString CFileNameDlg::AskOpen(QWidget* pParent)
{
    // The first argument tells the hook which question is asked: false for open, true for save.
    if (const Hook& hook = CurrentHook()) return hook(false, QString());
    return QFileDialog::getOpenFileName(pParent, QStringLiteral("開く"), QString(), kFilter);
}

QString CFileNameDlg::AskSave(QWidget* pParent, const QString& suggested)
{
    return AskSaveAs(pParent, QStringLiteral("名前を付けて保存"), suggested, kFilter, QStringLiteral("zlv"));
}

QString CFileNameDlg::AskSaveAs(QWidget* pParent, const QString& title, const QString& suggested,
                                const QString& filter, const QString& extension)
{
    QString path;
    if (const Hook& hook = CurrentHook())
        path = hook(true, suggested);
    else
        path = QFileDialog::getSaveFileName(pParent, title, suggested, filter);
    // "wall" becomes "wall.zlv", while "wall.txt" keeps its suffix. An empty path means cancelled
    // and stays empty.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QLatin1Char('.') + extension;
    return path;
}
