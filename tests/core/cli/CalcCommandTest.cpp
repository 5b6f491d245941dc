// zilvan-cli calc, run as a separate program on documents written by the
// document class, with the shipped material tables in its program directory.

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/Csv.h"
#include "support/CliTestSupport.h"
#include "support/CsvRows.h"

namespace fs = std::filesystem;

namespace {

// Runs the calc command as a user would and judges it by exit code, standard output, standard
// error and the bytes left on disk. SetUp imports the shipped tables first, because calc refuses a
// program directory without any. The tests then save a small project, run the command on it and
// look for results in the printed document, the CSV or a dump of the saved file. Exit code 0
// covers pages with input errors too, 1 means a file or folder could not be used, and 2 means
// wrong usage.
class CalcCommand : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        const CliResult r = RunCli("tables import " + Q(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables") + DataDir());
        // A fatal failure in SetUp keeps gtest from running the test body, so a failed import is
        // reported here and not as a string of odd calc errors.
        ASSERT_EQ(r.nExit, 0) << r.err;
    }

    // The arguments are one piece of command line, so paths go through Q. DataDir() is appended
    // directly after them and brings its own leading space.
    CliResult Calc(const std::string& args) { return RunCli("calc " + args); }

    // The worked example: the defaults with a 1000 x 1000 opening and Qs = 50 t.
    static CZilvan WorkedExample(const char* mark)
    {
        CZilvan p;
        p.m_strMark = mark;
        p.m_dOpeningWidth = p.m_dOpeningHeight = 1000;
        p.m_dQs = 50;
        return p;
    }
    // A name missing from the tables, such as Fc999, gives a page with an input error; Fc210 gives
    // one that can be calculated.
    static CZilvan WithConcrete(const char* mark, const char* concrete)
    {
        CZilvan p;
        p.m_strMark = mark;
        p.m_strConcrete = concrete;
        p.m_dQs = 10;
        return p;
    }
    // Searches the whole output, so a match does not show which page it came from.
    static bool Has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }
};

TEST_F(CalcCommand, CalculatesEveryPageAndPrintsTheDocument)
{
    CZilvan stale = WithConcrete("W3", "Fc999");
    // Old results are planted on the page that cannot be calculated. The judgement must drop to 0
    // and the old message must go, although no new result replaces them.
    stale.m_nJudge1 = 1;
    stale.m_arrWarnings = {"old"};
    const fs::path path = SaveProject("p.zlv", {WorkedExample("W1"), WithConcrete("W2", "Fc210"), stale});
    const std::string before = ReadBytes(path);

    const CliResult r = Calc(Q(path) + DataDir());
    // A page with an undefined material is a result to report, not a failure of the command, so
    // the exit code stays 0.
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // For W1, QD = 2 x 50 = 100 exceeds Q1 = 73.5, which gives judgement 2, NG. The 0 belongs to
    // W3.
    const char* expected[] = {
        "\"m_strMark\":\"W1\"",
        "\"m_dQD\":100,\"m_dQ1\":73.5",
        "\"m_nJudge1\":2",
        "\"m_nBarCountV\":3,\"m_nBarCountH\":4,\"m_nBarCountD\":0",
        "\"m_nJudge1\":0,",
        "\"messages\":[\"[W3]\",\"  E:コンクリート材質が未定義です\"]}\n",
    };
    for (const char* s : expected) EXPECT_TRUE(Has(r.out, s)) << s << "\n" << r.out;
    EXPECT_FALSE(Has(r.out, "\"old\"")) << "the messages of the last calculation are replaced";
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(r.out.rfind("{\"fileVersion\":\"1.03\",", 0), 0u);
    EXPECT_EQ(ReadBytes(path), before) << "without -o the file is not written";
}

// The saved project reads back with the results and message lines printed.
TEST_F(CalcCommand, SavesTheCalculatedProjectAsTheProgramSaves)
{
    const fs::path in = SaveProject("in.zlv", {WorkedExample("W1"), WithConcrete("W2", "x")});
    const fs::path out = m_docDir / "out.zlv";
    // Removed first so that finding it after the run proves that calc wrote it.
    fs::remove(m_progDir / "Zilvan.def");

    const CliResult calc = Calc("-o " + Q(out) + " " + Q(in) + DataDir());
    ASSERT_EQ(calc.nExit, 0) << calc.err;
    EXPECT_TRUE(fs::exists(m_progDir / "Zilvan.def"));
    const CliResult dump = RunCli("dump " + Q(out) + DataDir());
    ASSERT_EQ(dump.nExit, 0) << dump.err;
    // Equal text means that the results and messages survived the save and the reading back.
    EXPECT_EQ(dump.out, calc.out);
    EXPECT_TRUE(Has(dump.out, "\"messages\":[\"[W2]\",\"  E:コンクリート材質が未定義です\"]"));
}

