// The command table of zilvan-cli; each command lives in a file of its own.

#include "Commands.h"

int RunTables(const CliArgs& args);

const std::vector<CliCommand>& CliCommands()
{
    static const std::vector<CliCommand> commands = {
        {"tables", "tables export|import DIR [--data-dir PROGDIR]", RunTables},
    };
    return commands;
}
