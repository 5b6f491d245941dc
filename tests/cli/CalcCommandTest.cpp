// zilvan-cli calc, run as a separate program on documents written by the
// document class, with the shipped material tables in its program directory.

#include <sys/stat.h>

#include <string>
#include <vector>

#include "core/platform/Csv.h"
#include "support/CliTestSupport.h"
#include "support/CsvRows.h"
#include "support/JsonTree.h"

namespace fs = std::filesystem;

namespace {

// Adds the shipped tables to the program directory that CliTest sets up, then lets the tests run
// the separate calc program on projects they have saved. The static helpers make pages with known
// results and pick the pages out of the printed JSON.
class CalcCommand : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        // The tables come in through the program's own import command. DataDir() is joined on
        // without a space, so it has to bring its own, here and below.
        const CliResult r = RunCli("tables import " + Q(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables") + DataDir());
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs without
        // its tables.
        ASSERT_EQ(r.nExit, 0) << r.err;
    }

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
    // An unknown name such as Fc999 or x is stored as it is; that is how the tests get a page
    // whose concrete is undefined.
    static CZilvan WithConcrete(const char* mark, const char* concrete)
    {
        CZilvan p;
        p.m_strMark = mark;
        p.m_strConcrete = concrete;
        p.m_dQs = 10;
        return p;
    }
    static bool Has(const std::string& out, const std::string& part) { return out.find(part) != std::string::npos; }
    // The pages of what calc printed.
    static std::vector<CJsonTree> Pages(const std::string& out)
    {
        // Text that is not JSON or has no pages gives an empty vector, so callers assert the size
        // before they index. EXPECT is used because a fatal ASSERT needs a function that returns
        // void.
        const std::optional<CJsonTree> tree = CJsonReader::Read(out);
        EXPECT_TRUE(tree) << "not JSON: " << out;
        const CJsonTree* pPages = tree ? tree->Find("pages") : nullptr;
        return pPages ? pPages->m_items : std::vector<CJsonTree>{};
    }
};

TEST_F(CalcCommand, CalculatesEveryPageAndPrintsTheDocument)
{
    // The old judgement 1 and the old message must both give way to what the new calculation
    // finds.
    CZilvan stale = WithConcrete("W3", "Fc999");
    stale.m_nJudge1 = 1;
    stale.m_arrWarnings = {"old"};
    const fs::path path = SaveProject("p.zlv", {WorkedExample("W1"), WithConcrete("W2", "Fc210"), stale});
    const std::string before = ReadBytes(path);

    const CliResult r = Calc(Q(path) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Q1 73.5 lies under QD 100, hence judgement 2 for W1. The message list begins with W3, so the
    // two pages before it gave none; the closing brace and line end fix the list as the last
    // member.
    const char* expected[] = {
        "\"m_strMark\":\"W1\"", "\"m_dQD\":100,\"m_dQ1\":73.5",
        "\"m_nJudge1\":2",      "\"m_nBarCountV\":3,\"m_nBarCountH\":4,\"m_nBarCountD\":0",
        "\"m_nJudge1\":0,",     "\"messages\":[\"[W3]\",\"  E:コンクリート材質が未定義です\"]}\n",
    };
    for (const char* s : expected) EXPECT_TRUE(Has(r.out, s)) << s << "\n" << r.out;
    EXPECT_FALSE(Has(r.out, "\"old\"")) << "the messages of the last calculation are replaced";
    EXPECT_EQ(r.out.rfind("{\"fileVersion\":\"1.03\",", 0), 0u);
    EXPECT_EQ(ReadBytes(path), before) << "without -o the file is not written";
}

// The saved project reads back with the results and message lines printed.
TEST_F(CalcCommand, SavesTheCalculatedProjectAsTheProgramSaves)
{
    const fs::path in = SaveProject("in.zlv", {WorkedExample("W1"), WithConcrete("W2", "x")});
    const fs::path out = m_docDir / "out.zlv";
    // Removed so that its return shows that the run with -o writes it, not something done earlier.
    fs::remove(m_progDir / "Zilvan.def");

    const CliResult calc = Calc("-o " + Q(out) + " " + Q(in) + DataDir());
    ASSERT_EQ(calc.nExit, 0) << calc.err;
    EXPECT_TRUE(fs::exists(m_progDir / "Zilvan.def"));
    const CliResult dump = RunCli("dump " + Q(out) + DataDir());
    ASSERT_EQ(dump.nExit, 0) << dump.err;
    // What calc printed is what the file holds, with the verdict and the
    // ratio of each wall added at the end of its page.
    std::optional<CJsonTree> printed = CJsonReader::Read(calc.out);
    ASSERT_TRUE(printed);
    // Find points into m_items, so its distance from the first element is the index of the pages;
    // through that index the test gets a member it may change.
    CJsonTree& pages = printed->m_items[static_cast<std::size_t>(printed->Find("pages") - &printed->m_items[0])];
    for (CJsonTree& page : pages.m_items) {
        ASSERT_GE(page.m_keys.size(), 2u);
        EXPECT_EQ(page.m_keys[page.m_keys.size() - 2], "verdict");
        EXPECT_EQ(page.m_keys.back(), "ratio");
        // Names and values are parallel lists and have to be cut alike, or the comparison below
        // would not match them.
        page.m_keys.resize(page.m_keys.size() - 2);
        page.m_items.resize(page.m_items.size() - 2);
    }
    EXPECT_EQ(*printed, *CJsonReader::Read(dump.out));
    EXPECT_TRUE(Has(dump.out, "\"messages\":[\"[W2]\",\"  E:コンクリート材質が未定義です\"]"));
}

// The project's formula decides r; a file of an older version (computed
// with r = min(r1, r2)) is saved in the current format and keeps that formula.
TEST_F(CalcCommand, ReductionFormulaAndOlderFiles)
{
    // 86.19 / 0.7818 is about 110.25, and two thirds of 110.25 is the 73.5 of the other tests:
    // only r differs.
    const fs::path rc = SaveProject("rc.zlv", {WorkedExample("W1")}, 0, 1);
    CliResult r = Calc(Q(rc) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "\"m_dQ1\":86.19")) << r.out;  // r = r2 = 0.7818 instead of r3

    const fs::path old = m_docDir / "old.zlv";
    // The first byte, 0x0B or 11, is the length of the text after it, which makes 12 with the byte
    // itself. The explicit counts keep the zero bytes, at which a plain C string would end.
    WriteBytes(old, std::string("\x0BZilvan 1.02", 12) + std::string(3, '\0') + std::string("\x00\x00\x00\x00", 4));
    const fs::path out = m_docDir / "out.zlv";
    r = Calc(Q(old) + DataDir() + " -o " + Q(out));
    ASSERT_EQ(r.nExit, 0) << r.err;
    // The printed document names the version that was read, 1.02, while the saved file starts with
    // 1.03.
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
    EXPECT_EQ(r.out.rfind("\xEF\xBB\xBF符号,ｺﾝｸﾘｰﾄ材質,", 0), 0u) << r.out;
    const std::vector<csv::CRecord> lines = CsvRows(r.out);
    // One header row and three pages make 4, so lines[2] is the second page.
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string>& w2 = lines[2].m_fields;
    ASSERT_EQ(w2.size(), 63u);
    EXPECT_EQ(w2[0], "W2");
    EXPECT_EQ(w2[18], "100.00");  // QD
    EXPECT_EQ(w2[19], "73.50");   // Q1
    EXPECT_EQ(w2[20], "NG");      // the old OK is calculated again
    // Q1 alone is NG, yet the wall passes: 100 / 136.95 gives the 0.730 below, which is under 1.
    EXPECT_EQ(w2[55], "OK");      // the verdict: Q2 is OK
    EXPECT_EQ(w2[56], "0.730");   // QD/Qa
    EXPECT_EQ(w2[57], "136.95");  // Qa
    EXPECT_EQ(w2[58], "10.50");   // fs of the calculation
    EXPECT_EQ(w2[62], "r3");      // the r that gives r
    EXPECT_EQ(lines[3].m_fields[53], "コンクリート材質が未定義です");
    EXPECT_EQ(lines[3].m_fields[55], "エラー");
    EXPECT_EQ(lines[3].m_fields[56], "");
    EXPECT_EQ(ReadBytes(path), before);
}

// Every page carries its verdict and QD/Qa (null when there is none).
TEST_F(CalcCommand, EveryPageHasItsVerdictAndRatio)
{
    // With Qs 110 QD becomes 220, twice Qs, as 50 gives 100 in the worked example.
    CZilvan weak = WithConcrete("W3", "Fc210");
    weak.m_dQs = 110;
    CZilvan open = WorkedExample("W4");
    open.m_dOpeningWidth = 2400;
    open.m_dOpeningHeight = 1500;
    const fs::path path = SaveProject("p.zlv", {WorkedExample("W1"), WithConcrete("W2", "Fc999"), weak, open});
    const CliResult r = Calc(Q(path) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    const std::vector<CJsonTree> pages = Pages(r.out);
    ASSERT_EQ(pages.size(), 4u);
    // A positive dRatio is compared as a value. -1 stands for a ratio that must be null, -2 for
    // one that must be a number whose value is left open.
    const struct {
        const char* verdict;
        double dRatio;
    } expected[] = {
        {"OK", 100 / 136.95125},
        {"エラー", -1},
        {"NG", 220 / (138.45 + 2 * 33.4884375)},
        {"適用範囲外", -2},
    };
    // The third wall comes to 220 / 205.43, about 1.071 and over 1, hence NG; the first to about
    // 0.730, hence OK.
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pages[i].Find("verdict")->m_str, expected[i].verdict);
        const CJsonTree& ratio = *pages[i].Find("ratio");
        if (expected[i].dRatio == -1) {
            EXPECT_EQ(ratio.m_kind, CJsonTree::null);
        } else if (expected[i].dRatio > 0) {
            EXPECT_NEAR(ratio.m_dNumber, expected[i].dRatio, 1e-12);
        } else {
            EXPECT_EQ(ratio.m_kind, CJsonTree::number);
        }
        EXPECT_EQ(pages[i].Find("trace"), nullptr) << "only with --trace";
    }
}

