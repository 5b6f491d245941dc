// zilvan-cli tables export/import, run as a user would.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/CliTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Base names without an extension. The tests append .tbl for a stored table, .tsv for its plain
// text form and .csv for its CSV form.
const char* const kTables[] = {"ConcRaw", "ConcRawSI", "BarRaw", "BarRawSI", "BarShape"};

// The text without its comment lines: what export writes for it.
std::string WithoutComments(const std::string& text)
{
    // Works line by line with the newline kept on the line, so what stays is byte for byte the
    // input. "#a\nb\nc" gives "b\nc": the first line is dropped, and the last is kept without a
    // newline being added. A '#' counts only in the first column.
    std::string out;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t eol = text.find('\n', pos);
        std::string line = text.substr(pos, eol == std::string::npos ? std::string::npos : eol + 1 - pos);
        // Without a final newline pos jumps to the end of the text, which ends the loop; npos + 1
        // would wrap to 0 and start over.
        pos = eol == std::string::npos ? text.size() : eol + 1;
        if (!line.starts_with('#')) out += line;
    }
    return out;
}

// Runs the program as a separate command per step, so the steps of a test share nothing but the
// folders under m_root and m_progDir. Most tests start with ImportShipped, because the .tbl files
// they export or damage come from there.
class TablesCommandTest : public CliTest {
protected:
    // Runs zilvan-cli with the arguments (and ZILVAN_HOME when given); the
    // exit code, with the standard error in m_strErr.
    int Run(const std::vector<std::string>& args, const std::string& home = {})
    {
        std::string line;
        for (const std::string& a : args) line += " " + Q(a);
        // An empty home leaves ZILVAN_HOME out of the command's settings altogether; it does not
        // set it to an empty value.
        const CliResult result = RunCli(line, home.empty() ? "" : "ZILVAN_HOME=" + Q(home));
        // Replaced by each Run, so a message has to be checked before the next command is started.
        m_strErr = result.err;
        return result.nExit;
    }

    // Fills the program directory with .tbl files made from the shipped .tsv texts. The exit code
    // is returned for the caller to assert, since ASSERT_ macros cannot be used in a function that
    // returns a value.
    int ImportShipped()
    {
        return Run({"tables", "import", std::string(ZILVAN_DATA_SOURCE_DIR) + "/tables", "--data-dir", Prog()});
    }
    std::string Prog() const { return m_progDir.string(); }

    // Standard error of the latest Run. Streaming it after ASSERT_EQ(Run(...), 0) shows the right
    // text, because gtest evaluates the streamed part only once the comparison has failed.
    std::string m_strErr;
};

TEST_F(TablesCommandTest, WrongUsageExitsWithTwo)
{
    const std::string d = m_root.string();
    // One mistake per list: a missing or unknown word, a surplus or empty folder, an option
    // without its value, an unknown option, a repeated switch, a switch given a value. All must
    // end with 2, which keeps them apart from the file errors below that end with 1.
    const std::vector<std::vector<std::string>> cases = {
        {"tables"},
        {"tables", "export"},
        {"tables", "copy", d},
        {"tables", "export", d, "extra"},
        {"tables", "import", d, "--data-dir"},
        {"tables", "export", d, "--data-dir="},
        {"tables", "export", d, "--frobnicate"},
        {"tables", "export", ""},
        {"tables", "export", d, "--csv", "--csv"},
        {"tables", "import", d, "--csv=yes"},
    };
    for (const auto& args : cases) {
        // The argument count tells apart cases that end in the same word, such as the two ending
        // in the folder name.
        EXPECT_EQ(Run(args), 2) << args.size() << " " << args.back();
        EXPECT_NE(m_strErr.find("tables export|import DIR"), std::string::npos);
    }
}

TEST_F(TablesCommandTest, ImportThenExportGivesTheShippedTextBack)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    for (const char* name : kTables) EXPECT_TRUE(fs::is_regular_file(m_progDir / (std::string(name) + ".tbl"))) << name;

    // Both ways of naming the program directory.
    ASSERT_EQ(Run({"tables", "export", (m_root / "a").string(), "--data-dir=" + Prog()}), 0) << m_strErr;
    // No --data-dir here: the program directory comes from ZILVAN_HOME alone, and the result must
    // equal that of the option form in folder a.
    ASSERT_EQ(Run({"tables", "export", (m_root / "b").string()}, Prog()), 0) << m_strErr;
    for (const char* name : kTables) {
        const std::string file = std::string(name) + ".tsv";
        const std::string shipped = ReadBytes(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables" / file);
        // Export writes no comment lines, so the shipped text is stripped of its own before the
        // two are compared.
        EXPECT_EQ(ReadBytes(m_root / "a" / file), WithoutComments(shipped)) << file;
        EXPECT_EQ(ReadBytes(m_root / "b" / file), WithoutComments(shipped)) << file;
    }

    // The exported text imports to the same table files, byte for byte.
    ASSERT_EQ(Run({"tables", "import", (m_root / "a").string(), "--data-dir", (m_root / "a").string()}), 0) << m_strErr;
    // Folder a now holds both the exported .tsv files and the .tbl files made from them, while
    // m_progDir still has the tables of the first import to compare with.
    for (const char* name : kTables) {
        const std::string file = std::string(name) + ".tbl";
        EXPECT_EQ(ReadBytes(m_root / "a" / file), ReadBytes(m_progDir / file)) << file;
    }
}

