// zilvan-cli policy [--data-dir DIR] [--output]: the calculation policy lines,
// one per line, as the program shows them beside the sheet of the new project
// it starts with (in the unit system of the default file) or, with --output,
// as it prints them (from the policy file of the output unit system).

#include <cstdio>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/document/ProgramFiles.h"
#include "core/document/ZilvanDoc.h"

namespace {

// The arguments of policy.
struct CPolicyArgs {
    std::optional<std::string> dataDir;
    bool bOutput = false;

    COptions Declare() { return COptions("policy").DataDir(dataDir).Flag("--output", bOutput); }
};

}  // namespace

std::string PolicyUsage() { return CPolicyArgs().Declare().Usage(); }

int RunPolicy(const CliArgs& args)
{
    CPolicyArgs policy;
    const COptions options = policy.Declare();
    if (int nExit = options.Parse(args)) return nExit;
    if (int nExit = CheckGivenProgramDir(policy.dataDir, EProgramDirUse::Files)) return nExit;

    CZilvanDoc doc(ResolveProgramFiles(policy.dataDir));
    doc.OnNewDocument();
    if (policy.bOutput) doc.LoadPolicyText(kPrint);
    for (const std::string& line : doc.m_arrPolicyText) std::printf("%s\n", line.c_str());
    return FinishStdout(true);
}