// The project's formula decides r; a file of an older version (computed
// with r = min(r1, r2)) is saved in the current format and keeps that formula.
TEST_F(CalcCommand, ReductionFormulaAndOlderFiles)
{
    // The last argument selects the formula without r3. Q1 = 0.7818 x 15 x 700 x 10.5 is about
    // 86190 kg, against 73500 with r3 = 2/3.
    const fs::path rc = SaveProject("rc.zlv", {WorkedExample("W1")}, 0, 1);
    CliResult r = Calc(Q(rc) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\"m_dQ1\":86.19")) << r.out;   // r = r2 = 0.7818 instead of r3

    const fs::path old = m_docDir / "old.zlv";
    // The first byte, 0x0B, is 11, the length of the text "Zilvan 1.02". The explicit sizes matter
    // because a std::string built from a plain literal would end at the first zero byte.
    WriteBytes(old, std::string("\x0BZilvan 1.02", 12) + std::string(3, '\0') + std::string("\x00\x00\x00\x00", 4));
    const fs::path out = m_docDir / "out.zlv";
    r = Calc(Q(old) + DataDir() + " -o " + Q(out));
    ASSERT_EQ(r.nExit, 0) << r.err;
    // The printed document names the version that was read, 1.02, while the file written by the
    // same run carries 1.03.
    EXPECT_EQ(r.out.rfind("{\"fileVersion\":\"1.02\",", 0), 0u) << r.out;
    EXPECT_EQ(ReadBytes(out).substr(0, 12), std::string("\x0BZilvan 1.03", 12));
    r = RunCli("dump " + Q(out) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\"m_nRateFormula\":1,\"pages\":[]")) << r.out;
}

