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
    if (const Hook& hook = CurrentHook()) return hook(false, QString());
    return QFileDialog::getOpenFileName(pParent, QStringLiteral("開く"), QString(), kFilter);
}

QString CFileNameDlg::AskSave(QWidget* pParent, const QString& suggested)
{
    QString path;
    if (const Hook& hook = CurrentHook())
        path = hook(true, suggested);
    else
        path = QFileDialog::getSaveFileName(pParent, QStringLiteral("名前を付けて保存"), suggested, kFilter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".zlv");
    return path;
}
