/*
 * Runs the install dialog's OK as one sequence of questions, each of which can end it before a
 * file is copied. The typed text becomes a folder, the folder is made if needed, the plan is built
 * from m_list and the disk, and its result decides the messages and the setup program. ReadList
 * has to come first, since Install works on the list it leaves in m_list.
 */
#include "core/install/Installer.h"

#include <optional>
#include <system_error>

#include "core/install/InstallPlan.h"
#include "core/platform/DataExchange.h"
#include "core/platform/ShortList.h"

namespace fs = std::filesystem;

namespace {

// The longest part of a name a box shows, in bytes.
constexpr std::size_t kShownNameBytes = 100;

// The heading, then one name a line, as many as a box shows ("ほか N 件"
// for the rest).
std::string NameList(const char* pszHeading, const std::vector<std::string>& names)
{
    CShortList lines;
    for (const std::string& name : names) lines.Add(ddx::Excerpt(name, kShownNameBytes));
    return lines.Text(pszHeading);
}

}  // namespace

CInstaller::CInstaller(CInstallHost& host, fs::path sourceDir, fs::path home)
    : m_host(host), m_sourceDir(std::move(sourceDir)), m_home(std::move(home))
{
}

void CInstaller::ReadList()
{
    if (!ReadInstallList(m_sourceDir / kInstallListName, m_list)) m_host.ShowMessage("プログラムリストがありません");
}

bool CInstaller::Install(std::string_view strFolder, const std::vector<bool>& ticks)
{
    const std::optional<fs::path> folder = ResolveInstallFolder(strFolder, m_home);
    if (!folder) {
        m_host.ShowMessage("パス名を設定してください");
        return false;
    }
    const std::string strShown = folder->string();
    std::error_code ec;
    if (!fs::is_directory(*folder, ec)) {
        if (!m_host.AskOkCancel(strShown + "\nディレクトリを作成します")) return false;
        fs::create_directories(*folder, ec);
        // The folder is tested again, so success rests on a directory being there and not only on
        // the error code.
        if (ec || !fs::is_directory(*folder, ec)) {
            m_host.ShowMessage("ディレクトリが作成できませんでした");
            return false;
        }
    }
    if (!m_host.AskOkCancel(strShown + "\nインストールを開始します")) return false;

    // Planned only once the folder exists and the start is confirmed, so the actions reflect the
    // disk just before copying.
    const std::vector<CInstallStep> plan = MakeInstallPlan(m_list, ticks, m_sourceDir, *folder);
    const std::vector<std::string> replaced = StepNames(plan, CInstallStep::kReplace);
    // Cancel here leaves the files alone, but a folder made above remains.
    if (!replaced.empty() && !m_host.AskOkCancel(NameList("次のファイルを上書きします。", replaced))) return false;

    const CInstallResult result = RunInstallPlan(plan, *folder);
    if (!result.m_arrNotCopied.empty())
        m_host.ShowMessage(NameList("次のファイルをコピーできませんでした。", result.m_arrNotCopied));

    const CSetupProgram setup = ChooseSetupProgram(*folder, result.m_installed);
    const bool bStarted =
        setup.m_how == CSetupProgram::kNone ||
        (setup.m_how == CSetupProgram::kRun ? m_host.RunProgram(setup.m_path) : m_host.OpenFile(setup.m_path));
    if (!bStarted) m_host.ShowMessage(setup.m_path.string() + "\nセットアッププログラムを起動できませんでした");
    // True even when some copies or the setup program failed: the user has been told, and the
    // dialog is done.
    return true;
}
