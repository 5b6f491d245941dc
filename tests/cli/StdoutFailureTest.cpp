// Every printing command of zilvan-cli ends with exit 1 and says so when
// standard output refuses the text (a full disk).

#include <string>

#include "support/CliTestSupport.h"

namespace {

using StdoutFailure = CliTest;

}  // namespace

TEST_F(StdoutFailure, EveryPrintingCommandReportsIt)
{
    const std::string project = Q(SaveProject("wall.zlv", {CZilvan{}}));
    for (const std::string& command : {"dump " + project, "calc " + project, "calc " + project + " --csv",
                                       "sheet " + project, std::string("policy")}) {
        const CliResult r = RunCli(command + DataDir() + " >/dev/full");
        EXPECT_EQ(r.nExit, 1) << command;
        EXPECT_EQ(r.err, "標準出力への書き込みに失敗しました。\n") << command;
    }
}
