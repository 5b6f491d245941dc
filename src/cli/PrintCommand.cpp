// zilvan-cli print: the print job into a PDF file. The options are checked
// here; the printing itself is zilvan-cli-print's, beside this program,
// which alone needs Qt, so that no other command pays for starting it.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/Commands.h"
#include "cli/PrintOptions.h"
#include "core/platform/ProgramDir.h"

std::string PrintUsage() { return CPrintOptions().Declare().Usage(); }

int RunPrint(const CliArgs& args)
{
    if (int nExit = CPrintOptions().Parse(args)) return nExit;

    const std::string program = (ExecutableDir() / "zilvan-cli-print").string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    std::fprintf(stderr, "%s を起動できませんでした (%s)。\n", program.c_str(), std::strerror(errno));
    return 1;
}
