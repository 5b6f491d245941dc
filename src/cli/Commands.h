#pragma once
// The commands of zilvan-cli. Each takes the arguments after its name and
// returns the exit code: 0 done, 1 the file could not be read or written,
// 2 wrong usage.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

using CliArgs = std::vector<std::string>;

struct CliCommand {
    const char* name;
    std::string (*usage)();  // its usage line, from its declarations
    int (*run)(const CliArgs& args);
};

// Every command, in the order the usage text lists them.
const std::vector<CliCommand>& CliCommands();

// Wrong usage: prints on standard error what was wrong, then the usage line
// given (none: every command's), and returns 2.
int UsageError(std::string_view what, std::string_view usage = {});

// What a command does to a program directory it was given (--data-dir, or
// ZILVAN_HOME), whose files it reads.
enum class EProgramDirUse {
    Files,   // any files: a folder will do (one it fills, say)
    Tables,  // the material tables: a folder where a table file is found
};
// 0 when the program directory given may be used as use says (or none was
// given); otherwise 1, with the message on standard error. A mistyped folder
// would read as a program without tables: every material missing.
int CheckGivenProgramDir(const std::optional<std::string>& dataDir, EProgramDirUse use);

// The exit code of a command that printed on standard output: 0 when all
// of it was written (bWritten, and standard output flushed without an
// error), else 1 with the message on standard error.
int FinishStdout(bool bWritten);
