// zilvan-cli print: the print job into a PDF file. The options are checked
// here; the printing itself is zilvan-cli-print's, beside this program,
// which alone needs Qt, so that no other command pays for starting it.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Commands.h"
#include "PrintOptions.h"

namespace {

std::filesystem::path PrintProgram()
{
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::path(".") : exe.parent_path()) / "zilvan-cli-print";
}

}  // namespace

int RunPrint(const CliArgs& args)
{
    CPrintOptions opts;
    std::vector<std::string> files;
    std::optional<std::string> dataDir;
    if (!opts.Parse(args, files, dataDir)) return UsageError();

    const std::string program = PrintProgram().string();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    std::fprintf(stderr, "%s を起動できませんでした (%s)。\n", program.c_str(), std::strerror(errno));
    return 1;
}
