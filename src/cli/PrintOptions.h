#pragma once
// The options of zilvan-cli print, shared by zilvan-cli, which checks them
// before it hands over, and by zilvan-cli-print, which prints:
//   FILE.zlv -o OUT.pdf [--data-dir DIR] [--calc] [--set KEY=VALUE]...
//   [--paper A4|A3|B4|B5|Letter] [--landscape] [--force]
// A KEY is a key of the settings sections "Print" and "Font"; the settings
// start from their defaults, never from the user's own.

#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"
#include "cli/Options.h"
#include "core/print/PrintFont.h"
#include "core/print/PrintSettings.h"

// The paper sizes of --paper; B4 and B5 are the JIS B sizes.
enum class CliPaper { A4, A3, B4, B5, Letter };

struct CPrintOptions {
    std::optional<std::string> out;
    bool bCalc = false;
    std::vector<std::string> sets;
    std::optional<std::string> paper;
    bool bLandscape = false;
    bool bForce = false;   // an output that is there and is no PDF may be replaced

    // Declares print's own options. A --set that is not KEY=VALUE, names no
    // key of the two sections, gives a key of integers something else, or
    // gives a page format that is refused, is wrong usage; standard error
    // says which.
    COptions Declare();
    // Checks the arguments: print's options, FILE and --data-dir besides,
    // and -o required; an output that is the project's own file (under any
    // name, through any link) is refused, and so is a regular file there
    // that is no PDF, unless --force (standard error says why). False on
    // wrong usage.
    bool Parse(const CliArgs& args);

    // The paper asked for, A4 unless told otherwise.
    CliPaper Paper() const;
    // The print settings and the print font: the defaults, then the --set
    // values, read as the program reads its settings.
    CPrintSettings Settings() const;
    CPrintFont Font() const;
};
