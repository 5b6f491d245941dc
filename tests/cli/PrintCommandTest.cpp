// zilvan-cli print, run as a separate program: the print job into a PDF
// whose text pdftotext gives back and whose papers pdftoppm draws.

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/CliTestSupport.h"

namespace fs = std::filesystem;

namespace {

// A paper drawn by pdftoppm as a grey picture (a PGM file), to find where
// there is ink.
class CGreyPaper {
public:
    // A header that does not parse, or a raster shorter than its size says, leaves the object for
    // IsValid() to reject. Nothing is thrown or reported from here for a bad header.
    explicit CGreyPaper(const std::string& pgm)
    {
        int nMax = 0;
        int nRead = 0;
        // %n does not count in the result, so 3 means both sizes and the maximum were read. It
        // gives the length of the header up to the maximum, and one whitespace byte follows before
        // the pixels: for "P5", "2 3" and "255" on lines of their own nRead is 10 and the pixels
        // begin at 11.
        if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &m_nWidth, &m_nHeight, &nMax, &nRead) == 3)
            m_pixels = pgm.substr(static_cast<std::size_t>(nRead) + 1);
    }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // InkInColumns() indexes m_pixels without a check of its own, so this has to hold before it is
    // called.
    bool IsValid() const { return m_nWidth > 0 && m_pixels.size() >= std::size_t(m_nWidth) * m_nHeight; }
    // Dark pixels in the band of columns [x0, x1).
    int InkInColumns(int x0, int x1) const
    {
        int n = 0;
        // The pixels lie row by row, one byte each. The cast matters where char is signed: white
        // (255) would read as -1 and count as ink. x1 may be at most Width(), or the band runs on
        // into the next row.
        for (int y = 0; y < m_nHeight; ++y)
            for (int x = x0; x < x1; ++x)
                if (static_cast<unsigned char>(m_pixels[std::size_t(y) * m_nWidth + x]) < 128) ++n;
        return n;
    }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::string m_pixels;
};

// Adds to the CLI fixture what a print job needs: imported material tables for --calc and the
// policy texts beside the program. The helpers then make a project, print it and look at the PDF
// as text or as pixels.
class PrintCommand : public CliTest {
protected:
    void SetUp() override
    {
        CliTest::SetUp();
        const CliResult r = RunCli("tables import " + Q(fs::path(ZILVAN_DATA_SOURCE_DIR) / "tables") + DataDir());
        // A fatal failure in SetUp() keeps the test body from running, so no test prints without
        // tables.
        ASSERT_EQ(r.nExit, 0) << r.err;
        for (const char* name : {"計算方針.txt", "計算方針SI.txt"})
            fs::copy_file(fs::path(ZILVAN_PROGRAM_DIR) / name, m_progDir / name);
    }
    // Whether zilvan-cli-print was built (it needs Qt).
    static bool HasPdfOutput()
    {
#ifdef ZILVAN_CLI_PRINTS
        // Chosen when the tests are compiled, so that a build without the PDF output skips the
        // tests instead of failing them.
        return true;
#else
        return false;
#endif
    }

    CliResult Print(const std::string& args) { return RunCli("print " + args); }