// --trace: the values the calculation used, in its units, null where it
// did not reach them.
TEST_F(CalcCommand, TraceGivesTheValuesOnTheWay)
{
    const fs::path path = SaveProject("p.zlv", {WorkedExample("W1"), WithConcrete("W2", "Fc999")});
    const CliResult r = Calc(Q(path) + DataDir() + " --trace");
    ASSERT_EQ(r.nExit, 0) << r.err;
    const std::vector<CJsonTree> pages = Pages(r.out);
    ASSERT_EQ(pages.size(), 2u);
    const CJsonTree& trace = *pages[0].Find("trace");
    // Compares the names and their order at once, so a key added, renamed or moved makes the test
    // fail.
    EXPECT_EQ(trace.m_keys, (std::vector<std::string>{"units", "Fc",          "fs", "ft",      "wft_wall", "wft_hoop",
                                                      "r",     "r_governing", "aw", "ps",      "ps_used",  "columns",
                                                      "Qa",    "ratio",       "Q0", "Q0_from", "l",        "h",
                                                      "lo2",   "ho2",         "aV", "aH",      "aD"}));
    EXPECT_EQ(trace.Find("units")->Find("stress")->m_str, "kg/cm2");
    EXPECT_EQ(trace.Find("units")->Find("force")->m_str, "t");
    const struct {
        const char* key;
        double dValue;
    } values[] = {
        {"Fc", 210},  {"fs", 10.5}, {"ft", 3000}, {"wft_wall", 3000}, {"aw", 1.42}, {"Qa", 136.95125},
        {"Q0", 92.3}, {"l", 650},   {"h", 250},   {"lo2", 100},       {"aD", 1.27},
    };
    // Q0 92.3 is two thirds of the 138.45 that the verdict test uses for its W3, in line with the
    // r3 and r*Qw checked below.
    for (const auto& v : values) EXPECT_NEAR(trace.Find(v.key)->m_dNumber, v.dValue, 1e-9) << v.key;
    EXPECT_EQ(trace.Find("r_governing")->m_str, "r3");
    EXPECT_EQ(trace.Find("Q0_from")->m_str, "r*Qw");
    const CJsonTree& column = trace.Find("columns")->m_items.at(1);
    EXPECT_EQ(column.m_keys, (std::vector<std::string>{"b", "D", "d", "j", "pw", "pw_used", "Qc"}));
    EXPECT_NEAR(column.Find("j")->m_dNumber, 39.375, 1e-12);
    EXPECT_EQ(trace.Find("ratio")->m_dNumber, pages[0].Find("ratio")->m_dNumber);

    // The undefined concrete stops the calculation early, but the trace keeps its keys and
    // columns, with null in them.
    const CJsonTree& stopped = *pages[1].Find("trace");
    for (const char* key : {"Fc", "fs", "Qa", "ratio", "Q0", "Q0_from"})
        EXPECT_EQ(stopped.Find(key)->m_kind, CJsonTree::null) << key;
    EXPECT_EQ(stopped.Find("columns")->m_items.at(0).Find("Qc")->m_kind, CJsonTree::null);

    // The CSV has no place for the trace.
    const CliResult both = Calc(Q(path) + DataDir() + " --csv --trace");
    EXPECT_EQ(both.nExit, 2);
    EXPECT_EQ(both.out, "");
}

