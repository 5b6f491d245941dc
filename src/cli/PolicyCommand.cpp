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

int RunPolicy(const CliArgs& args)
{
    std::optional<std::string> dataDir;
    bool bOutput = false;
    if (!COptions().DataDir(dataDir).Flag("--output", bOutput).Parse(args)) return UsageError();
    if (int nExit = CheckGivenProgramDir(dataDir, EProgramDirUse::Files)) return nExit;

    CZilvanDoc doc(ResolveProgramFiles(dataDir));
    doc.OnNewDocument();
    if (bOutput) doc.LoadPolicyText(kPrint);
    for (const std::string& line : doc.m_arrPolicyText) std::printf("%s\n", line.c_str());
    return FinishStdout(true);
}
