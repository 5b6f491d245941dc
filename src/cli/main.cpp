// zilvan-cli: the program's files and calculation without a window.

#include <cstring>

#include "Commands.h"

int main(int argc, char** argv)
{
    if (argc < 2) return UsageError();
    for (const CliCommand& cmd : CliCommands()) {
        if (std::strcmp(argv[1], cmd.name) == 0) return cmd.run(CliArgs(argv + 2, argv + argc));
    }
    return UsageError();
}
