// zilvan-cli on wrong usage: what was wrong first, then the usage line of
// the command (every command's without one), exit 2, nothing on standard output.

#include <gtest/gtest.h>

#include <string>

#include "support/CliTestSupport.h"

namespace {

using Usage = CliTest;

TEST_F(Usage, SaysWhatWasWrongBeforeTheUsage)
{
    // The complete usage text, compared as a whole: a change to one command's line in the program
    // has to be repeated here, and for most commands in the case below that expects this line by
    // itself.
    const std::string kEvery =
        "usage:\n"
        "  zilvan-cli dump FILE.zlv [--data-dir DIR]\n"
        "  zilvan-cli calc FILE.zlv [--data-dir DIR] [-o OUT.zlv] [--csv | --trace]\n"
        "  zilvan-cli tables export|import DIR [--csv] [--data-dir PROGDIR]\n"
        "  zilvan-cli policy [--data-dir DIR] [--output]\n"
        "  zilvan-cli sheet FILE.zlv [--data-dir DIR] [--page N] [--values-only] [--output-units gravity|si] "
        "[--calc]\n"
        "  zilvan-cli print FILE.zlv -o OUT.pdf [--data-dir DIR] [--calc] [--set KEY=VALUE]... "
        "[--paper A4|A3|B4|B5|Letter] [--landscape] [--force]\n"
        "  zilvan-cli import FILE.zlv --csv WALLS.csv -o OUT.zlv [--data-dir DIR] [--skip-bad]\n";
    // Each err is the whole of standard error: the complaint, an empty line, then the usage. The
    // named files are not created here, so exit 2 shows that the arguments are judged before a
    // file is needed. err is a std::string because it owns texts joined with kEvery.
    const struct {
        const char* args;
        std::string err;
    } cases[] = {
        {"", "コマンドを指定してください。\n\n" + kEvery},
        {"bogus", "bogus というコマンドはありません。\n\n" + kEvery},
        {"dump a.zlv --bogus",
         "--bogus というオプションはありません。\n\nusage:\n  zilvan-cli dump FILE.zlv [--data-dir DIR]\n"},
        {"tables copy d", "copy: export か import を指定してください。\n\n"
                          "usage:\n  zilvan-cli tables export|import DIR [--csv] [--data-dir PROGDIR]\n"},
        {"policy extra", "extra は余分です。\n\nusage:\n  zilvan-cli policy [--data-dir DIR] [--output]\n"},
        {"import a.zlv -o b.zlv", "--csv WALLS.csv を指定してください。\n\nusage:\n  zilvan-cli import FILE.zlv --csv "
                                  "WALLS.csv -o OUT.zlv [--data-dir DIR] [--skip-bad]\n"},
    };
    for (const auto& c : cases) {
        // Adds the arguments to each failure message below; for the first case they are empty.
        SCOPED_TRACE(c.args);
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.nExit, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

}  // namespace