TEST_F(TablesCommandTest, DataDirOptionWinsOverTheEnvironment)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    fs::create_directories(m_root / "empty");
    // Fails because the folder in ZILVAN_HOME has no tables. This shows that the variable is
    // really read; without it the success of the next run would prove nothing about which setting
    // wins.
    EXPECT_EQ(Run({"tables", "export", (m_root / "x").string()}, (m_root / "empty").string()), 1);
    EXPECT_NE(m_strErr.find("表のファイルがありません"), std::string::npos) << m_strErr;
    EXPECT_EQ(Run({"tables", "export", (m_root / "x").string(), "--data-dir", Prog()}, (m_root / "empty").string()), 0)
        << m_strErr;
}

TEST_F(TablesCommandTest, DamagedTableWritesNothing)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    const fs::path damaged = m_progDir / "BarRawSI.tbl";
    const std::string bytes = ReadBytes(damaged);
    // Cuts the last three bytes off the table. The unnamed stream is destroyed at the end of the
    // statement, so the file is flushed and closed before the next command reads it.
    std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() - 3);

    EXPECT_EQ(Run({"tables", "export", (m_root / "out").string(), "--data-dir", Prog()}), 1);
    EXPECT_NE(m_strErr.find("BarRawSI.tbl を読み込めませんでした。"), std::string::npos) << m_strErr;
    // The other four tables are intact, yet not even the output folder may be left behind.
    EXPECT_FALSE(fs::exists(m_root / "out"));
}

TEST_F(TablesCommandTest, BadTextLineNamesTheLineAndLeavesEveryTable)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    const fs::path text = m_root / "text";
    ASSERT_EQ(Run({"tables", "export", text.string(), "--data-dir", Prog()}), 0) << m_strErr;

    // The first table would read; the last has a bad line, after the exported ones.
    const std::string shapes = ReadBytes(text / "BarShape.tsv");
    const auto nBadLine = std::count(shapes.begin(), shapes.end(), '\n') + 1;
    // A well-formed row of 16 fields that makes this text differ from the stored table. If import
    // wrote ConcRaw before it had read BarShape, the comparison at the end would show it.
    std::ofstream(text / "ConcRaw.tsv", std::ios::app) << "Fc999\t0\t0\t999\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
    // Four fields where a shape row has six; the message must give both counts.
    std::ofstream(text / "BarShape.tsv", std::ios::app) << "D57\t0\t64\t57.3\n";
    const std::string concBefore = ReadBytes(m_progDir / "ConcRaw.tbl");
    EXPECT_EQ(Run({"tables", "import", text.string(), "--data-dir", Prog()}), 1);
    EXPECT_NE(m_strErr.find("BarShape.tsv の " + std::to_string(nBadLine) +
                            " 行目: 項目が 4 個あります。6 個のはずです。"),
              std::string::npos)
        << m_strErr;
    EXPECT_EQ(ReadBytes(m_progDir / "ConcRaw.tbl"), concBefore);
}

TEST_F(TablesCommandTest, MissingFilesArePassedOver)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    fs::remove(m_progDir / "ConcRawSI.tbl");
    const fs::path text = m_root / "text";
    ASSERT_EQ(Run({"tables", "export", text.string(), "--data-dir", Prog()}), 0) << m_strErr;
    // A missing table is reported on standard error although the exit code is 0.
    EXPECT_NE(m_strErr.find("ConcRawSI.tbl がないので書き出しません。"), std::string::npos) << m_strErr;
    EXPECT_FALSE(fs::exists(text / "ConcRawSI.tsv"));
    EXPECT_TRUE(fs::exists(text / "ConcRaw.tsv"));

    // Importing only the shape text leaves the other tables as they are.
    fs::create_directories(m_root / "shapes");
    fs::copy_file(text / "BarShape.tsv", m_root / "shapes" / "BarShape.tsv");
    fs::path prog2 = m_root / "prog2";
    // A fresh program directory, so any table found in it after the import can only have come from
    // that import.
    fs::create_directories(prog2);
    ASSERT_EQ(Run({"tables", "import", (m_root / "shapes").string(), "--data-dir", prog2.string()}), 0) << m_strErr;
    EXPECT_TRUE(fs::exists(prog2 / "BarShape.tbl"));
    EXPECT_FALSE(fs::exists(prog2 / "ConcRaw.tbl"));

    // No text at all, or no folder: a file error.
    fs::create_directories(m_root / "none");
    EXPECT_EQ(Run({"tables", "import", (m_root / "none").string(), "--data-dir", Prog()}), 1);
    EXPECT_EQ(Run({"tables", "import", (m_root / "nowhere").string(), "--data-dir", Prog()}), 1);
    // Checks the message of the second run, for the folder that does not exist; the message for
    // the empty folder has been overwritten by then.
    EXPECT_NE(m_strErr.find("フォルダではありません"), std::string::npos) << m_strErr;
}

