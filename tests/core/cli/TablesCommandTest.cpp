// zilvan-cli tables export/import, run as a user would.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Runs the tables command of the command-line program in a scratch directory and checks its exit
// code, its messages and the files it leaves. The names here are the stems shared by the text
// files (.tsv) and the table files (.tbl). ImportShipped fills the program directory from the
// shipped texts, and the tests then export, damage or import from there. Run replaces m_strErr
// each time, so a message has to be checked before the next run.
const char* const kTables[] = {"ConcRaw", "ConcRawSI", "BarRaw", "BarRawSI", "BarShape"};

std::string Contents(const fs::path& p)
{
    // Binary mode keeps the bytes as they are. A file that can't be opened reads as an empty
    // string, with no failure reported here.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text without its comment lines: what export writes for it.
std::string WithoutComments(const std::string& text)
{
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t eol = text.find('\n', pos);
        // The line keeps its newline, so the kept lines join up unchanged, and a last line without
        // one is taken to the end of the text. For example "#a\nb\nc" gives "b\nc".
        std::string line = text.substr(pos, eol == std::string::npos ? std::string::npos : eol + 1 - pos);
        pos = eol == std::string::npos ? text.size() : eol + 1;
        if (!line.starts_with('#')) out += line;
    }
    return out;
}

class TablesCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = fs::temp_directory_path() /
                (std::string("zilvan-tables-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        // prog is the program directory; texts and captured output go beside it in m_dir.
        fs::create_directories(m_dir / "prog");
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // Runs zilvan-cli with the arguments (and ZILVAN_HOME when given); the
    // exit code, with the standard error in m_strErr.
    int Run(const std::vector<std::string>& args, const std::string& home = {})
    {
        // An empty home removes the variable instead of setting it to nothing, so the surrounding
        // environment has no say.
        std::string cmd = home.empty() ? "env -u ZILVAN_HOME" : "env ZILVAN_HOME='" + home + "'";
        cmd += std::string(" '") + ZILVAN_CLI + "'";
        // The quotes pass an argument whole even when it is empty, which the usage test needs. An
        // argument must not hold a single quote itself.
        for (const std::string& a : args) cmd += " '" + a + "'";
        cmd += " >'" + (m_dir / "out.txt").string() + "' 2>'" + (m_dir / "err.txt").string() + "'";
        int status = std::system(cmd.c_str());
        m_strErr = Contents(m_dir / "err.txt");
        // system returns a wait status, from which the exit code is taken; -1 stands for a shell
        // that did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Fills prog by the import command itself, so the tests that start with it stop at once when
    // the import fails.
    int ImportShipped()
    {
        return Run({"tables", "import", std::string(ZILVAN_DATA_SOURCE_DIR) + "/tables", "--data-dir", Prog()});
    }
    std::string Prog() const { return (m_dir / "prog").string(); }

    fs::path m_dir;
    std::string m_strErr;
};

TEST_F(TablesCommandTest, WrongUsageExitsWithTwo)
{
    const std::string d = m_dir.string();
    // The ways to go wrong run from no verb at all to an unknown option, an option without its
    // value and an empty directory name.
    const std::vector<std::vector<std::string>> cases = {
        {"tables"},
        {"tables", "export"},
        {"tables", "copy", d},
        {"tables", "export", d, "extra"},
        {"tables", "import", d, "--data-dir"},
        {"tables", "export", d, "--data-dir="},
        {"tables", "export", d, "--frobnicate"},
        {"tables", "export", ""},
    };
    for (const auto& args : cases) {
        EXPECT_EQ(Run(args), 2) << args.size() << " " << args.back();
        // The usage text must appear too, so that a code of 2 alone is not enough to pass.
        EXPECT_NE(m_strErr.find("tables export|import DIR"), std::string::npos);
    }
}

TEST_F(TablesCommandTest, ImportThenExportGivesTheShippedTextBack)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    for (const char* name : kTables) EXPECT_TRUE(fs::is_regular_file(m_dir / "prog" / (std::string(name) + ".tbl"))) << name;

    // Both ways of naming the program directory.
    ASSERT_EQ(Run({"tables", "export", (m_dir / "a").string(), "--data-dir=" + Prog()}), 0) << m_strErr;
    ASSERT_EQ(Run({"tables", "export", (m_dir / "b").string()}, Prog()), 0) << m_strErr;
    for (const char* name : kTables) {
        const std::string file = std::string(name) + ".tsv";
        // The shipped texts may carry comment lines, which do not come back through a table file,
        // so they are dropped before the comparison.
        const std::string shipped = Contents(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables" / file);
        EXPECT_EQ(Contents(m_dir / "a" / file), WithoutComments(shipped)) << file;
        EXPECT_EQ(Contents(m_dir / "b" / file), WithoutComments(shipped)) << file;
    }

    // The exported text imports to the same table files, byte for byte.
    ASSERT_EQ(Run({"tables", "import", (m_dir / "a").string(), "--data-dir", (m_dir / "a").string()}), 0) << m_strErr;
    // Directory a was both the source and the program directory of this import, so its table files
    // now lie beside the texts.
    for (const char* name : kTables) {
        const std::string file = std::string(name) + ".tbl";
        EXPECT_EQ(Contents(m_dir / "a" / file), Contents(m_dir / "prog" / file)) << file;
    }
}

TEST_F(TablesCommandTest, DataDirOptionWinsOverTheEnvironment)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    fs::create_directories(m_dir / "empty");
    // The environment names a directory without tables, so this export fails. The next one keeps
    // that environment and adds the option, so only the option can account for its success.
    EXPECT_EQ(Run({"tables", "export", (m_dir / "x").string()}, (m_dir / "empty").string()), 1);
    EXPECT_NE(m_strErr.find("表のファイルがありません"), std::string::npos) << m_strErr;
    EXPECT_EQ(Run({"tables", "export", (m_dir / "x").string(), "--data-dir", Prog()}, (m_dir / "empty").string()), 0)
        << m_strErr;
}

TEST_F(TablesCommandTest, DamagedTableWritesNothing)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    const fs::path damaged = m_dir / "prog" / "BarRawSI.tbl";
    const std::string bytes = Contents(damaged);
    // Three bytes are cut off the end of one table; the other four stay whole.
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() - 3);

    EXPECT_EQ(Run({"tables", "export", (m_dir / "out").string(), "--data-dir", Prog()}), 1);
    EXPECT_NE(m_strErr.find("BarRawSI.tbl: 予期しないﾌｧｲﾙ形式です。"), std::string::npos) << m_strErr;
    // Not even the output directory may exist, so the damage has to be found before anything is
    // written, although other tables could be read.
    EXPECT_FALSE(fs::exists(m_dir / "out"));
}

