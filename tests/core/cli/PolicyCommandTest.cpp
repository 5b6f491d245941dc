// zilvan-cli policy, run as a separate program on a program directory of its own.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Cp932.h"

namespace fs = std::filesystem;

namespace {

// Starts the command-line program through a shell and checks the exit code and standard output of
// its policy command. The fixture builds a scratch directory with two policy files in CP932, and
// the tests point the program at it by the --data-dir option or by ZILVAN_HOME. Run gathers both
// results in one value, which the tests compare with whole expected texts.
struct CliResult {
    int nExit;
    std::string out;
};

class PolicyCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name and the process id keep apart the directories of tests that run at the
        // same time in separate processes.
        m_dir = fs::temp_directory_path() /
                ("zilvan-policy-cli-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                 std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The first line starts with a semicolon and must not come out: kGravityScreen begins with
        // the second one.
        WriteCp932("計算方針.txt", ";comment\n重力の方針\n");
        WriteCp932("計算方針SI.txt", "ＳＩの方針\n");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void WriteCp932(const char* name, const std::string& utf8)
    {
        std::string bytes;
        ASSERT_TRUE(cp932::FromUtf8(utf8, bytes));
        std::ofstream(m_dir / name, std::ios::binary) << bytes;
    }
    // The default file of a document last saved in SI units with formula 1.
    void WriteSIDefaults()
    {
        // The length is given because the literal holds zero bytes; without it the string would
        // end at the first of them.
        std::ofstream(m_dir / "Zilvan.def", std::ios::binary)
            << std::string("\x0BZilvan 1.03\x00\x01\x00\x01\x00", 17);
    }

    // Runs the command line (the program's path is put in front) and takes its output.
    static CliResult Run(const std::string& command)
    {
        CliResult result{-1, {}};
        FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
        if (!pipe) return result;
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) result.out.append(buf, n);
        // pclose waits for the shell and returns a wait status, not an exit code. Anything but a
        // normal exit becomes -1, which no test expects.
        const int nStatus = ::pclose(pipe);
        result.nExit = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
        return result;
    }
    // Unsets ZILVAN_HOME, so that a value in the surrounding environment can't decide the outcome.
    std::string Cli() const { return std::string("env -u ZILVAN_HOME ") + ZILVAN_CLI; }
    std::string DataDir() const { return " --data-dir '" + m_dir.string() + "'"; }

    fs::path m_dir;
};

const std::string kGravityScreen =
    "重力の方針 \n\n・入力単位　　重力単位\n・耐力低減率　r = min(r1, r2, r3)\n";

}  // namespace

TEST_F(PolicyCommand, PrintsTheLinesForTheScreenOrForOutput)
{
    struct Case { std::string setup; std::string options; std::string expected; };
    const Case cases[] = {
        {"", "", kGravityScreen},
        // Printing uses the output units of the settings, SI unless changed.
        {"", " --output", "ＳＩの方針 \n\n・入力単位　　重力単位\n・耐力低減率　r = min(r1, r2, r3)\n"},
        // The new project the program starts with has the formula r = min(r1, r2, r3).
        {"si", "", "ＳＩの方針 \n\n・入力単位　　ＳＩ単位\n・耐力低減率　r = min(r1, r2, r3)\n"},
    };
    for (const Case& c : cases) {
        // The cases share one directory and this file stays in it, so the SI case has to come
        // last.
        if (c.setup == "si") WriteSIDefaults();
        const CliResult result = Run(Cli() + " policy" + DataDir() + c.options);
        EXPECT_EQ(result.nExit, 0) << c.options;
        EXPECT_EQ(result.out, c.expected) << c.setup << c.options;
    }
}

TEST_F(PolicyCommand, ProgramDirectoryComesFromZilvanHomeWithoutTheOption)
{
    // Cli() would unset the variable again, so the program's path is used directly.
    const CliResult result = Run("ZILVAN_HOME='" + m_dir.string() + "' " + ZILVAN_CLI + " policy");
    EXPECT_EQ(result.nExit, 0);
    EXPECT_EQ(result.out, kGravityScreen);
}

TEST_F(PolicyCommand, MissingPolicyFileGivesTheProgramLinesOnly)
{
    fs::remove(m_dir / "計算方針.txt");
    const CliResult result = Run(Cli() + " policy" + DataDir());
    EXPECT_EQ(result.nExit, 0);
    EXPECT_EQ(result.out, "\n・入力単位　　重力単位\n・耐力低減率　r = min(r1, r2, r3)\n");
}

TEST_F(PolicyCommand, WrongUsageExitsWithTwo)
{
    for (const char* options : {" --data-dir", " --output --output", " --si", " extra",
                                " --data-dir '' "}) {
        const CliResult result = Run(Cli() + " policy" + options);
        EXPECT_EQ(result.nExit, 2) << options;
        EXPECT_EQ(result.out, "") << options;
    }
}