    // Draws one paper, counted from 1, at nDpi. The picture goes to the same file at each call, so
    // the result is read back at once and held in memory.
    CGreyPaper Draw(const fs::path& pdf, int nPage, int nDpi)
    {
        const std::string page = std::to_string(nPage);
        const fs::path pgm = m_root / "paper";
        // -f and -l with the same number pick the one paper. -singlefile keeps pdftoppm from
        // adding the page number to the name, so the output is the given root plus .pgm, the name
        // read below.
        RunProcess("pdftoppm -gray -r " + std::to_string(nDpi) + " -f " + page + " -l " + page + " -singlefile " +
                   Q(pdf) + " " + Q(pgm));
        return CGreyPaper(ReadBytes(m_root / "paper.pgm"));
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    // Three walls; W2 has no concrete of that name, so calculating gives it an error.
    static std::vector<CZilvan> Walls()
    {
        CZilvan w1;
        w1.m_strMark = "W1";
        w1.m_dOpeningWidth = w1.m_dOpeningHeight = 1000;
        w1.m_dQs = 50;
        // Copied once w1 has its opening and load, so that the walls differ in nothing but their
        // marks and W2's concrete.
        CZilvan w2 = w1;
        w2.m_strMark = "W2";
        w2.m_strConcrete = "Fc999";
        CZilvan w3 = w1;
        w3.m_strMark = "W3";
        return {w1, w2, w3};
    }
    // Saved as walls.zlv in m_docDir. Tests below name that file by its path and expect it in the
    // folder listing.
    fs::path Project() { return SaveProject("walls.zlv", Walls()); }
};

TEST_F(PrintCommand, WritesThePapersAsRealText)
{
    if (!HasPdfOutput()) GTEST_SKIP() << "built without the PDF output";
    const fs::path pdf = m_docDir / "walls.pdf";
    const CliResult r = Print(Q(Project()) + " -o " + Q(pdf) + DataDir() + " --calc");
    ASSERT_EQ(r.nExit, 0) << r.err;
    // Fc999 is a mere name on the wall, with no concrete of that name added to the project. The
    // error belongs to the message paper, and neither the exit code nor standard error shows it.
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(Has(PdfInfo(pdf), "Pages:           3")) << "policy, sheets, messages";
    // A4 is 210 x 297 mm, which at 72 points an inch makes 595 x 842.
    EXPECT_TRUE(Has(PdfInfo(pdf), "Page size:       595 x 842 pts (A4)"));
    EXPECT_TRUE(Has(RunProcess("pdffonts " + Q(pdf)).out, "IPAMincho"));

    const std::string policy = PdfText(pdf, 1);
    for (const char* part : {"【計算方針】", "・入力単位", "重力単位", "r = min(r1, r2, r3)", "-1-"})
        EXPECT_TRUE(Has(policy, part)) << part << "\n" << policy;
    // The project is in gravity units but the sheet is printed in SI: the 50 t of Qs come out as
    // 50 x 9.80665 = 490.3 kN.
    const std::string sheets = PdfText(pdf, 2);
    for (const char* part : {"符号", "ｺﾝｸﾘｰﾄ材質", "W1", "W2", "W3", "Qs(kN)", "490.3", "NG", "D10@200(D)", "-2-"})
        EXPECT_TRUE(Has(sheets, part)) << part << "\n" << sheets;
    const std::string messages = PdfText(pdf, 3);
    for (const char* part : {"[W2]", "E:コンクリート材質が未定義です", "-3-"})
        EXPECT_TRUE(Has(messages, part)) << part << "\n" << messages;
}

// The papers drawn are counted on standard error when that is a terminal
// (here one that script(1), which every Debian system has, gives it), and
// only then.
TEST_F(PrintCommand, ProgressIsShownOnATerminalOnly)
{
    if (!HasPdfOutput()) GTEST_SKIP() << "built without the PDF output";
    const fs::path pdf = m_docDir / "walls.pdf";
    // Begins with a blank because it is put straight after the program's path; Print() is not used
    // here.
    const std::string args = " print " + Q(Project()) + " -o " + Q(pdf) + DataDir();
    // script runs the command on a pseudo-terminal: -q drops its own messages, -e hands on the
    // exit code of the command and /dev/null takes the typescript. Both output streams of the
    // program end up on that terminal, so the progress is looked for in out, not err. timeout ends
    // a run that hangs.
    const CProcessResult onTerminal =
        RunProcess("timeout 60 script -qec \"env -u ZILVAN_HOME " + std::string(ZILVAN_CLI) + args + "\" /dev/null");
    ASSERT_EQ(onTerminal.nExit, 0) << onTerminal.out;
    // The carriage return writes each count over the last one. Without --calc there is no message
    // paper, hence 2 papers.
    EXPECT_TRUE(Has(onTerminal.out, "\rPDFファイルに出力しています... 2 / 2")) << onTerminal.out;
    EXPECT_TRUE(Has(PdfInfo(pdf), "Pages:           2")) << "policy and sheets";

    // The same job again over the PDF just written, with standard error captured instead of shown
    // on a terminal.
    const CliResult r = Print(Q(Project()) + " -o " + Q(pdf) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(r.err, "") << "not on a terminal";
}

TEST_F(PrintCommand, AConcreteTheTablesLackIsToldAndServes)
{
    if (!HasPdfOutput()) GTEST_SKIP() << "built without the PDF output";
    CZilvan wall;
    wall.m_strConcrete = "Fc24N";
    wall.m_dQs = 50;
    // The document has to get its concrete before SaveAndClose(); doc is not touched after that.
    CZilvanDoc& doc = NewProject({wall});
    auto pConcrete = std::make_unique<CConcreteRaw>();
    pConcrete->m_strName = "Fc24N";
    pConcrete->m_dFc = 240;
    // The list takes over the concrete, and pConcrete is empty from here on.
    doc.m_pCnt->m_listConcrete.AddTail(std::move(pConcrete));
    const fs::path project = SaveAndClose("carried.zlv");
    const fs::path pdf = m_docDir / "carried.pdf";
    const CliResult r = Print(Q(project) + " -o " + Q(pdf) + DataDir() + " --calc");
    ASSERT_EQ(r.nExit, 0) << r.err;
    // Compared as a whole, so a further material or a repeated line would fail too. It is a
    // notice, not an error: the exit code stays 0.
    EXPECT_EQ(r.err, "表にない材質は、プロジェクトに保存された値を使います:\n  コンクリート材質 Fc24N\n");
    const std::string text = PdfText(pdf);
    EXPECT_TRUE(Has(text, "Fc24N")) << text;
    EXPECT_FALSE(Has(text, "未定義")) << "calculated with the project's concrete\n" << text;
}

TEST_F(PrintCommand, HeaderDetailsAndSummaryFromTheSettings)
{
    if (!HasPdfOutput()) GTEST_SKIP() << "built without the PDF output";
    std::vector<CZilvan> walls = Walls();
    walls.pop_back();  // W1 and W2
    // The name and date are stored in the project; IsHeader=1 below is what prints them.
    NewProject(walls).ApplyBuildingName("第一ビル", "2027/01/15", "");
    const fs::path project = SaveAndClose("named.zlv");
    const fs::path pdf = m_docDir / "named.pdf";
    const CliResult r =
        Print(Q(project) + " -o " + Q(pdf) + DataDir() + " --calc --set IsHeader=1 --set IsSummary=1 --set IsDetail=1");
    ASSERT_EQ(r.nExit, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The summary comes between the sheets and the messages, so W2's message moves from paper 3 to
    // paper 4.
    EXPECT_TRUE(Has(PdfInfo(pdf), "Pages:           4")) << "policy, sheets, summary, messages";
    for (int nPaper = 1; nPaper <= 4; ++nPaper) {
        const std::string text = PdfText(pdf, nPaper);
        EXPECT_TRUE(Has(text, "第一ビル") && Has(text, "2027/01/15")) << nPaper << "\n" << text;
    }
    const std::string sheets = PdfText(pdf, 2);
    // The error text is looked for in two parts, so that a line break between them in the narrow
    // sheet does no harm.
    for (const char* part :
         {"Fc, fs(N/mm2)", "20.594", "294.199", "r*Qw", "905.2", "0.730", "コンクリート材質", "が未定義です"})
        EXPECT_TRUE(Has(sheets, part)) << part << "\n" << sheets;
    const std::string summary = PdfText(pdf, 3);
    // The last line counts walls, one to a page of the project: W1 is OK and W2 is the error,
    // which makes 2.
    for (const char* part :
         {"検定比", "QD(kN)", "1343.0", "エラー", "全 2 ページ: OK 1, NG 0, エラー 1, 適用範囲外 0, 未計算 0"})
        EXPECT_TRUE(Has(summary, part)) << part << "\n" << summary;
}

TEST_F(PrintCommand, WhatDoesNotFitIsSaidAndAJobOfPageNumbersOnlyIsRefused)
{
    if (!HasPdfOutput()) GTEST_SKIP() << "built without the PDF output";
    const fs::path project = Project();
    const fs::path pdf = m_docDir / "out.pdf";
    // Settings that make parts of the print overflow give warnings, in this order, and the PDF is
    // still written.
    CliResult r = Print(Q(project) + " -o " + Q(pdf) + DataDir() +
                        " --set OutputRow=2 --set IsDetail=1 --set IsHeader=1 --set TopWhite=3");
    EXPECT_EQ(r.nExit, 0);
    EXPECT_EQ(r.err, "シートが用紙に収まりません。\n上余白にヘッダーが収まりません。\n");
    EXPECT_TRUE(fs::exists(pdf));

    // The PDF of the first job must go, or the checks below that none exists would find it.
    fs::remove(pdf);
    // The third entry carries two settings, since the loop puts --set before the first one only.
    for (const char* setting : {"TopWhite=300", "LeftWhite=220", "FontPoint=512 --set TopWhite=200"}) {
        r = Print(Q(project) + " -o " + Q(pdf) + DataDir() + " --set " + setting);
        EXPECT_EQ(r.nExit, 2) << setting;
        EXPECT_TRUE(Has(r.err, "用紙にはページ番号のほかに何も印刷されません。")) << r.err;
        // Wrong usage exits with 2 as well, but adds the usage text.
        EXPECT_FALSE(Has(r.err, "print FILE.zlv")) << "no usage text: the settings are well formed";
        EXPECT_FALSE(fs::exists(pdf)) << setting;
    }
}

TEST_F(PrintCommand, ThreeSheetsStandSideBySideOnTheSheetPaper)
{
    if (!HasPdfOutput()) GTEST_SKIP() << "built without the PDF output";
    const fs::path pdf = m_docDir / "walls.pdf";
    ASSERT_EQ(Print(Q(Project()) + " -o " + Q(pdf) + DataDir()).nExit, 0);
    // At 254 dpi ten pixels are a millimetre. The sheets begin at the 15 mm
    // margin on a grid of 53 by 107 pixels at 600 dpi (2.24 by 4.53 mm):
    // the first sheet 32 characters wide with its labels, the others 16.
    const CGreyPaper paper = Draw(pdf, 2, 254);
    // Stops the test here, because InkInColumns() would read past the end of a short picture.
    ASSERT_TRUE(paper.IsValid());
    // 16 characters are 16 x 2.24 = 35.9 mm, so from the 15 mm margin the columns change at about
    // 51, 87, 123 and 159 mm. The bands below keep about a millimetre clear of these edges, so
    // that rounding or a line on an edge does not count.
    const int mm = 10;
    EXPECT_EQ(paper.InkInColumns(0, 14 * mm), 0) << "the left margin";
    EXPECT_GT(paper.InkInColumns(16 * mm, 50 * mm), 0) << "labels";
    EXPECT_GT(paper.InkInColumns(52 * mm, 86 * mm), 0) << "W1";
    EXPECT_GT(paper.InkInColumns(88 * mm, 122 * mm), 0) << "W2";
    EXPECT_GT(paper.InkInColumns(124 * mm, 158 * mm), 0) << "W3";
    EXPECT_EQ(paper.InkInColumns(160 * mm, paper.Width()), 0) << "nothing beyond the third sheet";
}

TEST_F(PrintCommand, SettingsPaperAndOrientationComeFromTheOptionsOnly)
{
    if (!HasPdfOutput()) GTEST_SKIP() << "built without the PDF output";
    const fs::path project = Project();
    const fs::path pdf = m_docDir / "out.pdf";
    // A profile of the user's that would print one sheet a paper.
    const fs::path home = m_root / "home";
    fs::create_directories(home / "config" / "Vusk");
    // If this profile were read, the first case would have no policy paper and three sheet papers,
    // 0 + 3 + 1 = 4 instead of the 3 expected.
    WriteBytes(home / "config" / "Vusk" / "Zilvan.conf", "[Print]\nOutputColm=1\nIsDescript=0\n");
    const std::string env = "HOME=" + Q(home) + " XDG_CONFIG_HOME=" + Q(home / "config");
    // The counts are policy + sheets + messages: 1 + 1 + 1 by default, 1 + 3 + 0 with one sheet a
    // paper and no warnings, 0 + 2 + 1 with two a paper and no policy.
    struct Case {
        std::string options;
        // Null where the count depends on the length of the policy text; fiveLinePapers is then
        // used.
        const char* pages;
        // B4 and B5 are the JIS sizes: 257 x 364 mm is 729 x 1032 points, where ISO B4 would be
        // 709 x 1001.
        const char* size;
    };
    // With --calc: a policy paper, the sheets, a message paper (W2's error).
    const Case cases[] = {
        {"", "3", "595 x 842 pts (A4)"},
        {"--set OutputColm=1 --set IsWarning=0", "4", "595 x 842 pts (A4)"},
        {"--set IsDescript=0 --set OutputColm=2 --paper A3 --landscape", "3", "1191 x 842 pts (A3)"},
        {"--paper=B4", "3", "729 x 1032 pts"},
        {"--paper B5 --set LineMax=4", nullptr, "516 x 729 pts"},  // 5 lines a paper at least
        {"--paper Letter --set OutputColm=99", "3", "612 x 792 pts (letter)"},
    };
    // The policy lines as printed, 5 a paper, then a sheet paper and a message paper.
    const CliResult policy = RunCli("policy --output" + DataDir());
    ASSERT_EQ(policy.nExit, 0);
    const long nPolicyLines = std::count(policy.out.begin(), policy.out.end(), '\n');
    // Rounded up to whole papers: 23 lines would give 27 / 5 = 5, and 7 with the two other papers.
    const std::string fiveLinePapers = std::to_string((nPolicyLines + 4) / 5 + 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const CliResult r = RunCli("print " + Q(project) + " -o " + Q(pdf) + DataDir() + " --calc " + c.options, env);
        ASSERT_EQ(r.nExit, 0) << r.err;
        const std::string info = PdfInfo(pdf);
        // The line end after the number keeps 3 from matching 30.
        EXPECT_TRUE(Has(info, "Pages:           " + (c.pages ? std::string(c.pages) : fiveLinePapers) + "\n")) << info;
        EXPECT_TRUE(Has(info, c.size)) << info;
    }
    ASSERT_EQ(Print(Q(project) + " -o " + Q(pdf) + DataDir() +
                    " --set PageFormat=No.%03d --set PageNo=7 --set FontPoint=10 --set FontName=NoSuchFace")
                  .nExit,
              0);
    // PageNo numbers the first paper, so the second is 8, and %03d pads it to 008. An unknown font
    // does not stop the job or lose the text.
    EXPECT_TRUE(Has(PdfText(pdf, 2), "No.008"));
    EXPECT_TRUE(Has(PdfText(pdf, 2), "W1"));
}

TEST_F(PrintCommand, ProjectOrPdfThatCannotBeHandledExitsWith1)
{
    if (!HasPdfOutput()) GTEST_SKIP() << "built without the PDF output";
    const fs::path pdf = m_docDir / "out.pdf";
    CliResult r = Print(Q(m_docDir / "missing.zlv") + " -o " + Q(pdf) + DataDir());
    EXPECT_EQ(r.nExit, 1);
    EXPECT_EQ(r.err, (m_docDir / "missing.zlv").string() + " が見つかりませんでした。\n");
    EXPECT_FALSE(fs::exists(pdf));

    // A folder in the way: the PDF cannot take its place, and nothing is left beside it.
    const fs::path project = Project();
    fs::create_directories(m_docDir / "taken.pdf");
    r = Print(Q(project) + " -o " + Q(m_docDir / "taken.pdf") + DataDir());
    EXPECT_EQ(r.nExit, 1);
    EXPECT_EQ(r.err, (m_docDir / "taken.pdf").string() + " に書き込めませんでした。\n");
    r = Print(Q(project) + " -o " + Q(m_docDir / "no-such-folder" / "out.pdf") + DataDir());
    EXPECT_EQ(r.nExit, 1);
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_docDir)) left.push_back(entry.path().filename());
    // The order of a directory_iterator is unspecified, so the names are sorted before the
    // comparison.
    std::sort(left.begin(), left.end());
    // Neither a temporary file nor the missing folder may remain after the failed jobs.
    EXPECT_EQ(left, (std::vector<std::string>{"taken.pdf", "walls.zlv"}));
}

// The PDF never takes the place of the project itself, whatever name leads
// to it, nor of another file that is no PDF unless --force says so.
TEST_F(PrintCommand, OutputThatIsTheProjectOrNoPdfIsRefusedWith2)
{
    const fs::path project = Project();
    const std::string before = ReadBytes(project);
    // The folder has to exist, or the path sub/../walls.zlv would lead nowhere.
    fs::create_directories(m_docDir / "sub");
    fs::create_symlink(project, m_docDir / "link.zlv");
    // A hard link has a path of its own even once links are resolved, so comparing paths would
    // miss it; the files themselves have to be compared.
    fs::create_hard_link(project, m_docDir / "hard.zlv");
    const fs::path notes = m_docDir / "notes.txt";
    WriteBytes(notes, "not a PDF");
    const struct {
        fs::path out;
        const char* message;
    } cases[] = {
        {project, "印刷する文書のファイルには書き出せません。"},
        {m_docDir / "sub" / ".." / "walls.zlv", "印刷する文書のファイルには書き出せません。"},
        {m_docDir / "link.zlv", "印刷する文書のファイルには書き出せません。"},
        {m_docDir / "hard.zlv", "印刷する文書のファイルには書き出せません。"},
        {notes, "PDF ではないファイルがあります。置き換えるには --force を付けてください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out.string());
        const CliResult r = Print(Q(project) + " -o " + Q(c.out) + DataDir());
        EXPECT_EQ(r.nExit, 2);
        EXPECT_TRUE(Has(r.err, "-o " + c.out.string() + ": " + c.message)) << r.err;
        EXPECT_TRUE(Has(r.err, "print FILE.zlv -o OUT.pdf")) << r.err;
        // --force replaces a file that is no PDF, never the project.
        EXPECT_EQ(Print(Q(project) + " -o " + Q(c.out) + DataDir() + " --force").nExit, c.out == notes ? 0 : 2);
    }
    // Holds after both rounds, with and without --force.
    EXPECT_EQ(ReadBytes(project), before);
    if (!HasPdfOutput()) return;
    // The file is still called notes.txt, so the job below shows that the content, not the
    // extension, decides what counts as a PDF.
    EXPECT_TRUE(ReadBytes(notes).starts_with("%PDF-"));
    // A PDF there is replaced without a word.
    const CliResult r = Print(Q(project) + " -o " + Q(notes) + DataDir());
    EXPECT_EQ(r.nExit, 0) << r.err;
}

TEST_F(PrintCommand, WrongUsageExitsWith2BeforeAnythingIsRead)
{
    // The project exists and is good, so a refusal can come from the arguments alone.
    const fs::path project = Project();
    const std::string out = " -o " + Q(m_docDir / "out.pdf");
    struct Case {
        std::string args;
        const char* message;  // besides the usage text
    };
    // A page number format needs exactly one integer conversion: %s has none and %d/%d has two.
    const Case cases[] = {
        {Q(project), ""},  // no -o
        {out, ""},         // no file
        {Q(project) + out + " --paper A5", ""},
        {Q(project) + out + " --landscape=1", ""},
        {Q(project) + out + " --set Foo=1", "--set Foo=1: 印刷の設定のキーと値を KEY=VALUE の形で指定してください。"},
        {Q(project) + out + " --set OutputColm", "KEY=VALUE"},
        {Q(project) + out + " --set =1", "KEY=VALUE"},
        {Q(project) + out + " --set OutputColm=two", "--set OutputColm=two: OutputColm には整数を指定してください。"},
        {Q(project) + out + " --set FontPoint=1.5", "FontPoint には整数を指定してください。"},
        {Q(project) + out + " --set PageFormat=%s", "番号書式には整数の変換 (%d) を１つだけ指定してください。"},
        {Q(project) + out + " --set 'PageFormat=%d/%d'", "番号書式には整数の変換 (%d) を１つだけ指定してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = Print(c.args);
        EXPECT_EQ(r.nExit, 2);
        EXPECT_TRUE(Has(r.err, "print FILE.zlv -o OUT.pdf")) << r.err;
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
    }
    EXPECT_FALSE(fs::exists(m_docDir / "out.pdf"));
}

}  // namespace