// A project made where the tables held a concrete these lack and another
// SD295: the project's concrete serves, the local SD295 serves, stderr says both.
TEST_F(CalcCommand, MaterialsOfTheProjectAndTheTablesAreToldOnStandardError)
{
    // The document is changed in memory and then saved, so the file carries a concrete the tables
    // lack and an SD295 with 2950 where the table has 3000.
    CZilvanDoc& doc = NewProject({WorkedExample("W1")});
    doc.GetCurrentPage()->m_strConcrete = "Fc24N";
    auto pConcrete = std::make_unique<CConcreteRaw>();
    pConcrete->m_strName = "Fc24N";
    pConcrete->m_nKind = 1;
    pConcrete->m_dFc = 240;
    pConcrete->FillDerivedAllowables(0);
    doc.m_pCnt->m_listConcrete.AddTail(std::move(pConcrete));
    doc.m_pCnt->FindBarMaterial("SD295")->m_dShearS = 2950;  // in memory only: no table file changes
    doc.OnCalcAll();
    // The expected Q1, calculated here with the project's SD295 at 2950. The program uses 3000, so
    // the comparison counts on Q1 not depending on that value.
    const double dQ1 = doc.GetCurrentPage()->m_dQ1;
    const fs::path path = SaveAndClose("carried.zlv");

    const CliResult r = Calc(Q(path) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    // Both notes come with exit code 0: they tell which values were used and are no failure.
    EXPECT_EQ(r.err, "プロジェクトに保存された材質の値が、この表の値と違います。表の値で計算します。\n\n"
                     "SD295: 短期 せん断 2950 → 3000\n"
                     "表にない材質は、プロジェクトに保存された値を使います:\n"
                     "  コンクリート材質 Fc24N\n");
    char szQ1[64];
    // 17 significant digits identify a double, so even a difference in the last bit of Q1 would
    // show.
    std::snprintf(szQ1, sizeof szQ1, "\"m_dQ1\":%.17g,", dQ1);
    EXPECT_TRUE(Has(r.out, szQ1)) << "Q1 as the project's concrete gives it\n" << r.out;
    EXPECT_TRUE(Has(r.out, "\"materials\":{\"concrete\":[{\"m_strName\":\"Fc24N\",\"m_nKind\":1,"));
    EXPECT_TRUE(Has(r.out, "\"barMaterials\":[{\"m_strName\":\"SD295\",\"m_nKind\":0,\"m_dTensL\":2000,"
                           "\"m_dTensS\":3000,\"m_dShearL\":2000,\"m_dShearS\":3000,"))
        << "the table's SD295 is the one the project carries now";

    const CliResult dump = RunCli("dump " + Q(path) + DataDir());
    ASSERT_EQ(dump.nExit, 0);
    EXPECT_EQ(dump.err, r.err);
}

TEST_F(CalcCommand, FilesThatCannotBeReadOrWrittenExitWith1)
{
    const fs::path good = SaveProject("good.zlv", {CZilvan()});
    const fs::path missing = m_docDir / "missing.zlv";
    CliResult r = Calc(Q(missing) + DataDir());
    EXPECT_EQ(r.nExit, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, missing.string() + " が見つかりませんでした。\n");

    // The folder of the output is missing and must stay missing: -o creates no folders, and the
    // failed save ends with 1.
    r = Calc(Q(good) + DataDir() + " -o " + Q(m_docDir / "no-such-folder" / "out.zlv"));
    EXPECT_EQ(r.nExit, 1);
    EXPECT_NE(r.err, "");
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
    // A path that leads nowhere and a plain file share one message; a folder without tables has
    // another.
    const struct {
        fs::path dir;
        std::string message;
    } dirs[] = {
        {m_root / "nonexistent", " はフォルダではありません。\n"},
        {plainFile, " はフォルダではありません。\n"},
        {empty, " に表のファイルがありません。\n"},
    };
    // calc is told to write over its own input, so a refusal that came too late would show in the
    // bytes of good.zlv.
    std::vector<std::string> commands = {"calc " + Q(good) + " -o " + Q(good), "dump " + Q(good), "sheet " + Q(good)};
#ifdef ZILVAN_CLI_PRINTS
    commands.push_back("print " + Q(good) + " -o " + Q(m_docDir / "good.pdf"));
#endif
    for (const auto& d : dirs) {
        for (const std::string& command : commands) {
            // Three directories, three commands (four with print) and two ways to name the
            // directory make 18 or 24 runs; the trace text names the one that fails.
            for (const bool bHome : {false, true}) {
                SCOPED_TRACE(command + (bHome ? " ZILVAN_HOME=" : " --data-dir ") + d.dir.string());
                const CliResult r =
                    bHome ? RunCli(command, "ZILVAN_HOME=" + Q(d.dir)) : RunCli(command + " --data-dir " + Q(d.dir));
                EXPECT_EQ(r.nExit, 1);
                EXPECT_EQ(r.out, "");
                EXPECT_EQ(r.err, d.dir.string() + d.message);
                EXPECT_EQ(ReadBytes(good), before) << "nothing is written";
            }
        }
    }
    // The policy and an import need no table there; a folder they need.
    EXPECT_EQ(RunCli("policy --data-dir " + Q(empty)).nExit, 0);
    EXPECT_EQ(RunCli("policy --data-dir " + Q(plainFile)).nExit, 1);
    const std::string shipped = Q(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables");
    EXPECT_EQ(RunCli("tables import " + shipped + " --data-dir " + Q(m_root / "nonexistent")).nExit, 1);
    EXPECT_FALSE(fs::exists(m_root / "nonexistent"));
    // The same empty folder takes the import now, so the order counts: the refusals above need it
    // empty, and calc below needs it filled.
    EXPECT_EQ(RunCli("tables import " + shipped + " --data-dir " + Q(empty)).nExit, 0);
    EXPECT_EQ(RunCli("calc " + Q(good) + " --data-dir " + Q(empty)).nExit, 0) << "a program folder now";
    EXPECT_FALSE(fs::exists(m_docDir / "good.pdf"));
}

TEST_F(CalcCommand, WrongUsageExitsWith2)
{
    const fs::path good = SaveProject("good.zlv", {CZilvan()});
    // In order: no argument, -o alone, -o without a name, an empty name, -o twice, two projects,
    // --data-dir without a value, an unknown option, and an output without a project.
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
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Has(r.err, "calc FILE.zlv [--data-dir DIR] [-o OUT.zlv]")) << r.err;
    }
    // The last case names an output that could be written, and it must not appear.
    EXPECT_FALSE(fs::exists(m_docDir / "x.zlv"));
}

TEST_F(CalcCommand, OutputThatIsNoRegularFileIsRefusedAndLeftAlone)
{
    const fs::path path = SaveProject("p.zlv", {WorkedExample("W1")});
    ASSERT_EQ(::mkfifo((m_docDir / "pipe.zlv").c_str(), 0600), 0);
    // The link's target does not exist, so writing through the link would create nowhere.zlv.
    fs::create_symlink(m_docDir / "nowhere.zlv", m_docDir / "dangling.zlv");
    for (const char* name : {"pipe.zlv", "dangling.zlv"}) {
        SCOPED_TRACE(name);
        // symlink_status looks at the link itself; status would follow the dangling link and find
        // no file.
        const fs::file_type type = fs::symlink_status(m_docDir / name).type();
        const CliResult r = Calc(Q(path) + DataDir() + " -o " + Q(m_docDir / name));
        EXPECT_EQ(r.nExit, 1);
        EXPECT_EQ(r.err, "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。\n");
        // A save that put a regular file in place of the pipe or the link would change the type.
        EXPECT_EQ(fs::symlink_status(m_docDir / name).type(), type);
    }
    EXPECT_FALSE(fs::exists(m_docDir / "nowhere.zlv"));
}

}  // namespace
