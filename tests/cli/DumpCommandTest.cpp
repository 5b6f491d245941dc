// zilvan-cli dump, run as a separate program on documents written by the
// document class.

#include <sys/stat.h>

#include <cmath>
#include <limits>

#include "support/Bytes.h"
#include "support/CliTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Checks the dump command from outside: documents are saved or built byte by byte, the program is
// run on them, and its exit code, standard output and standard error are compared. Save turns
// pages into a file, and Dump passes the quoted path on to RunCli. The tests expect exit code 0
// with JSON, 1 with a message when a document or table cannot be read, and 2 with the usage for
// wrong arguments. FileWithMessages and the large project of the last test write the archive
// layout by hand, so they depend on the order in which a document is stored.
class DumpCommand : public CliTest {
protected:
    // Runs "zilvan-cli dump" with the arguments (already quoted); env is put
    // in front (ZILVAN_HOME is unset unless it sets it).
    CliResult Dump(const std::string& args, const std::string& env = "") { return RunCli("dump " + args, env); }

    // A saved project of the given pages and unit system, with a fixed date.
    fs::path Save(const std::string& name, std::vector<CZilvan> pages, int nSI = 0)
    {
        // The date has to be replaced between NewProject and SaveAndClose: it is stored in the
        // file and comes back as m_strDate, which the first test compares as part of the complete
        // output.
        NewProject(std::move(pages), nSI).m_strDate = "2024/05/01 09:30";
        return SaveAndClose(name);
    }
};

// The keys stand in the order the program writes them, because the string is compared as a whole.
// m_strWallBarText is derived from other members: bar D10, pitch 200 and arrangement 1 give
// D10@200(D).
const char kDefaultPage[] =
    "{\"m_strMark\":\"W\",\"m_strConcrete\":\"Fc210\",\"m_strWallBarMaterial\":\"SD295\","
    "\"m_strHoopMaterial\":\"SD295\",\"m_strWallBar1\":\"D10\",\"m_strWallBar2\":\"\","
    "\"m_strVertBar\":\"D13\",\"m_strHorzBar\":\"D13\",\"m_strDiagBar\":\"D13\","
    "\"m_strHoopBar\":[\"D10\",\"D10\"],\"m_dThickness\":150,\"m_dLength\":7000,\"m_dHeight\":3000,"
    "\"m_dClearLength\":6500,\"m_dClearHeight\":2500,\"m_dOpeningWidth\":0,\"m_dOpeningHeight\":0,"
    "\"m_dR1\":0,\"m_dR2\":0,\"m_dR3\":0,\"m_nArrangement\":1,\"m_nWallBarPitch\":200,\"m_dPs\":0,"
    "\"m_dQs\":0,\"m_dFactorN\":2,\"m_dQD\":0,\"m_dQ1\":0,\"m_nJudge1\":0,\"m_dColumnB\":[500,500],"
    "\"m_dColumnD\":[500,500],\"m_dColumnDt\":[50,50],\"m_nHoopCount\":[2,2],\"m_nHoopPitch\":[100,100],"
    "\"m_dQc\":[0,0],\"m_dQw\":0,\"m_dQ2\":0,\"m_nJudge2\":0,\"m_dOpeningWidth2\":0,"
    "\"m_dOpeningHeight2\":0,\"m_dTv\":0,\"m_dTh\":0,\"m_dTd\":0,\"m_dAtV\":0,\"m_dAtH\":0,\"m_dAtD\":0,"
    "\"m_dAtDPrime\":0,\"m_nBarCountV\":0,\"m_nBarCountH\":0,\"m_nBarCountD\":0,"
    "\"m_strWallBarText\":\"D10@200(D)\",\"m_arrErrors\":[],\"m_arrWarnings\":[]}";

