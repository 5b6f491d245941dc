#pragma once
// What the install mode does with its list: the install folder the user
// typed, made a path; which entries are copied from where to where, which
// replace a file, which are refused; the copies themselves; and which setup
// program is started afterwards.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/install/InstallList.h"

// The install folder of the text typed: "/" and "\" both separate folders,
// trailing ones are removed, a leading "~" is the home folder. None when the
// text is empty, only separators, or relative (or "~" without a home).
std::optional<std::filesystem::path> ResolveInstallFolder(std::string_view strText, const std::filesystem::path& home);

struct CInstallStep {
    enum EAction {
        kCopy,     // a new file of the install folder
        kReplace,  // replaces a file of the install folder
        kInPlace,  // source and target are the same file: nothing to do
        kRefuse,   // never copied: see MakeInstallPlan
    };
    std::string m_strName;         // as the list gives it
    std::filesystem::path m_name;  // below the current directory and the install folder
    std::filesystem::path m_source;
    std::filesystem::path m_target;
    EAction m_action = kCopy;
};

// The entries to copy, in list order: every entry of state 0 or 2, and an
// entry of state 1 when its tick is set. ticks[i] is the tick of the i-th
// listed entry (those of state 0 are not listed); a missing tick is unset.
// A name's "/" and "\" separate folders: a name with a folder part goes to
// the same subfolder of the install folder. Refused: an empty or absolute
// name, one with a ".." part, a line break or a carriage return; a source
// that leads out of the current directory through a link; a target that
// would be written through a link (every folder between the install folder
// and it must be a real folder or missing, and it a regular file or missing).
std::vector<CInstallStep> MakeInstallPlan(const CInstallList& list, const std::vector<bool>& ticks,
                                          const std::filesystem::path& sourceDir, const std::filesystem::path& folder);

// The names of the steps with that action, in order.
std::vector<std::string> StepNames(const std::vector<CInstallStep>& plan, CInstallStep::EAction action);

struct CInstallResult {
    std::vector<std::string> m_arrNotCopied;         // refused, or failed, in list order
    std::vector<std::filesystem::path> m_installed;  // targets copied or already in place
};

// Copies each step's file into the install folder (making its folders on
// the way), with the source's permissions, never through a link (one put
// there since the plan fails the copy). A failed copy leaves the target as
// it was.
CInstallResult RunInstallPlan(const std::vector<CInstallStep>& plan, const std::filesystem::path& folder);

struct CSetupProgram {
    enum EHow {
        kNone,  // nothing to start
        kRun,   // an executable "setup": started in its folder
        kOpen,  // "setup.exe": opened with the desktop's default action
    };
    EHow m_how = kNone;
    std::filesystem::path m_path;
};

// The setup program to start: "setup" of the install folder when this run
// installed it and it is a regular file (no link) that may be executed,
// else "setup.exe" when this run installed it, else none.
CSetupProgram ChooseSetupProgram(const std::filesystem::path& folder,
                                 const std::vector<std::filesystem::path>& installed);