TEST_F(TablesCommandTest, CsvFormGoesOutAndComesBack)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    const fs::path csv = m_root / "csv";
    ASSERT_EQ(Run({"tables", "export", csv.string(), "--csv", "--data-dir", Prog()}), 0) << m_strErr;
    // The file opens with the UTF-8 byte order mark, then a row naming the unit system, with CRLF
    // line ends. The import of the other unit system's file further down is refused on account of
    // that first row.
    EXPECT_TRUE(ReadBytes(csv / "BarRawSI.csv").starts_with("\xEF\xBB\xBF単位系,ＳＩ単位\r\n名称,種類,長期 引張,"));
    EXPECT_TRUE(ReadBytes(csv / "BarShape.csv").starts_with("\xEF\xBB\xBF単位系,共通\r\n"));
    EXPECT_FALSE(fs::exists(csv / "ConcRaw.tsv"));

    // The bar tables come back byte for byte; concretes come back with the
    // stresses derived anew, which read back the same as the edits show them.
    const fs::path prog2 = m_root / "prog2";
    fs::create_directories(prog2);
    ASSERT_EQ(Run({"tables", "import", csv.string(), "--csv", "--data-dir", prog2.string()}), 0) << m_strErr;
    for (const char* name : {"BarRaw", "BarRawSI", "BarShape"})
        EXPECT_EQ(ReadBytes(prog2 / (std::string(name) + ".tbl")), ReadBytes(m_progDir / (std::string(name) + ".tbl")))
            << name;
    const fs::path again = m_root / "again";
    ASSERT_EQ(Run({"tables", "export", again.string(), "--csv", "--data-dir", prog2.string()}), 0) << m_strErr;
    // Comparing the second CSV with the first closes the round trip for the concretes too, whose
    // .tbl files are left out of the byte comparison above.
    for (const char* name : kTables) {
        const std::string file = std::string(name) + ".csv";
        EXPECT_EQ(ReadBytes(again / file), ReadBytes(csv / file)) << file;
    }
}

TEST_F(TablesCommandTest, CsvOfTheOtherUnitSystemIsRefused)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    const fs::path csv = m_root / "csv";
    ASSERT_EQ(Run({"tables", "export", csv.string(), "--csv", "--data-dir", Prog()}), 0) << m_strErr;
    // Puts the gravity table under the SI name. The target was exported just before, and without
    // overwrite_existing copy_file would throw.
    fs::copy_file(csv / "ConcRaw.csv", csv / "ConcRawSI.csv", fs::copy_options::overwrite_existing);
    const std::string before = ReadBytes(m_progDir / "ConcRawSI.tbl");
    EXPECT_EQ(Run({"tables", "import", csv.string(), "--csv", "--data-dir", Prog()}), 1);
    EXPECT_NE(m_strErr.find(
                  "ConcRawSI.csv の 1 行目: 重力単位の表です。いまの入力単位はＳＩ単位なので取り込めません。"),
              std::string::npos)
        << m_strErr;
    EXPECT_EQ(ReadBytes(m_progDir / "ConcRawSI.tbl"), before);
}

TEST_F(TablesCommandTest, ImportWritesEveryTableOrNone)
{
    ASSERT_EQ(ImportShipped(), 0) << m_strErr;
    const fs::path text = m_root / "text";
    ASSERT_EQ(Run({"tables", "export", text.string(), "--data-dir", Prog()}), 0) << m_strErr;
    // Changes the concrete text, so that a ConcRaw.tbl written before the failure would differ
    // from its saved bytes.
    std::ofstream(text / "ConcRaw.tsv", std::ios::app) << "Fc999\t0\t0\t999\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
    // The last table cannot be written: a folder stands in its place.
    fs::remove(m_progDir / "BarShape.tbl");
    // The .tsv texts were exported before this, so all of them still read well and the failure
    // comes from writing alone.
    fs::create_directory(m_progDir / "BarShape.tbl");
    std::vector<std::string> before;
    // BarShape is skipped because a folder has no bytes to read. The check below walks kTables in
    // the same order with the same exception, which keeps index i in step with this list.
    for (const char* name : kTables)
        if (std::string(name) != "BarShape") before.push_back(ReadBytes(m_progDir / (std::string(name) + ".tbl")));

    EXPECT_EQ(Run({"tables", "import", text.string(), "--data-dir", Prog()}), 1);
    EXPECT_NE(m_strErr.find("BarShape.tbl に書き込めません。"), std::string::npos) << m_strErr;
    std::size_t i = 0;
    for (const char* name : kTables) {
        if (std::string(name) != "BarShape") {
            EXPECT_EQ(ReadBytes(m_progDir / (std::string(name) + ".tbl")), before[i++]) << name;
        }
    }
    // A name with ".tmp-" in it would be a temporary file left over from the failed import.
    for (const auto& entry : fs::directory_iterator(m_progDir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();
}

}  // namespace