TEST_F(DumpCommand, PrintsTheDocumentAsOneJsonObject)
{
    fs::path path = Save("one.zlv", {CZilvan()}, 1);
    // DataDir() brings its own leading blank, so it is appended directly to the quoted path.
    CliResult r = Dump(Q(path) + DataDir());
    EXPECT_EQ(r.nExit, 0);
    EXPECT_EQ(r.err, "");
    // barShapes holds D10 and D13, the two sizes that the page names. Numbers carry up to 17
    // significant digits, so 9.53 appears as 9.5299999999999994 while 3 stays short.
    EXPECT_EQ(r.out, std::string("{\"fileVersion\":\"1.03\",\"m_strBuilding\":\"\",\"m_strDate\":\"2024/05/01 09:30\","
                                 "\"m_strComment\":\"\",\"g_bSIUnit\":1,\"m_nRateFormula\":0,\"pages\":[") +
                         kDefaultPage +
                         "],\"materials\":{\"concrete\":[],\"barMaterials\":[],\"barShapes\":["
                         "{\"m_strName\":\"D10\",\"m_nKind\":0,\"m_nOuterDia\":11,\"m_dDia\":9.5299999999999994,"
                         "\"m_dArea\":0.70999999999999996,\"m_dPerimeter\":3},"
                         "{\"m_strName\":\"D13\",\"m_nKind\":0,\"m_nOuterDia\":14,\"m_dDia\":12.699999999999999,"
                         "\"m_dArea\":1.27,\"m_dPerimeter\":4}]},\"messages\":[]}\n");
}

TEST_F(DumpCommand, WritesNumbersTextsAndMessagesExactly)
{
    CZilvan p;
    p.m_strMark = "W\"1\\壁";
    p.m_strWallBar2 = "D13";
    // Arrangement 2 ends the derived text with (T) instead of (D). Together with the second bar
    // and the pitch of 150, the page must show D10･D13@150(T).
    p.m_nArrangement = 2;
    p.m_nWallBarPitch = 150;
    p.m_dQs = 0.1;
    p.m_dQ1 = 1e300;
    // The sign of a negative zero survives both the file and the printing, as -0.
    p.m_dR1 = -0.0;
    // JSON has no notation for NaN or infinity, so this value and the infinite m_dTv are expected
    // as null.
    p.m_dPs = std::numeric_limits<double>::quiet_NaN();
    p.m_dTv = -std::numeric_limits<double>::infinity();
    // The smallest positive double; it must neither become 0 nor lose digits on its way through
    // the file.
    p.m_dAtV = 5e-324;
    // The pitches are stored in 16 bits: -1 comes back as 65535, and 65536 wraps to 0.
    p.m_nHoopPitch = {-1, 65536};
    // Escapes past the first eight bytes of a text too, each alone in its text.
    p.m_arrErrors = {"ｺﾝｸﾘｰﾄ材質が登録されていません。", "ten bytes.\" and after", "ten bytes.\\ and after",
                     "ten bytes.\x1f and after"};
    p.m_arrWarnings = {"tab\there\nline\x01"};
    // A page without errors or warnings adds nothing to "messages", not even its [W2] heading. The
    // last expected string shows this, as the array closes right after the warning of the first
    // page.
    CZilvan quiet;
    quiet.m_strMark = "W2";
    fs::path path = Save("values.zlv", {p, quiet});

    CliResult r = Dump(Q(path) + DataDir());
    ASSERT_EQ(r.nExit, 0) << r.err;
    const char* expected[] = {
        "\"m_strMark\":\"W\\\"1\\\\壁\"",
        "\"m_dQs\":0.10000000000000001,",
        "\"m_dQ1\":1.0000000000000001e+300,",
        "\"m_dR1\":-0,",
        "\"m_dPs\":null,",
        "\"m_dTv\":null,",
        "\"m_dAtV\":4.9406564584124654e-324,",
        "\"m_nHoopPitch\":[65535,0],",
        "\"m_strWallBarText\":\"D10･D13@150(T)\",",
        ("\"m_arrErrors\":[\"ｺﾝｸﾘｰﾄ材質が登録されていません。\",\"ten bytes.\\\" and after\","
         "\"ten bytes.\\\\ and after\",\"ten bytes.\\u001f and after\"],"),
        "\"m_arrWarnings\":[\"tab\\there\\nline\\u0001\"]}",
        "\"g_bSIUnit\":0,",
        ("\"messages\":[\"[W\\\"1\\\\壁]\",\"  E:ｺﾝｸﾘｰﾄ材質が登録されていません。\","
         "\"  E:ten bytes.\\\" and after\",\"  E:ten bytes.\\\\ and after\",\"  E:ten bytes.\\u001f and after\","
         "\"  W:tab\\there\\nline\\u0001\"]}\n"),
    };
    // The search is for substrings, so the expected numbers include the comma after them; without
    // it, -0 would also match the beginning of -0.5.
    for (const char* s : expected) EXPECT_NE(r.out.find(s), std::string::npos) << s << "\n" << r.out;
    EXPECT_NE(r.out.find("\"m_strMark\":\"W2\""), std::string::npos);
}

