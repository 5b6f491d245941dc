// The option parser of zilvan-cli: what it takes, what it says is wrong,
// and the usage line it makes of the same declarations.

#include "cli/Options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The declarations of a command of every kind of option.
struct CExample {
    // Declare hands these members to the parser by reference and WhatIsWrong fills them, so the
    // CExample must outlive the COptions made from it.
    std::vector<std::string> files;
    std::optional<std::string> out;
    std::optional<std::string> paper;
    std::vector<std::string> sets;
    bool bCsv = false;
    bool bTrace = false;

    COptions Declare()
    {
        // The operand limits 1, 1 mean exactly one file: none and two are both errors.
        return COptions("cmd")
            .Operands("FILE.zlv", files, 1, 1)
            .Value("--paper", "A4|A3", paper,
                   [](const std::string& value) {
                       // A check returns an empty string to accept the value; any other text
                       // becomes the result of WhatIsWrong unchanged.
                       return value == "A4" || value == "A3" ? std::string() : "--paper " + value + ": no paper";
                   })
            .Required("-o", "OUT.pdf", out)
            .Repeated("--set", "KEY=VALUE", sets)
            .Flag("--csv", bCsv)
            .OrFlag("--trace", bTrace);
    }
};

TEST(Options, TakeWhatTheyDeclare)
{
    CExample example;
    // A value may follow as the next argument or after "=". Only the first "=" separates, so
    // --set=B=2 gives B=2.
    ASSERT_EQ(example.Declare().WhatIsWrong(
                  {"f.zlv", "-o", "o.pdf", "--set", "A=1", "--set=B=2", "--paper=A3", "--csv", "--trace"}),
              "");
    EXPECT_EQ(example.files, std::vector<std::string>{"f.zlv"});
    EXPECT_EQ(example.out, "o.pdf");
    EXPECT_EQ(example.paper, "A3");
    EXPECT_EQ(example.sets, (std::vector<std::string>{"A=1", "B=2"}));
    EXPECT_TRUE(example.bCsv);
    EXPECT_TRUE(example.bTrace) << "the command tells the user when both are given";
}

TEST(Options, SayWhatIsWrong)
{
    // Each list holds a single mistake, so the expected text does not depend on which of several
    // would be reported first.
    const struct {
        std::vector<std::string> args;
        const char* wrong;
    } cases[] = {
        {{"-o", "o.pdf"}, "FILE.zlv を指定してください。"},
        {{"f.zlv"}, "-o OUT.pdf を指定してください。"},
        {{"f.zlv", "g.zlv", "-o", "o.pdf"}, "g.zlv は余分です。"},
        {{"", "-o", "o.pdf"}, "空の引数は指定できません。"},
        {{"f.zlv", "-o", "o.pdf", "--bogus"}, "--bogus というオプションはありません。"},
        {{"f.zlv", "-o", "o.pdf", "-o", "p.pdf"}, "-o は一度だけ指定できます。"},
        {{"f.zlv", "-o", "o.pdf", "--csv", "--csv"}, "--csv は一度だけ指定できます。"},
        {{"f.zlv", "-o", "o.pdf", "--csv=yes"}, "--csv に値は指定できません。"},
        {{"f.zlv", "-o"}, "-o の後に OUT.pdf を指定してください。"},
        {{"f.zlv", "-o", ""}, "-o の値が空です。"},
        {{"f.zlv", "-o", "o.pdf", "--set="}, "--set の値が空です。"},
        {{"f.zlv", "-o", "o.pdf", "--paper", "B5"}, "--paper B5: no paper"},
    };
    for (const auto& c : cases) {
        // A new object for each case, so that no values from the case before remain.
        CExample example;
        EXPECT_EQ(example.Declare().WhatIsWrong(c.args), c.wrong) << c.wrong;
    }
}

TEST(Options, UsageLineComesFromTheDeclarations)
{
    // Required options come before the optional ones whatever the order of declaration: -o is
    // declared after --paper but printed ahead of it. OrFlag only joins the two flags in this
    // line; the parser accepts both together.
    EXPECT_EQ(CExample().Declare().Usage(),
              "cmd FILE.zlv -o OUT.pdf [--paper A4|A3] [--set KEY=VALUE]... [--csv | --trace]");
    std::optional<std::string> dataDir;
    bool bOutput = false;
    EXPECT_EQ(COptions("policy").DataDir(dataDir).Flag("--output", bOutput).Usage(),
              "policy [--data-dir DIR] [--output]");
    EXPECT_EQ(COptions("bare").Usage(), "bare");
}

TEST(Options, EveryCommandsUsageLineBeginsWithItsName)
{
    // The blank after the name makes it match as a whole word, and also demands that something
    // follows it.
    for (const CliCommand& command : CliCommands())
        EXPECT_TRUE(command.usage().starts_with(std::string(command.name) + " ")) << command.usage();
}

TEST(Options, NoOperandsDeclaredTakeNone)
{
    bool bOutput = false;
    EXPECT_EQ(COptions("policy").Flag("--output", bOutput).WhatIsWrong({"extra"}), "extra は余分です。");
    // With neither operands nor required options declared, an empty argument list is correct.
    EXPECT_EQ(COptions("policy").Flag("--output", bOutput).WhatIsWrong({}), "");
}

}  // namespace
