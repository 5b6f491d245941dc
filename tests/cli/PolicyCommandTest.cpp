// zilvan-cli policy, run as a separate program on a program directory of its own.

#include <string>
#include <vector>

#include "support/Bytes.h"
#include "support/CliTestSupport.h"

namespace fs = std::filesystem;

namespace {

// The program directory holds both policy texts.
class PolicyCommand : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        WriteCp932("計算方針.txt", ";comment\n重力の方針\n");
        WriteCp932("計算方針SI.txt", "ＳＩの方針\n");
    }

    void WriteCp932(const char* name, const std::string& utf8) { WriteBytes(m_progDir / name, Cp932(utf8)); }
    // The default file of a document last saved in SI units with formula 1.
    void WriteSIDefaults()
    {
        WriteBytes(m_progDir / "Zilvan.def", std::string("\x0BZilvan 1.03\x00\x01\x00\x01\x00", 17));
    }
};

const std::string kGravityScreen = "重力の方針 \n\n・入力単位　　重力単位\n・耐力低減率　r = min(r1, r2, r3)\n";

}  // namespace

TEST_F(PolicyCommand, PrintsTheLinesForTheScreenOrForOutput)
{
    struct Case {
        std::string setup;
        std::string options;
        std::string expected;
    };
    const Case cases[] = {
        {"", "", kGravityScreen},
        // Printing uses the output units of the settings, SI unless changed.
        {"", " --output", "ＳＩの方針 \n\n・入力単位　　重力単位\n・耐力低減率　r = min(r1, r2, r3)\n"},
        // The new project the program starts with has the formula r = min(r1, r2, r3).
        {"si", "", "ＳＩの方針 \n\n・入力単位　　ＳＩ単位\n・耐力低減率　r = min(r1, r2, r3)\n"},
    };
    for (const Case& c : cases) {
        if (c.setup == "si") WriteSIDefaults();
        const CliResult result = RunCli("policy" + DataDir() + c.options);
        EXPECT_EQ(result.nExit, 0) << c.options;
        EXPECT_EQ(result.out, c.expected) << c.setup << c.options;
    }
}

TEST_F(PolicyCommand, ProgramDirectoryComesFromZilvanHomeWithoutTheOption)
{
    const CliResult result = RunCli("policy", "ZILVAN_HOME=" + Q(m_progDir));
    EXPECT_EQ(result.nExit, 0);
    EXPECT_EQ(result.out, kGravityScreen);
}

TEST_F(PolicyCommand, MissingPolicyFileGivesTheProgramLinesOnly)
{
    fs::remove(m_progDir / "計算方針.txt");
    const CliResult result = RunCli("policy" + DataDir());
    EXPECT_EQ(result.nExit, 0);
    EXPECT_EQ(result.out, "\n・入力単位　　重力単位\n・耐力低減率　r = min(r1, r2, r3)\n");
}

TEST_F(PolicyCommand, WrongUsageExitsWithTwo)
{
    for (const char* options : {" --data-dir", " --output --output", " --si", " extra", " --data-dir '' "}) {
        const CliResult result = RunCli(std::string("policy") + options);
        EXPECT_EQ(result.nExit, 2) << options;
        EXPECT_EQ(result.out, "") << options;
    }
}

TEST_F(PolicyCommand, LongLineIsCutIntoChunksInOnePass)
{
    // One line of 2 MB: 7,843 chunks of 255 bytes and the rest, in order.
    const std::string line(2'000'007, 'x');
    WriteBytes(m_progDir / "計算方針.txt", line + "\n");
    const CliResult r = RunCli("policy" + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    std::vector<std::string> lines;
    for (std::size_t pos = 0; pos < r.out.size();) {
        std::size_t eol = r.out.find('\n', pos);
        lines.push_back(r.out.substr(pos, eol - pos));
        pos = eol + 1;
    }
    ASSERT_EQ(lines.size(), 2'000'007 / 255 + 1 + 3);
    EXPECT_EQ(lines.front(), std::string(255, 'x'));
    EXPECT_EQ(lines[lines.size() - 4], std::string(2'000'007 % 255, 'x') + " ");
}