TEST_F(DumpCommand, FileOfAnOlderVersionShowsItsVersion)
{
    // The first byte is the length of the 11 characters that follow. The explicit sizes keep the
    // zero bytes, at which a plain C string would end. After three empty texts come only two
    // 16-bit numbers, 1 and 0, where the 1.03 layout in FileWithMessages has three; m_nRateFormula
    // is still shown as 1.
    std::string file = std::string("\x0BZilvan 1.02", 12) + std::string(3, '\0') + std::string("\x01\x00\x00\x00", 4);
    WriteBytes(m_docDir / "old.zlv", file);
    CliResult r = Dump(Q(m_docDir / "old.zlv") + DataDir());
    EXPECT_EQ(r.nExit, 0) << r.err;
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(r.out.rfind("{\"fileVersion\":\"1.02\",", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\"g_bSIUnit\":1,\"m_nRateFormula\":1,\"pages\":[],"), std::string::npos) << r.out;
}

TEST_F(DumpCommand, FilesThatCannotBeReadExitWithTheirMessage)
{
    fs::path good = Save("good.zlv", {CZilvan()});
    std::string bytes = ReadBytes(good);
    // Cut in the last page, before the extension block.
    WriteBytes(m_docDir / "cut.zlv", bytes.substr(0, bytes.find("ZilvanEx") - 1));
    // substr(12) drops the length byte and the 11 characters of the version text, so this file and
    // new.zlv differ from the good one in their header only.
    WriteBytes(m_docDir / "foreign.zlv", std::string("\x0AOther 1.03", 11) + bytes.substr(12));
    WriteBytes(m_docDir / "new.zlv", std::string("\x0BZilvan 1.04", 12) + bytes.substr(12));
    fs::path missing = m_docDir / "missing.zlv";
    struct Case {
        fs::path file;
        std::string message;
    };
    const Case cases[] = {
        {missing, missing.string() + " が見つかりませんでした。\n"},
        {m_docDir / "cut.zlv", "予期しないﾌｧｲﾙ形式です。\n"},
        {m_docDir / "foreign.zlv", "Zilvanのデータではありません。\n"},
        {m_docDir / "new.zlv", "データの読み込み異常です。\nプログラムをバージョンアップして下さい。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CliResult r = Dump(Q(c.file) + DataDir());
        EXPECT_EQ(r.nExit, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
}

TEST_F(DumpCommand, WrongUsageExitsWithTheUsage)
{
    fs::path good = Save("good.zlv", {CZilvan()});
    // No file, two files, an option without its value, an option without a file, an unknown
    // option, a repeated option and empty values. In the last case the argument after
    // "--data-dir=" must not be taken as the missing value.
    const std::string cases[] = {
        "",
        Q(good) + " " + Q(good),
        "--data-dir",
        Q(good) + " --data-dir",
        "--data-dir " + Q(m_progDir),
        "--bogus " + Q(good),
        Q(good) + DataDir() + DataDir(),
        Q(good) + " --data-dir=",
        Q(good) + " --data-dir= " + Q(m_progDir),
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        CliResult r = Dump(args);
        EXPECT_EQ(r.nExit, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("dump FILE.zlv [--data-dir DIR]"), std::string::npos) << r.err;
    }
}

TEST_F(DumpCommand, TablesComeFromTheProgramDirectoryOfTheFilesUnitSystem)
{
    fs::path gravity = Save("g.zlv", {CZilvan()}, 0);
    fs::path si = Save("si.zlv", {CZilvan()}, 1);
    // A program directory whose gravity concrete table is broken, and one
    // whose SI table is.
    fs::path brokenG = m_root / "brokenG", brokenSI = m_root / "brokenSI";
    fs::create_directories(brokenG);
    fs::create_directories(brokenSI);
    // This one byte is the only file in its directory. The cases that expect exit code 0 with
    // brokenG or brokenSI therefore also show that absent tables do not stop the command.
    WriteBytes(brokenG / "ConcRaw.tbl", "\x05");
    WriteBytes(brokenSI / "ConcRawSI.tbl", "\x05");
    struct Case {
        std::string args;
        std::string env;
        const char* broken;  // the table the open fails on, or none
    };
    // The fifth case sets the precedence: ZILVAN_HOME points at the table that would fail for a
    // gravity project, but --data-dir names the other directory and wins, so the run succeeds.
    const Case cases[] = {
        {Q(gravity) + " --data-dir " + Q(brokenG), "", "ConcRaw.tbl"},
        {Q(gravity) + " --data-dir " + Q(brokenSI), "", nullptr},
        {Q(si) + " --data-dir " + Q(brokenSI), "", "ConcRawSI.tbl"},
        {Q(gravity), "ZILVAN_HOME=" + Q(brokenG), "ConcRaw.tbl"},
        {Q(gravity) + " --data-dir " + Q(brokenSI), "ZILVAN_HOME=" + Q(brokenG), nullptr},
        {Q(gravity), "ZILVAN_HOME=", nullptr},  // empty: the directory of the program
        {"--data-dir " + Q(brokenG) + " " + Q(gravity), "", "ConcRaw.tbl"},
        {Q(gravity) + " --data-dir=" + Q(brokenG), "", "ConcRaw.tbl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env + " " + c.args);
        CliResult r = Dump(c.args, c.env);
        EXPECT_EQ(r.nExit, c.broken ? 1 : 0) << r.err;
        if (c.broken) {
            // The table is to blame, not the project.
            EXPECT_EQ(r.err, std::string(c.broken) + " を読み込めませんでした。\n");
        }
    }
    // Started elsewhere, the tool still takes the directory of its executable.
    CliResult r = Dump(Q(gravity), "-C " + Q(brokenG));
    // brokenG is the working directory here, so looking for the tables there would fail on
    // ConcRaw.tbl and give exit code 1.
    EXPECT_EQ(r.nExit, 0) << r.err;
}

TEST_F(DumpCommand, PipesNeverKeepTheProgramWaiting)
{
    // A pipe that nobody writes: as the project, the program's message; as a
    // file of the program directory, a file that is not there.
    const fs::path path = Save("w.zlv", {CZilvan()});
    // Opening a FIFO for reading normally blocks until some process opens it for writing. None
    // does here, so a plain open would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((m_docDir / "pipe.zlv").c_str(), 0600), 0);
    CliResult r = Dump(Q(m_docDir / "pipe.zlv") + DataDir());
    EXPECT_EQ(r.nExit, 1);
    EXPECT_EQ(r.err, "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。\n");
    for (const char* name : {"Zilvan.def", "ConcRaw.tbl", "BarShape.tbl", "計算方針.txt"}) {
        // mkfifo fails if the name exists, so the regular file has to go first; fs::remove does
        // not mind a name that is not there.
        fs::remove(m_progDir / name);
        ASSERT_EQ(::mkfifo((m_progDir / name).c_str(), 0600), 0) << name;
    }
    r = Dump(Q(path) + DataDir());
    EXPECT_EQ(r.nExit, 0) << r.err;
    EXPECT_NE(r.out.find("\"m_strMark\":\"W\""), std::string::npos);
}

// A page with nMessages empty error strings, as a damaged file may hold them.
std::string FileWithMessages(std::uint32_t nMessages)
{
    CZilvan page;
    // Set before Serialize, to the same version as the header that is put in front of the body
    // below.
    g_strFileVersion = "1.03";
    CArchive ar;
    page.Serialize(ar);
    std::string body = ar.Bytes();
    body.resize(body.size() - 4);  // the two empty message counts
    // A count that does not fit in 16 bits is written as 0xFFFF followed by 32 bits. Each zero
    // byte is the length of one empty text, and the final 16-bit zero is the count of warnings.
    body += Le16(0xFFFF) + Le32(nMessages) + std::string(nMessages, '\0') + Le16(0);
    // Version text, three empty texts, unit system 0, rate formula 0 and a page count of 1. Then
    // comes the archive's tag for a class seen for the first time: 0xFFFF, schema 0, name length 7
    // and the name.
    return Bytes({11}) + "Zilvan 1.03" + Bytes({0, 0, 0}) + Le16(0) + Le16(0) + Le16(1) +
           Bytes({0xFF, 0xFF, 0, 0, 7, 0}) + "CZilvan" + body;
}

// GCC announces the sanitizer by a macro, Clang through __has_feature. The second check is nested
// because a preprocessor without __has_feature could not parse the call in a combined condition.
bool UnderAddressSanitizer()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

TEST_F(DumpCommand, DamagedCountsAndMemoryLimitsEndWithAMessage)
{
    if (UnderAddressSanitizer()) GTEST_SKIP() << "the address sanitizer cannot run under a memory limit";
    // 2 million empty messages (2 MB) took 128 MB: more than a page ever holds.
    WriteBytes(m_docDir / "messages.zlv", FileWithMessages(2'000'000));
    // ulimit -v counts in units of 1024 bytes, so the program gets about 100 MB of address space.
    // The expected message is the one for a damaged format, not the one for exhausted memory.
    CliResult r = RunCli("dump " + Q(m_docDir / "messages.zlv") + DataDir(), "", "ulimit -v 100000;");
    EXPECT_EQ(r.nExit, 1);
    EXPECT_EQ(r.err, "予期しないﾌｧｲﾙ形式です。\n");

    // A real project larger than the memory (300,000 pages): the message, never an abort.
    std::string body;
    {
        CZilvan page;
        g_strFileVersion = "1.03";
        CArchive ar;
        page.Serialize(ar);
        body = ar.Bytes();
    }
    // 300,000 pages exceed 16 bits, so the page count uses the long form too. Only the first page
    // carries the class name.
    std::string file = Bytes({11}) + "Zilvan 1.03" + Bytes({0, 0, 0}) + Le16(0) + Le16(0) + Le16(0xFFFF) +
                       Le32(300000) + Bytes({0xFF, 0xFF, 0, 0, 7, 0}) + "CZilvan" + body;
    // The bytes 01 80 are the tag 0x8001, a reference back to the class stored as number 1. The
    // loop starts at 1 because the first page is already in the file.
    for (int i = 1; i < 300000; ++i) file += Bytes({0x01, 0x80}) + body;
    WriteBytes(m_docDir / "large.zlv", file);
    for (const char* command : {"dump", "calc"}) {
        SCOPED_TRACE(command);
        r = RunCli(std::string(command) + " " + Q(m_docDir / "large.zlv") + DataDir(), "", "ulimit -v 100000;");
        EXPECT_EQ(r.nExit, 1);
        EXPECT_EQ(r.err, "メモリが不足しています。\n");
    }
    // The same file has to read without the limit; otherwise the failures above could come from a
    // mistake in the bytes built here.
    r = Dump(Q(m_docDir / "large.zlv") + DataDir());
    EXPECT_EQ(r.nExit, 0) << "without the limit it reads";
}

}  // namespace
