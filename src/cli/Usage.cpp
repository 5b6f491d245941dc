// The usage text of zilvan-cli.

#include <cstdio>

#include "cli/Commands.h"

// The result is 2 on both paths, so callers can return it directly; an empty usage lists every
// command's line instead of one.
int UsageError(std::string_view what, std::string_view usage)
{
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%.*s\n\nusage:\n", static_cast<int>(what.size()), what.data());
    if (!usage.empty()) {
        std::fprintf(stderr, "  zilvan-cli %.*s\n", static_cast<int>(usage.size()), usage.data());
        return 2;
    }
    for (const CliCommand& cmd : CliCommands()) std::fprintf(stderr, "  zilvan-cli %s\n", cmd.usage().c_str());
    return 2;
}
