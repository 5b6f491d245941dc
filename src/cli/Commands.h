#pragma once
// The commands of zilvan-cli. Each takes the arguments after its name and
// returns the exit code: 0 done, 1 the file could not be read or written,
// 2 wrong usage.

#include <optional>
#include <string>
#include <vector>

using CliArgs = std::vector<std::string>;

struct CliCommand {
    const char* name;
    const char* usage;   // the line shown in the usage text
    int (*run)(const CliArgs& args);
};

// Every command, in the order the usage text lists them.
const std::vector<CliCommand>& CliCommands();

// Prints the usage text on standard error and returns 2.
int UsageError();

// What a command does to a program directory it was given (--data-dir, or
// ZILVAN_HOME), whose files it reads.
enum class EProgramDirUse {
    Files,    // any files: a folder will do (one it fills, say)
    Tables,   // the material tables: a folder where a table file is found
};
// 0 when the program directory given may be used as use says (or none was
// given); otherwise 1, with the message on standard error. A mistyped folder
// would read as a program without tables: every material missing.
int CheckGivenProgramDir(const std::optional<std::string>& dataDir, EProgramDirUse use);

// The exit code of a command that printed on standard output: 0 when all
// of it was written (bWritten, and standard output flushed without an
// error), else 1 with the message on standard error.
int FinishStdout(bool bWritten);
