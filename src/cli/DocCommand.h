#pragma once
// What the commands that read one document share: the arguments
// FILE [--data-dir DIR], and starting the document as the program does and
// opening the file as the program's open does. The document's messages go
// to standard error, and so do the names of the materials the project
// brought for names the tables lack.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Options.h"

class CZilvanDoc;

// The arguments of every command that reads one document.
struct CDocArgs {
    std::vector<std::string> files;
    std::optional<std::string> dataDir;

    // The command's declarations, begun with FILE.zlv and --data-dir DIR.
    COptions Declare(std::string strCommand)
    {
        return COptions(std::move(strCommand)).Operands("FILE.zlv", files, 1, 1).DataDir(dataDir);
    }
};

// Parses the arguments into the targets of options, which hold those of doc
// (2 on wrong usage: what was wrong, then the usage line), checks a program
// directory given (1 when it is no folder or holds no table file), starts
// the document in the program directory, opens the file (1 when it cannot
// be opened, is refused or fails to read, with the program's message on
// standard error), then returns what run returns.
int RunDocCommand(const COptions& options, const CDocArgs& doc, const CliArgs& args,
                  const std::function<int(CZilvanDoc& doc)>& run);
