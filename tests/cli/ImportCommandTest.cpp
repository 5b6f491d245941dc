// zilvan-cli import, run as a separate program: the counts on standard
// output, the refused rows and warnings on standard error with their lines,
// all or nothing unless --skip-bad, and the file written as every save is.

#include <string>

#include "support/CliTestSupport.h"
#include "support/JsonTree.h"

namespace fs = std::filesystem;

namespace {

// Runs the import command on a project with the pages W1 and W2 and checks the counts, the
// messages and the file that results. SetUp saves that project, Import writes the CSV text to a
// file and starts the program, and QsOf reads a saved file back through the dump command. The
// fixture therefore relies on a working dump and on its JSON. m_project and m_out decide what
// Import reads and writes, so a test can redirect it by changing them first.
class ImportCommand : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        CZilvan w1, w2;
        w1.m_strMark = "W1";
        w2.m_strMark = "W2";
        m_project = SaveProject("p.zlv", {w1, w2});
    }
    fs::path WriteCsv(const std::string& text)
    {
        // The name is fixed: each call replaces the previous text, and the expected messages
        // contain this path.
        const fs::path path = m_docDir / "walls.csv";
        WriteBytes(path, text);
        return path;
    }
    CliResult Import(const std::string& csv, const std::string& extra = "")
    {
        return RunCli("import " + Q(m_project) + " --csv " + Q(WriteCsv(csv)) + " -o " + Q(m_out) + DataDir() + extra);
    }
    // The Qs of every page of a saved file, in page order.
    std::vector<double> QsOf(const fs::path& path)
    {
        const CliResult r = RunCli("dump " + Q(path) + DataDir());
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. If the output cannot be parsed, the list stays empty and the caller's comparison
        // fails.
        EXPECT_EQ(r.nExit, 0) << r.err;
        std::vector<double> qs;
        if (const std::optional<CJsonTree> tree = CJsonReader::Read(r.out))
            for (const CJsonTree& page : tree->Find("pages")->m_items) qs.push_back(page.Find("m_dQs")->m_dNumber);
        return qs;
    }

    fs::path m_project;
    // Initialized when the fixture is constructed, before SetUp runs, so m_docDir must have its
    // value by then.
    fs::path m_out = m_docDir / "out.zlv";
};

TEST_F(ImportCommand, CountsOnStandardOutputAndTheFileWritten)
{
    // Both pages start with a Qs of 0. W1 changes to 12.5 and counts as updated, W2 gets the value
    // it has and is unchanged, and W3 is new and goes to the end.
    const CliResult r = Import("符号,Qs(t)\r\nW1,12.5\r\nW2,0\r\nW3,7\r\n");
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(r.out, "updated 1\nadded 1\nunchanged 1\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(QsOf(m_out), (std::vector<double>{12.5, 0, 7}));
    EXPECT_EQ(QsOf(m_project), (std::vector<double>{0, 0})) << "FILE stays as it was";
}

TEST_F(ImportCommand, AllOrNothingUnlessSkipBad)
{
    const std::string csv = "符号,Qs(t),備考\r\nW1,12.5,x\r\n,1,x\r\nW2,abc,x\r\nW3,Fc,\r\n";
    const std::string err = m_docDir.string() + "/walls.csv:1: 取り込まない列: 備考\n" + m_docDir.string() +
                            "/walls.csv:3: 取り込めません: 符号が空です。\n" + m_docDir.string() +
                            "/walls.csv:4: 取り込めません: 「Qs(t)」の「abc」: 数字を入力してください。\n" +
                            m_docDir.string() +
                            "/walls.csv:5: 取り込めません: 「Qs(t)」の「Fc」: 数字を入力してください。\n";
    const CliResult all = Import(csv);
    EXPECT_EQ(all.nExit, 1);
    EXPECT_EQ(all.out, "");
    // Only the beginning is compared, which leaves room for further text after the refused rows;
    // with --skip-bad the whole of standard error must match.
    EXPECT_EQ(all.err.substr(0, err.size()), err);
    EXPECT_FALSE(fs::exists(m_out)) << "no OUT with a row refused";

    const CliResult skip = Import(csv, " --skip-bad");
    ASSERT_EQ(skip.nExit, 0) << skip.err;
    // Refused rows enter none of the counts: W2 keeps its 0 without counting as unchanged, and W3
    // is not added.
    EXPECT_EQ(skip.out, "updated 1\nadded 0\nunchanged 0\n");
    EXPECT_EQ(skip.err, err);
    EXPECT_EQ(QsOf(m_out), (std::vector<double>{12.5, 0}));
}

TEST_F(ImportCommand, OutMayBeTheFileItself)
{
    m_out = m_project;
    const CliResult r = Import("符号,Qs(t)\r\nW2,3.25\r\n");
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(QsOf(m_project), (std::vector<double>{0, 3.25}));
}

TEST_F(ImportCommand, WrongUsageAndUnreadableFiles)
{
    // All rows are built before the first run, so walls.csv then holds the text of the last
    // WriteCsv call. The case without -o does not depend on it, as it ends on its usage error.
    const struct {
        const char* name;
        std::string args;
        int nExit;
        const char* err;  // what standard error begins with
    } cases[] = {
        {"no -o", "import " + Q(m_project) + " --csv " + Q(WriteCsv("符号\r\n")), 2, "-o OUT.zlv を指定してください。"},
        {"no CSV file", "import " + Q(m_project) + " --csv " + Q(m_docDir / "none.csv") + " -o " + Q(m_out) + DataDir(),
         1, ""},
        {"no mark column",
         "import " + Q(m_project) + " --csv " + Q(WriteCsv("Qs(t)\r\n1\r\n")) + " -o " + Q(m_out) + DataDir(), 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliResult r = RunCli(c.args);
        EXPECT_EQ(r.nExit, c.nExit);
        EXPECT_EQ(r.out, "");
        // An empty expected text matches any output, so the next check makes sure that something
        // was said.
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        EXPECT_NE(r.err, "");
        EXPECT_FALSE(fs::exists(m_out));
    }
}

}  // namespace
