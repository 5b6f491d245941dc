// The command table of zilvan-cli; each command lives in a file of its own.

#include "cli/Commands.h"

// Commands.h does not declare these, so a new command needs its two declarations here as well as
// its row in the table.
int RunDump(const CliArgs& args);
int RunCalc(const CliArgs& args);
int RunTables(const CliArgs& args);
int RunPolicy(const CliArgs& args);
int RunSheet(const CliArgs& args);
int RunPrint(const CliArgs& args);
int RunImport(const CliArgs& args);
std::string DumpUsage();
std::string CalcUsage();
std::string TablesUsage();
std::string PolicyUsage();
std::string SheetUsage();
std::string PrintUsage();
std::string ImportUsage();

const std::vector<CliCommand>& CliCommands()
{
    // Built on the first call and kept, so the returned reference stays valid. The rows hold
    // functions, not texts: a usage line is put together only when asked for.
    static const std::vector<CliCommand> commands = {
        {"dump", DumpUsage, RunDump},       {"calc", CalcUsage, RunCalc},    {"tables", TablesUsage, RunTables},
        {"policy", PolicyUsage, RunPolicy}, {"sheet", SheetUsage, RunSheet}, {"print", PrintUsage, RunPrint},
        {"import", ImportUsage, RunImport},
    };
    return commands;
}
