#pragma once
// The arguments of zilvan-cli print, shared by zilvan-cli, which checks them
// before it hands over, and by zilvan-cli-print, which prints. A KEY of
// --set is a key of the settings sections "Print" and "Font"; the settings
// start from their defaults, never from the user's own.

#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/DocCommand.h"
#include "cli/Options.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintSettings.h"

// The paper sizes of --paper; B4 and B5 are the JIS B sizes.
enum class CliPaper { A4, A3, B4, B5, Letter };

struct CPrintOptions {
    CDocArgs doc;
    std::optional<std::string> out;
    bool bCalc = false;
    std::vector<std::string> sets;
    std::optional<std::string> paper;
    bool bLandscape = false;
    bool bForce = false;  // an output that is there and is no PDF may be replaced

    // Declares print's arguments, -o required. A --set that is not
    // KEY=VALUE, names no key of the two sections, gives a key of integers
    // something else, or gives a page format that is refused, is wrong
    // usage, and so is a --paper of no size above.
    COptions Declare();
    // Checks the arguments as Declare says; an output that is the project's
    // own file (under any name, through any link) is refused, and so is a
    // regular file there that is no PDF, unless --force. 0 when they are
    // right, else 2 with what was wrong and the usage line on standard error.
    int Parse(const CliArgs& args);

    // The paper asked for, A4 unless told otherwise.
    CliPaper Paper() const;
    // The print settings and the print font: the defaults, then the --set
    // values, read as the program reads its settings.
    CPrintSettings Settings() const;
    CPrintFont Font() const;
};