// --csv: the results of every page, calculated first, as the program's CSV
// output writes them; the file itself is not written.
TEST_F(CalcCommand, CsvPrintsTheCalculatedResultsOfEveryPage)
{
    CZilvan stale = WorkedExample("W2");
    stale.m_nJudge1 = 1;
    const fs::path path = SaveProject("p.zlv", {WorkedExample("W1"), stale, WithConcrete("W3", "Fc999")});
    const std::string before = ReadBytes(path);

    const CliResult r = Calc(Q(path) + DataDir() + " --csv");
    ASSERT_EQ(r.nExit, 0) << r.err;
    // The output opens with the UTF-8 byte order mark, directly followed by the first column
    // title.
    EXPECT_EQ(r.out.rfind("\xEF\xBB\xBF符号,ｺﾝｸﾘｰﾄ材質,", 0), 0u) << r.out;
    const std::vector<csv::CRecord> lines = CsvRows(r.out);
    // One heading line and three pages, so lines[2] is the second page.
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string>& w2 = lines[2].m_fields;
    // Stops before the fields are indexed if the number of columns has changed.
    ASSERT_EQ(w2.size(), 55u);
    EXPECT_EQ(w2[0], "W2");
    EXPECT_EQ(w2[18], "100.00");   // QD = n･Qs
    EXPECT_EQ(w2[19], "73.50");    // Q1
    EXPECT_EQ(w2[20], "NG");       // the old OK is calculated again
    // The CSV gives the bare message, without the "  E:" that stands before it in the JSON
    // messages.
    EXPECT_EQ(lines[3].m_fields[53], "コンクリート材質が未定義です");
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(CalcCommand, FilesThatCannotBeReadOrWrittenExitWith1)
{
    const fs::path good = SaveProject("good.zlv", {CZilvan()});
    const fs::path missing = m_docDir / "missing.zlv";
    CliResult r = Calc(Q(missing) + DataDir());
    EXPECT_EQ(r.nExit, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, missing.string() + " が見つかりませんでした。\n");

    r = Calc(Q(good) + DataDir() + " -o " + Q(m_docDir / "no-such-folder" / "out.zlv"));
    EXPECT_EQ(r.nExit, 1);
    EXPECT_NE(r.err, "");
    // A missing output folder is an error and is not created on the way.
    EXPECT_FALSE(fs::exists(m_docDir / "no-such-folder"));
}

// A mistyped program directory would read as a program without tables: every
// page rewritten with missing materials. It is refused before anything is
// read or written, whether --data-dir or ZILVAN_HOME names it.
TEST_F(CalcCommand, ProgramDirectoryThatIsNoFolderOrHoldsNoTableIsRefused)
{
    const fs::path good = SaveProject("good.zlv", {WorkedExample("W1")});
    const std::string before = ReadBytes(good);
    const fs::path plainFile = m_root / "plain-file";
    WriteBytes(plainFile, "x");
    const fs::path empty = m_root / "empty";
    fs::create_directories(empty);
    const struct {
        fs::path dir;
        std::string message;
    } dirs[] = {
        {m_root / "nonexistent", " はフォルダではありません。\n"},
        {plainFile, " はフォルダではありません。\n"},
        {empty, " に表のファイルがありません。\n"},
    };
    // calc is told to write over its own input, so a refusal that came too late would show up as
    // changed bytes in good.zlv.
    std::vector<std::string> commands = {"calc " + Q(good) + " -o " + Q(good), "dump " + Q(good), "sheet " + Q(good)};
#ifdef ZILVAN_CLI_PRINTS
    // Added only in builds that define the macro, as the print command is not expected in others.
    commands.push_back("print " + Q(good) + " -o " + Q(m_docDir / "good.pdf"));
#endif
    for (const auto& d : dirs) {
        for (const std::string& command : commands) {
            for (const bool bHome : {false, true}) {
                SCOPED_TRACE(command + (bHome ? " ZILVAN_HOME=" : " --data-dir ") + d.dir.string());
                // The directory is named either in the environment or by the option, never both,
                // so each way is tested alone.
                const CliResult r = bHome ? RunCli(command, "ZILVAN_HOME=" + Q(d.dir))
                                          : RunCli(command + " --data-dir " + Q(d.dir));
                EXPECT_EQ(r.nExit, 1);
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(r.err, d.dir.string() + d.message);
                EXPECT_EQ(ReadBytes(good), before) << "nothing is written";
            }
        }
    }
    // The policy and an import need no table there; a folder they need.
    EXPECT_EQ(RunCli("policy --data-dir " + Q(empty)).nExit, 0);
    // This command skips the table check but still insists on a folder.
    EXPECT_EQ(RunCli("policy --data-dir " + Q(plainFile)).nExit, 1);
    const std::string shipped = Q(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables");
    EXPECT_EQ(RunCli("tables import " + shipped + " --data-dir " + Q(m_root / "nonexistent")).nExit, 1);
    EXPECT_FALSE(fs::exists(m_root / "nonexistent"));
    // The order matters: the folder must stay empty through the refusals above. This import fills
    // it, and the same folder is then accepted by calc.
    EXPECT_EQ(RunCli("tables import " + shipped + " --data-dir " + Q(empty)).nExit, 0);
    EXPECT_EQ(RunCli("calc " + Q(good) + " --data-dir " + Q(empty)).nExit, 0) << "a program folder now";
    EXPECT_FALSE(fs::exists(m_docDir / "good.pdf"));
}

TEST_F(CalcCommand, WrongUsageExitsWith2)
{
    const fs::path good = SaveProject("good.zlv", {CZilvan()});
    // These cover no arguments, an option without its value, an empty output name, a repeated
    // option, two input files, an unknown option and, last, an output without any input.
    const std::string cases[] = {
        "",
        "-o",
        Q(good) + " -o",
        Q(good) + " -o ''",
        Q(good) + " -o a.zlv -o b.zlv",
        Q(good) + " " + Q(good),
        Q(good) + " --data-dir",
        "--bogus " + Q(good),
        "-o " + Q(m_docDir / "x.zlv") + DataDir(),
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const CliResult r = Calc(args);
        EXPECT_EQ(r.nExit, 2);
        // Usage goes to standard error alone, so a program reading the output never takes it for a
        // document.
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Has(r.err, "calc FILE.zlv [--data-dir DIR] [-o OUT.zlv]")) << r.err;
    }
    EXPECT_FALSE(fs::exists(m_docDir / "x.zlv"));
}

TEST_F(CalcCommand, OutputThatIsNoRegularFileIsRefusedAndLeftAlone)
{
    const fs::path path = SaveProject("p.zlv", {WorkedExample("W1")});
    // Opening a pipe for writing normally blocks until someone reads it, so the command has to
    // look at the file type before it opens the output.
    ASSERT_EQ(::mkfifo((m_docDir / "pipe.zlv").c_str(), 0600), 0);
    // The link's target does not exist. Writing through the link would create nowhere.zlv, which
    // the last check of this test rules out.
    fs::create_symlink(m_docDir / "nowhere.zlv", m_docDir / "dangling.zlv");
    for (const char* name : {"pipe.zlv", "dangling.zlv"}) {
        SCOPED_TRACE(name);
        // symlink_status looks at the link itself and does not follow it. Comparing the type
        // afterwards also catches a save that replaces the pipe or link with a regular file.
        const fs::file_type type = fs::symlink_status(m_docDir / name).type();
        const CliResult r = Calc(Q(path) + DataDir() + " -o " + Q(m_docDir / name));
        EXPECT_EQ(r.nExit, 1);
        EXPECT_EQ(r.err, "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。\n");
        EXPECT_EQ(fs::symlink_status(m_docDir / name).type(), type);
    }
    EXPECT_FALSE(fs::exists(m_docDir / "nowhere.zlv"));
}

}  // namespace
