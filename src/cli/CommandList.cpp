// The command table of zilvan-cli; each command lives in a file of its own.

#include "cli/Commands.h"

int RunDump(const CliArgs& args);
int RunCalc(const CliArgs& args);
int RunTables(const CliArgs& args);
int RunPolicy(const CliArgs& args);
int RunSheet(const CliArgs& args);
int RunPrint(const CliArgs& args);

const std::vector<CliCommand>& CliCommands()
{
    static const std::vector<CliCommand> commands = {
        {"dump", "dump FILE.zlv [--data-dir DIR]", RunDump},
        {"calc", "calc FILE.zlv [--data-dir DIR] [-o OUT.zlv] [--csv | --trace]", RunCalc},
        {"tables", "tables export|import DIR [--csv] [--data-dir PROGDIR]", RunTables},
        {"policy", "policy [--data-dir DIR] [--output]", RunPolicy},
        {"sheet", "sheet FILE.zlv [--data-dir DIR] [--page N] [--values-only] [--output-units gravity|si] [--calc]",
         RunSheet},
        {"print",
         "print FILE.zlv -o OUT.pdf [--data-dir DIR] [--calc] [--set KEY=VALUE]... [--paper A4|A3|B4|B5|Letter] "
         "[--landscape] [--force]",
         RunPrint},
    };
    return commands;
}
