/*
 * Turns the typed folder and the install list into a plan, carries it out, and picks the setup
 * program to start. ResolveInstallFolder makes the path, MakeInstallPlan gives each chosen entry
 * an action from checks on the disk, and RunInstallPlan acts on those actions alone. The same
 * folder has to be passed to the plan, the run and ChooseSetupProgram, because steps keep targets
 * built from it and the last one compares paths. Refused entries stay in the plan so that the
 * result can report them.
 */
#include "core/install/InstallPlan.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "core/platform/FileLayer.h"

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
    if (strName.find_first_of("\r\n") != std::string_view::npos) return std::nullopt;
    const fs::path name = WithSlashes(strName);
    if (name.empty() || name.has_root_directory()) return std::nullopt;
    // Checked before normalising, which would fold "a/../b" into "b" and hide the ".." part.
    for (const fs::path& part : name)
        if (part == "..") return std::nullopt;
    return name.lexically_normal();
}

// Whether the file at name below folder is written without following a
// link: each folder on the way a real folder or missing, the file a
// regular file or missing.
bool IsPlainTarget(const fs::path& folder, const fs::path& name)
{
    fs::path at = folder;
    for (auto it = name.begin(); it != name.end(); ++it) {
        at /= *it;
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(at, ec).type();
        // Nothing can exist below a missing part, so the remaining parts need no look.
        if (type == fs::file_type::not_found) return true;
        // symlink_status does not follow links, so a link has its own type and fails both cases.
        // For "sub/a.txt", "sub" must be a directory and "a.txt" a regular file.
        if (type != (std::next(it) == name.end() ? fs::file_type::regular : fs::file_type::directory)) return false;
    }
    return true;
}

// Whether the source, links followed, is still in the current directory
// (one that is missing is, and fails its copy).
bool IsInside(const fs::path& sourceDir, const fs::path& source)
{
    std::error_code ec;
    const fs::path file = fs::canonical(source, ec);
    if (ec) return true;
    const fs::path dir = fs::canonical(sourceDir, ec);
    // Compares whole path parts, not characters: "/a/bc/f" is not inside "/a/b", since "bc"
    // differs from "b".
    return !ec && std::mismatch(dir.begin(), dir.end(), file.begin(), file.end()).first == dir.end();
}

CInstallStep::EAction ActionFor(const CInstallStep& step, const fs::path& sourceDir, const fs::path& folder)
{
    if (!IsInside(sourceDir, step.m_source) || !IsPlainTarget(folder, step.m_name)) return CInstallStep::kRefuse;
    std::error_code ec;
    if (!fs::exists(step.m_target, ec)) return CInstallStep::kCopy;
    // An error while comparing gives false, so the target counts as one to be replaced and the
    // user is asked about it.
    return fs::equivalent(step.m_source, step.m_target, ec) ? CInstallStep::kInPlace : CInstallStep::kReplace;
}

bool CopyInstallFile(const CInstallStep& step, const fs::path& folder)
{
    const CInputFile file = OpenFileForReading(step.m_source);
    if (!file) return false;
    std::error_code ec;
    const fs::perms perms = fs::status(step.m_source, ec).permissions() & fs::perms::all;
    std::string bytes;
    // The source is read completely before the target is touched, so a failed read writes nothing.
    return !ec && ReadFileBytes(file, bytes) && WriteFileBelow(folder, step.m_name, bytes, perms);
}

}  // namespace

std::optional<fs::path> ResolveInstallFolder(std::string_view strText, const fs::path& home)
{
    std::string s = WithSlashes(strText);
    while (!s.empty() && s.back() == '/') s.pop_back();
    // Stripping also empties "/" and "\", so the root folder itself cannot be chosen this way.
    if (s.empty()) return std::nullopt;
    fs::path folder = s;
    if (s[0] == '~' && (s.size() == 1 || s[1] == '/')) {
        if (home.empty()) return std::nullopt;
        // "~/app" gives home / "app"; "~/" has already lost its slash and gives home itself.
        folder = s.size() > 2 ? home / s.substr(2) : home;
    }
    if (!folder.is_absolute()) return std::nullopt;
    folder = folder.lexically_normal();
    // Normalising "/a/b/.." gives "/a/" with an empty last part; taking the parent gives "/a", the
    // form without a trailing separator.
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
            // nItem counts listed entries only. With states 0, 1, 2, 1 the last three use ticks 0,
            // 1 and 2; the fixed entry takes up a tick although its value is ignored.
            const bool bTicked = nItem < ticks.size() && ticks[nItem];
            ++nItem;
            if (file.m_nState == kInstallTicked && !bTicked) continue;
        }
        CInstallStep& step = plan.emplace_back();
        step.m_strName = file.m_strFileName;
        const std::optional<fs::path> name = RelativeName(file.m_strFileName);
        if (!name) {
            step.m_action = CInstallStep::kRefuse;
            continue;
        }
        step.m_name = *name;
        step.m_source = sourceDir / *name;
        step.m_target = folder / *name;
        step.m_action = ActionFor(step, sourceDir, folder);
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

CInstallResult RunInstallPlan(const std::vector<CInstallStep>& plan, const fs::path& folder)
{
    CInstallResult result;
    for (const CInstallStep& step : plan) {
        // A file already in place counts as installed, so a setup program run from its own folder
        // can still be started.
        const bool bDone = step.m_action == CInstallStep::kInPlace ||
                           (step.m_action != CInstallStep::kRefuse && CopyInstallFile(step, folder));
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
    // The type is read without following a link because access() would follow it and judge the
    // link's target.
    if (IsInstalled(setup) && fs::symlink_status(setup, ec).type() == fs::file_type::regular &&
        ::access(setup.c_str(), X_OK) == 0)
        return {CSetupProgram::kRun, setup};
    const fs::path setupExe = folder / "setup.exe";
    if (IsInstalled(setupExe)) return {CSetupProgram::kOpen, setupExe};
    return {};
}
