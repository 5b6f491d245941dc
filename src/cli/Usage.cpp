// The usage text of zilvan-cli.

#include <cstdio>

#include "cli/Commands.h"

int UsageError()
{
    std::fputs("usage:\n", stderr);
    for (const CliCommand& cmd : CliCommands()) std::fprintf(stderr, "  zilvan-cli %s\n", cmd.usage);
    return 2;
}
