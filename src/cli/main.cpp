// zilvan-cli: the program's files and calculation without a window.

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "cli/Commands.h"
#include "core/platform/FormatResult.h"

int main(int argc, char** argv)
{
    if (argc < 2) return UsageError("コマンドを指定してください。");
    try {
        for (const CliCommand& cmd : CliCommands()) {
            if (std::strcmp(argv[1], cmd.name) == 0) return cmd.run(CliArgs(argv + 2, argv + argc));
        }
    } catch (const std::bad_alloc&) {
        // Reading, calculating or writing: the memory ran out.
        std::fprintf(stderr, "%s\n", kNoMemoryMessage);
        return 1;
    }
    return UsageError(std::string(argv[1]) + " というコマンドはありません。");
}
