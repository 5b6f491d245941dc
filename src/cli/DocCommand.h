#pragma once
// What the commands that read one document share: the arguments
// FILE [--data-dir DIR], and starting the document as the program does and
// opening the file as the program's open does. The document's messages go
// to standard error, and so do the names of the materials the project
// brought for names the tables lack.

#include <functional>

#include "cli/Commands.h"
#include "cli/Options.h"

class CZilvanDoc;

// Adds FILE and --data-dir DIR to the command's own options and parses the
// arguments (2 on wrong usage, with the usage text), checks a program
// directory given (1 when it is no folder or holds no table file), starts
// the document in the program directory, opens the file (1 when it cannot
// be opened, is refused or fails to read, with the program's message on
// standard error), then returns what run returns.
int RunDocCommand(COptions options, const CliArgs& args, const std::function<int(CZilvanDoc& doc)>& run);
