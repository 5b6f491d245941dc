/*
 * Asks for the path of a document or CSV file. The short calls supply title, filter and extension
 * to the two general ones, which ask the hook when one is set and Qt's file dialog otherwise. The
 * hook is shared by the whole program.
 */
#include "ui/common/FileNameDlg.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <utility>

namespace {
const QString kFilter = QStringLiteral("Zilvan ﾌｧｲﾙ (*.zlv);;すべてのﾌｧｲﾙ (*)");
const QString kCsvFilter = QStringLiteral("CSV ﾌｧｲﾙ (*.csv);;すべてのﾌｧｲﾙ (*)");
}

std::filesystem::path NativePath(const QString& path) { return QFile::encodeName(path).toStdString(); }

CFileNameDlg::Hook& CFileNameDlg::CurrentHook()
{
    // Made at the first call, so it does not depend on the order in which source files initialise
    // their statics.
    static Hook hook;
    return hook;
}

void CFileNameDlg::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

QString CFileNameDlg::AskOpen(QWidget* pParent) { return AskOpen(pParent, QStringLiteral("開く"), kFilter); }

QString CFileNameDlg::AskSave(QWidget* pParent, const QString& suggested)
{
    return AskSave(pParent, QStringLiteral("名前を付けて保存"), suggested, kFilter, QStringLiteral(".zlv"));
}

QString CFileNameDlg::AskOpenCsv(QWidget* pParent) { return AskOpen(pParent, QStringLiteral("取込"), kCsvFilter); }

QString CFileNameDlg::AskSaveCsv(QWidget* pParent, const QString& suggested)
{
    return AskSave(pParent, QStringLiteral("書出"), suggested, kCsvFilter, QStringLiteral(".csv"));
}

QString CFileNameDlg::AskOpen(QWidget* pParent, const QString& title, const QString& filter)
{
    if (const Hook& hook = CurrentHook()) return hook(false, QString());
    return QFileDialog::getOpenFileName(pParent, title, QString(), filter);
}

QString CFileNameDlg::AskSave(QWidget* pParent, const QString& title, const QString& suggested, const QString& filter,
                              const QString& ext)
{
    QString path;
    if (const Hook& hook = CurrentHook())
        path = hook(true, suggested);
    else
        path = QFileDialog::getSaveFileName(pParent, title, suggested, filter);
    // Applies to the hook's answer too. An empty path stays empty, or Cancel would come back as
    // the name ".zlv"; "plan" becomes "plan.zlv", while "plan.txt" is kept.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) path += ext;
    return path;
}
