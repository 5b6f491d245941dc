// The command table of zilvan-cli; each command lives in a file of its own.

#include "Commands.h"

const std::vector<CliCommand>& CliCommands()
{
    static const std::vector<CliCommand> commands = {
    };
    return commands;
}