TEST_F(TablesCommandTest, BadTextLineNamesTheLineAndLeavesEveryTable)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    const fs::path text = m_dir / "text";
    ASSERT_EQ(Run({"tables", "export", text.string(), "--data-dir", Prog()}), 0) << m_strErr;

    // The first table would read; the last has a bad line.
    std::ofstream(text / "ConcRaw.tsv", std::ios::app) << "Fc999\t0\t0\t999\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
    // This line has 4 fields where the shape table wants 6. It comes after the 21 lines that were
    // exported, hence the 22 in the message.
    std::ofstream(text / "BarShape.tsv", std::ios::app) << "D57\t0\t64\t57.3\n";
    // Taken before the import, to show afterwards that the good concrete text was not stored
    // either.
    const std::string concBefore = Contents(m_dir / "prog" / "ConcRaw.tbl");
    EXPECT_EQ(Run({"tables", "import", text.string(), "--data-dir", Prog()}), 1);
    EXPECT_NE(m_strErr.find("BarShape.tsv の 22 行目: 項目が 4 個あります。6 個のはずです。"), std::string::npos)
        << m_strErr;
    EXPECT_EQ(Contents(m_dir / "prog" / "ConcRaw.tbl"), concBefore);
}

TEST_F(TablesCommandTest, MissingFilesArePassedOver)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    fs::remove(m_dir / "prog" / "ConcRawSI.tbl");
    const fs::path text = m_dir / "text";
    // A missing table does not make the export fail: the code stays 0 and a message names the file
    // that was passed over.
    ASSERT_EQ(Run({"tables", "export", text.string(), "--data-dir", Prog()}), 0) << m_strErr;
    EXPECT_NE(m_strErr.find("ConcRawSI.tbl がないので書き出しません。"), std::string::npos) << m_strErr;
    EXPECT_FALSE(fs::exists(text / "ConcRawSI.tsv"));
    EXPECT_TRUE(fs::exists(text / "ConcRaw.tsv"));

    // Importing only the shape text leaves the other tables as they are.
    fs::create_directories(m_dir / "shapes");
    fs::copy_file(text / "BarShape.tsv", m_dir / "shapes" / "BarShape.tsv");
    fs::path prog2 = m_dir / "prog2";
    // prog2 starts empty, so a table found in it can come only from this import.
    fs::create_directories(prog2);
    ASSERT_EQ(Run({"tables", "import", (m_dir / "shapes").string(), "--data-dir", prog2.string()}), 0) << m_strErr;
    EXPECT_TRUE(fs::exists(prog2 / "BarShape.tbl"));
    EXPECT_FALSE(fs::exists(prog2 / "ConcRaw.tbl"));

    // No text at all, or no folder: a file error.
    fs::create_directories(m_dir / "none");
    EXPECT_EQ(Run({"tables", "import", (m_dir / "none").string(), "--data-dir", Prog()}), 1);
    EXPECT_EQ(Run({"tables", "import", (m_dir / "nowhere").string(), "--data-dir", Prog()}), 1);
    // m_strErr belongs to the last run, so this is the message for the folder that does not exist,
    // not for the empty one.
    EXPECT_NE(m_strErr.find("フォルダではありません"), std::string::npos) << m_strErr;
}

}  // namespace
