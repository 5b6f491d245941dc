#include "ui/dialogs/InstallDlg.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "core/install/InstallPlan.h"
#include "core/platform/ProgramDir.h"
#include "ui/common/DialogExchange.h"
#include "ui/common/MsgBox.h"

namespace {

QString FromPath(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

}  // namespace

CInstallDlg::FolderHook& CInstallDlg::CurrentFolderHook()
{
    static FolderHook hook;
    return hook;
}

void CInstallDlg::SetFolderHook(FolderHook hook) { CurrentFolderHook() = std::move(hook); }

CInstallDlg::CInstallDlg(const std::filesystem::path& sourceDir, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_installer(*this, sourceDir, ResolveHomeDir()),
      m_pFolder(new QLineEdit(this)),
      m_pBrowse(new QPushButton(QStringLiteral("参照"), this)),
      m_pFiles(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Programのインストール"));
    m_pBrowse->setAutoDefault(false);
    connect(m_pBrowse, &QPushButton::clicked, this, &CInstallDlg::OnBrowse);

    auto* pFolderBox = new QGroupBox(QStringLiteral("ｲﾝｽﾄｰﾙﾃﾞｨﾚｸﾄﾘの設定"), this);
    auto* pFolderRow = new QHBoxLayout(pFolderBox);
    pFolderRow->addWidget(m_pFolder, 1);
    pFolderRow->addWidget(m_pBrowse);
    auto* pFilesBox = new QGroupBox(QStringLiteral("ｲﾝｽﾄｰﾙﾌｧｲﾙの設定（ﾁｪｯｸのあるﾌｧｲﾙのみをｺﾋﾟｰ）"), this);
    auto* pFilesColumn = new QVBoxLayout(pFilesBox);
    pFilesColumn->addWidget(m_pFiles);

    QDialogButtonBox* pButtons = MakeOkCancel(*this);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pFolderBox);
    pLayout->addWidget(pFilesBox, 1);
    pLayout->addWidget(pButtons);
    resize(460, 340);

    m_installer.ReadList();
    const CInstallList& list = m_installer.GetList();
    for (const CInstallFile& file : list.m_files) {
        if (!file.IsListed()) continue;
        auto* pItem = new QListWidgetItem(QStringLiteral(" %1 %2").arg(QString::fromStdString(file.m_strFileName),
                                                                       QString::fromStdString(file.m_strDescription)),
                                          m_pFiles);
        if (file.m_nState == kInstallFixed) {
            pItem->setFlags(Qt::ItemIsUserCheckable);  // greyed: it cannot be changed
            pItem->setCheckState(Qt::PartiallyChecked);
        } else {
            pItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            pItem->setCheckState(Qt::Checked);
        }
    }
    m_pFolder->setText(QString::fromStdString(list.m_strFolder));
}

void CInstallDlg::OnBrowse()
{
    const QString current = m_pFolder->text();
    QString chosen;
    if (const FolderHook& hook = CurrentFolderHook()) {
        chosen = hook(current);
    } else {
        // The browser opens on the folder typed when it is there, else at home.
        const std::filesystem::path home = ResolveHomeDir();
        const std::optional<std::filesystem::path> folder = ResolveInstallFolder(current.toStdString(), home);
        std::error_code ec;
        const std::filesystem::path start = folder && std::filesystem::is_directory(*folder, ec) ? *folder : home;
        chosen =
            QFileDialog::getExistingDirectory(this, QStringLiteral("インストール先フォルダの選択"), FromPath(start));
    }
    if (!chosen.isEmpty()) m_pFolder->setText(QDir::toNativeSeparators(chosen));
}

void CInstallDlg::accept()
{
    std::vector<bool> ticks;
    for (int i = 0; i < m_pFiles->count(); ++i) ticks.push_back(m_pFiles->item(i)->checkState() != Qt::Unchecked);
    if (m_installer.Install(m_pFolder->text().toStdString(), ticks)) QDialog::accept();
}

void CInstallDlg::ShowMessage(const std::string& strText) { CMsgBox::Show(this, QString::fromStdString(strText)); }

bool CInstallDlg::AskOkCancel(const std::string& strText)
{
    return CMsgBox::AskOkCancel(this, QString::fromStdString(strText));
}

bool CInstallDlg::RunProgram(const std::filesystem::path& program)
{
    return QProcess::startDetached(FromPath(program), {}, FromPath(program.parent_path()));
}

bool CInstallDlg::OpenFile(const std::filesystem::path& file)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FromPath(file)));
}
