/*
 * Works out where each listed file goes and then copies it. ResolveInstallFolder turns typed text
 * into an absolute folder, MakeInstallPlan gives each chosen entry an action and, unless refused,
 * a source and a target, and RunInstallPlan carries the steps out. ChooseSetupProgram searches the
 * targets reported as installed by comparing paths as text, so it comes last and needs the same
 * folder as the plan.
 */
#include "install/InstallPlan.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/FileLayer.h"

namespace fs = std::filesystem;

namespace {

// The text with "\" made "/", the one separator of this platform.
std::string WithSlashes(std::string_view strText)
{
    std::string s(strText);
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// A list name as a path below the current directory and the install
// folder; none when it names no file there.
std::optional<fs::path> RelativeName(std::string_view strName)
{
    const fs::path name = WithSlashes(strName);
    if (name.empty() || name.has_root_directory()) return std::nullopt;
    // The check comes before normalising, which would turn "a/../b" into "b"; such a name is
    // refused even though it stays below the folder.
    for (const fs::path& part : name)
        if (part == "..") return std::nullopt;
    return name.lexically_normal();
}

CInstallStep::EAction ActionFor(const fs::path& source, const fs::path& target)
{
    std::error_code ec;
    if (!fs::exists(target, ec) || fs::is_directory(target, ec)) return CInstallStep::kCopy;
    return fs::equivalent(source, target, ec) ? CInstallStep::kInPlace : CInstallStep::kReplace;
}

bool CopyInstallFile(const fs::path& source, const fs::path& target)
{
    std::uint64_t nSize = 0;
    CFilePtr fp = OpenFileForReading(source, nSize);
    if (!fp) return false;
    std::error_code ec;
    const fs::perms perms = fs::status(source, ec).permissions() & fs::perms::all;
    if (ec) return false;
    // Comes after the source checks, so a source that cannot be opened leaves no empty folders
    // behind. Success is judged by ec, as the call also returns false when the folder already
    // exists.
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    std::string bytes;
    if (!ReadFileBytes(fp.get(), nSize, bytes) || !WriteFileAtomically(target, bytes)) return false;
    fs::permissions(target, perms, ec);
    return !ec;
}

}  // namespace

std::optional<fs::path> ResolveInstallFolder(std::string_view strText, const fs::path& home)
{
    std::string s = WithSlashes(strText);
    while (!s.empty() && s.back() == '/') s.pop_back();
    if (s.empty()) return std::nullopt;
    fs::path folder = s;
    // Only "~" alone or before a separator means home; "~abc" stays relative and is refused below.
    // With home "/home/u", "~/apps" gives "/home/u/apps".
    if (s[0] == '~' && (s.size() == 1 || s[1] == '/')) {
        if (home.empty()) return std::nullopt;
        folder = s.size() > 2 ? home / s.substr(2) : home;
    }
    if (!folder.is_absolute()) return std::nullopt;
    folder = folder.lexically_normal();
    // Normalising "/opt/app/." leaves "/opt/app/", whose final separator is dropped here.
    // "/opt/.." becomes "/", which has no relative part and is kept.
    if (!folder.has_filename() && folder.has_relative_path()) folder = folder.parent_path();
    return folder;
}

std::vector<CInstallStep> MakeInstallPlan(const CInstallList& list, const std::vector<bool>& ticks,
                                          const fs::path& sourceDir, const fs::path& folder)
{
    std::vector<CInstallStep> plan;
    std::size_t nItem = 0;
    for (const CInstallFile& file : list.m_files) {
        if (file.IsListed()) {
            const bool bTicked = nItem < ticks.size() && ticks[nItem];
            // Counted before the tick is judged, so that ticks stays aligned. For states 0, 1, 2,
            // 1 and ticks unset, unset, set, only the second entry is left out.
            ++nItem;
            if (file.m_nState == kInstallTicked && !bTicked) continue;
        }
        CInstallStep& step = plan.emplace_back();
        step.m_strName = file.m_strFileName;
        const std::optional<fs::path> name = RelativeName(file.m_strFileName);
        if (!name) {
            // The entry stays in the plan with empty paths, so that it is reported as not copied.
            step.m_action = CInstallStep::kRefuse;
            continue;
        }
        step.m_source = sourceDir / *name;
        step.m_target = folder / *name;
        step.m_action = ActionFor(step.m_source, step.m_target);
    }
    return plan;
}

std::vector<std::string> StepNames(const std::vector<CInstallStep>& plan, CInstallStep::EAction action)
{
    std::vector<std::string> names;
    for (const CInstallStep& step : plan)
        if (step.m_action == action) names.push_back(step.m_strName);
    return names;
}

CInstallResult RunInstallPlan(const std::vector<CInstallStep>& plan)
{
    CInstallResult result;
    for (const CInstallStep& step : plan) {
        // A file already in place counts as installed, so its setup program can still be chosen. A
        // failed copy does not stop the later steps.
        const bool bDone = step.m_action == CInstallStep::kInPlace ||
                           (step.m_action != CInstallStep::kRefuse && CopyInstallFile(step.m_source, step.m_target));
        if (bDone)
            result.m_installed.push_back(step.m_target);
        else
            result.m_arrNotCopied.push_back(step.m_strName);
    }
    return result;
}

CSetupProgram ChooseSetupProgram(const fs::path& folder, const std::vector<fs::path>& installed)
{
    auto IsInstalled = [&installed](const fs::path& path) {
        return std::find(installed.begin(), installed.end(), path) != installed.end();
    };
    std::error_code ec;
    const fs::path setup = folder / "setup";
    // The regular file test is needed because a directory can pass the X_OK check too. A "setup"
    // that fails here still leaves "setup.exe" to be tried.
    if (IsInstalled(setup) && fs::is_regular_file(setup, ec) && ::access(setup.c_str(), X_OK) == 0)
        return {CSetupProgram::kRun, setup};
    const fs::path setupExe = folder / "setup.exe";
    if (IsInstalled(setupExe)) return {CSetupProgram::kOpen, setupExe};
    return {};
}
