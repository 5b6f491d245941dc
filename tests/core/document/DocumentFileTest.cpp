// The document file: its bytes, its versions, refused and damaged files,
// and saving that never destroys the previous file.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "core/document/TableFile.h"
#include "core/platform/FileLayer.h"
#include "support/ArchiveRoundTrip.h"
#include "support/Bytes.h"
#include "support/DocTestSupport.h"
#include "support/NamedTables.h"
#include "support/Pages.h"

namespace fs = std::filesystem;

namespace {

// Message for a file whose bytes cannot be followed to the end or hold something other than pages.
// A file that is refused for its tag gets another text.
const char kBadFormat[] = "予期しないﾌｧｲﾙ形式です。";

// An archive string of a short text, in the file's code page.
std::string Str(std::string_view utf8)
{
    // The length byte counts cp932 bytes, not UTF-8 bytes: "建物" is six bytes in this source but is
    // stored as 4 and then four bytes.
    const std::string bytes = Cp932(utf8);
    // The length goes into a single byte, so this helper fits short texts only.
    return Bytes({static_cast<int>(bytes.size())}) + bytes;
}

// The stored body of a page (without its object tag).
std::string PageBody(CZilvan& page)
{
    // The stored layout goes by the global file version, so it is set here whatever an earlier
    // read left in it. It stays "1.03" afterwards: a test that checks the version an open has set
    // must do so before it calls this.
    g_strFileVersion = "1.03";
    return Store(page);
}

// Tag of the first object of a class: the word 0xFFFF, the schema word 0, the length 7 of the name
// as a word, then the name without an end byte. Later objects of the class use a two-byte index
// instead.
const std::string kNewClassZilvan = Bytes({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00}) + "CZilvan";

// Gives the document nPages pages, each filled from its own index so that swapped or repeated
// pages show in a comparison. The list is moved into the document, and 0 leaves it without a page.
void SetPages(CZilvanDoc& doc, int nPages)
{
    CPageList pages;
    for (int i = 0; i < nPages; ++i) pages.AddTail(std::make_unique<CZilvan>(FilledPage(i)));
    doc.ReplacePages(std::move(pages));
}

// The stored bytes of every page, for comparing two projects field by field.
std::vector<std::string> PageBodies(const CZilvanDoc& doc)
{
    std::vector<std::string> bodies;
    // Each page is stored anew in the 1.03 layout, so the results compare equal only when the
    // stored fields do, whichever file the pages came from.
    for (CZilvan& page : doc.m_pCnt->m_listPage) bodies.push_back(PageBody(page));
    return bodies;
}

// Common ground of the open and save tests. The helpers build two known states, a saved sample and
// a previous project, and check the two outcomes of a failed open: the previous project untouched,
// or a new empty one in its place.
class DocumentFile : public DocTest {
protected:
    fs::path Doc(const std::string& name) { return m_docDir / name; }

    // A saved project of nPages filled pages, SI units, formula 1.
    fs::path SaveSample(const std::string& name, int nPages)
    {
        CZilvanDoc& doc = StartNew();
        doc.ApplyBuildingName("本社ビル", "2024/05/01", "行1\r\n行2");
        // Set after the start, because a start takes the unit system from the default file that an
        // earlier save left behind.
        g_bSIUnit = 1;
        doc.m_pCnt->m_nRateFormula = 1;
        SetPages(doc, nPages);
        // EXPECT and not ASSERT, since the fatal gtest macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(doc.OnSaveDocument(Doc(name)));
        return Doc(name);
    }

    // A document with a known project of its own: one page marked PREV, a
    // building name and a file name, not modified.
    CZilvanDoc& StartWithPrevious()
    {
        CZilvanDoc& doc = StartNew();
        // An earlier save of an SI project makes the next start an SI one, so gravity units are
        // forced here. ExpectPrevious relies on this 0.
        g_bSIUnit = 0;
        doc.GetCurrentPage()->m_strMark = "PREV";
        doc.ApplyBuildingName("前", "d", "c");
        // The save gives the document its path and clears the modified flag, both of which
        // ExpectPrevious checks. It also writes gravity units into the default file.
        EXPECT_TRUE(doc.OnSaveDocument(Doc("prev.zlv")));
        // Tests compare the whole message list, so it has to start empty.
        m_host.m_arrMessages.clear();
        return doc;
    }

    // Checks that a failed open changed nothing: pages, building name, path, modified flag and
    // unit system are those of StartWithPrevious.
    void ExpectPrevious(const CZilvanDoc& doc)
    {
        // Stops here when the count is wrong, because a document without pages has a null current
        // page. ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(doc.GetPageCount(), 1);
        EXPECT_EQ(doc.GetCurrentPage()->m_strMark, "PREV");
        EXPECT_EQ(doc.m_strBuilding, "前");
        EXPECT_EQ(doc.GetPathName(), Doc("prev.zlv"));
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(g_bSIUnit, 0);
    }

    // Checks the state after a file failed behind its accepted tag: the old project is gone and
    // nothing of the half-read file shows. There is one default page, no path, and the formula is
    // 0 and not the 1 that old files imply.
    void ExpectNewProject(const CZilvanDoc& doc)
    {
        ASSERT_EQ(doc.GetPageCount(), 1);
        EXPECT_EQ(doc.GetCurrentIndex(), 0);
        EXPECT_EQ(doc.GetCurrentPage()->m_strMark, "W");
        EXPECT_TRUE(doc.m_strBuilding.empty());
        EXPECT_TRUE(doc.GetPathName().empty());
        EXPECT_EQ(doc.GetTitle(), "無題");
        EXPECT_FALSE(doc.IsModified());
        EXPECT_EQ(doc.m_pCnt->m_nRateFormula, 0);
    }
};

TEST_F(DocumentFile, OnePageSIFileIsWrittenByteForByte)
{
    CZilvanDoc& doc = StartNew();
    // Leaves the three header texts empty, so that they are three zero bytes and the expected file
    // does not depend on the day of the run.
    doc.m_strDate.clear();
    doc.m_pCnt->ClearBar();  // no name stands for a record: nothing to carry after the pages
    g_bSIUnit = 1;
    // A second page next to the one of the new project, so that both kinds of object tag occur in
    // the file.
    doc.m_pCnt->m_listPage.AddTail(std::make_unique<CZilvan>());
    ASSERT_TRUE(doc.OnSaveDocument(Doc("a.zlv")));

    CZilvan page;
    // 0x0B is 11, the length of "Zilvan 1.03". Then come three empty texts, the unit word 1 for SI
    // and the formula word 0: 12 + 3 + 2 + 2 = 19 bytes before the page count.
    std::string header = Bytes({0x0B}) + "Zilvan 1.03" + Bytes({0, 0, 0}) + Le16(1) + Le16(0);
    // The count 2, the first page behind the full class tag, the second behind 01 80. That is the
    // word 0x8001: the top bit marks a class already named and 1 is its index.
    EXPECT_EQ(ReadBytes(Doc("a.zlv")),
              header + Le16(2) + kNewClassZilvan + PageBody(page) + Bytes({0x01, 0x80}) + PageBody(page));
    EXPECT_TRUE(m_host.m_arrMessages.empty());
}

TEST_F(DocumentFile, SavedProjectReadsBackWhole)
{
    fs::path path = SaveSample("all.zlv", 3);
    // Taken before the next start puts another document in place of this one.
    std::vector<std::string> saved = PageBodies(*m_pDoc);

    CZilvanDoc& doc = StartNew();
    ASSERT_EQ(g_bSIUnit, 1) << "the default file of the save";
    // Turned away from the value in the file, so that the 1 expected after the open can only come
    // from the file. The modified flag below is set for the same reason.
    g_bSIUnit = 0;
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    // Has to come before PageBodies, which sets the version itself.
    EXPECT_EQ(g_strFileVersion, "1.03");
    EXPECT_EQ(doc.m_strBuilding, "本社ビル");
    EXPECT_EQ(doc.m_strDate, "2024/05/01");
    EXPECT_EQ(doc.m_strComment, "行1\r\n行2");
    EXPECT_EQ(g_bSIUnit, 1);
    EXPECT_EQ(doc.m_pCnt->m_nRateFormula, 1);
    EXPECT_EQ(PageBodies(doc), saved);
    EXPECT_EQ(doc.GetCurrentIndex(), 0);
    EXPECT_EQ(doc.GetCurrentPage(), doc.m_pCnt->m_listPage.GetHead());
    EXPECT_EQ(doc.GetPathName(), path);
    EXPECT_FALSE(doc.IsModified());
    // The message lines of the pages are rebuilt.
    ASSERT_EQ(doc.m_arrMessageText.size(), 3u * 4u);
    // Four lines belong to each page, twelve in all. The first four are those of page 0 and begin
    // with its heading.
    EXPECT_EQ(doc.m_arrMessageText[0], "[W0壁]");
    EXPECT_EQ(doc.m_arrMessageText[1], "  E:ｺﾝｸﾘｰﾄ材質が登録されていません。");
    EXPECT_EQ(doc.m_arrMessageText[3], "  W:w2");
    // Saving it again gives the same bytes.
    ASSERT_TRUE(doc.OnSaveDocument(Doc("again.zlv")));
    // Equal bytes also cover what the field checks above leave out, such as the block after the
    // pages.
    EXPECT_EQ(ReadBytes(Doc("again.zlv")), ReadBytes(path));
}

TEST_F(DocumentFile, EveryVersionReadsWithItsDefaults)
{
    // The flags tell which parts a version has in its file: the three header texts, the unit word,
    // the formula word, and m_dR3 in each page.
    struct Case {
        const char* version;
        bool bHeader, bUnit, bFormula, bR3;
        int nSIExpected, nFormulaExpected;
    };
    // Each version adds to the one before it. Without a unit word a file reads as gravity units,
    // 0, and without a formula word as formula 1, although a new project starts with formula 0.
    const Case cases[] = {
        {"1.0", false, false, false, false, 0, 1},
        {"1.01", true, false, false, false, 0, 1},
        {"1.02", true, true, false, false, 1, 1},
        {"1.03", true, true, true, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CZilvan page = FilledPage(7);
        std::string body = PageBody(page);
        if (!c.bR3) {
            // m_dR3 follows the eleven strings and nine doubles.
            std::size_t nStrings = 0;
            // Steps over one string per turn, its length byte and its text: a string of two bytes
            // moves the offset by 3, an empty one by 1.
            for (int i = 0; i < 11; ++i) nStrings += 1 + static_cast<unsigned char>(body[nStrings]);
            // Nine doubles are 72 bytes, so the eight bytes behind them are m_dR3. Cutting them
            // out turns a 1.03 body into the older layout.
            body.erase(nStrings + 9 * 8, 8);
        }
        std::string file = Str(std::string("Zilvan ") + c.version);
        if (c.bHeader) file += Str("建物") + Str("日付") + Str("備考");
        // The unit word is 1 and the formula word 0, each the opposite of what a file without it
        // gives. A word that was skipped or defaulted would therefore show.
        if (c.bUnit) file += Le16(1);
        if (c.bFormula) file += Le16(0);
        file += Le16(1) + kNewClassZilvan + body;
        WriteBytes(Doc("v.zlv"), file);

        // Started anew for each version, because the 1.0 file has no header texts and the names of
        // the project before it stay in the document.
        CZilvanDoc& doc = StartWithPrevious();
        g_bSIUnit = 1;  // an older file means gravity units
        ASSERT_TRUE(doc.OnOpenDocument(Doc("v.zlv")));
        EXPECT_EQ(g_strFileVersion, c.version);
        EXPECT_EQ(doc.m_strBuilding, c.bHeader ? "建物" : "前");
        EXPECT_EQ(doc.m_strComment, c.bHeader ? "備考" : "c");
        EXPECT_EQ(g_bSIUnit, c.nSIExpected);
        EXPECT_EQ(doc.m_pCnt->m_nRateFormula, c.nFormulaExpected);
        ASSERT_EQ(doc.GetPageCount(), 1);
        const CZilvan& read = *doc.GetCurrentPage();
        EXPECT_EQ(read.m_dR2, page.m_dR2);
        EXPECT_EQ(read.m_dR3, c.bR3 ? 0.6 : 0.0);
        // The arrangement and the warnings are stored behind the place of m_dR3. A reader that
        // took eight bytes for it from an older file would get both wrong.
        EXPECT_EQ(read.m_nArrangement, 2);
        EXPECT_EQ(read.m_dQs, -120.5);
        EXPECT_EQ(read.m_arrWarnings, page.m_arrWarnings);
    }
}

TEST_F(DocumentFile, FormulaWordOtherThanZeroReadsAsOneEverywhere)
{
    // A damaged word 2 would calculate with min(r1, r2) and state min(r1, r2, r3).
    CZilvan page;
    // An SI word of 0, a formula word of 2 and one page. Only the formula word is out of the
    // ordinary, so the open itself has to succeed.
    WriteBytes(Doc("f.zlv"),
               Str("Zilvan 1.03") + Bytes({0, 0, 0}) + Le16(0) + Le16(2) + Le16(1) + kNewClassZilvan + PageBody(page));
    CZilvanDoc& doc = StartWithPrevious();
    ASSERT_TRUE(doc.OnOpenDocument(Doc("f.zlv")));
    EXPECT_EQ(doc.m_pCnt->m_nRateFormula, 1);
    // The text shown to the user must name the formula that is calculated with, here the one
    // without r3.
    EXPECT_EQ(doc.m_arrPolicyText.back(), "・耐力低減率　r = min(r1, r2)");
    ASSERT_TRUE(doc.OnSaveDocument(Doc("again.zlv")));
    // Offset 17 is the tag of 12 bytes, three empty texts and the unit word. The save writes the
    // corrected 1 and not the 2 that was read.
    EXPECT_EQ(ReadBytes(Doc("again.zlv")).substr(17, 2), Le16(1));
    // The default file has one zero byte where the document has three texts, so the formula word
    // is at 12 + 1 + 2 = 15.
    EXPECT_EQ(ReadBytes(m_progDir / "Zilvan.def").substr(15, 2), Le16(1));
}

TEST_F(DocumentFile, BytesThatAreNoCharacterSurviveOpenAndSave)
{
    // An old file with a mark holding 0x80 and a lone lead byte: it must save again.
    CZilvan page;
    // A mark of two characters takes exactly the first three bytes of the body, which are
    // exchanged below for a length of 4 and the odd bytes.
    page.m_strMark = "W1";
    std::string body = PageBody(page);
    body.replace(0, 3, Bytes({4, 'W', 0x80, '1', 0x81}));
    const std::string file =
        Str("Zilvan 1.03") + Bytes({2, 0xA0, 'B', 0, 0}) + Le16(0) + Le16(0) + Le16(1) + kNewClassZilvan + body;
    WriteBytes(Doc("old.zlv"), file);
    CZilvanDoc& doc = StartWithPrevious();
    ASSERT_TRUE(doc.OnOpenDocument(Doc("old.zlv")));
    doc.m_pCnt->ClearBar();  // nothing to carry after the pages
    ASSERT_TRUE(doc.OnSaveDocument(Doc("saved.zlv"))) << m_host.m_arrMessages.back();
    // The same bytes in and out: those without a character must neither be replaced nor make the
    // save fail, in the header as well as in a page.
    EXPECT_EQ(ReadBytes(Doc("saved.zlv")), file);
    // A text the user typed with no cp932 form is still refused.
    doc.GetCurrentPage()->m_strMark = "W😀";
    EXPECT_FALSE(doc.OnSaveDocument(Doc("saved.zlv")));
    // The refused save leaves the file written just before it untouched.
    EXPECT_EQ(ReadBytes(Doc("saved.zlv")), file);
}

TEST_F(DocumentFile, PipeOrFolderAsTheProjectFailsWithoutWaiting)
{
    CZilvanDoc& doc = StartWithPrevious();
    // Opening a pipe for reading normally waits until somebody writes to it. Nobody does here, so
    // an open that waited would hang the test.
    ASSERT_EQ(::mkfifo(Doc("pipe.zlv").c_str(), 0600), 0);
    for (const fs::path& path : {Doc("pipe.zlv"), m_docDir}) {
        m_host.m_arrMessages.clear();
        EXPECT_FALSE(doc.OnOpenDocument(path));
        EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。"});
        ExpectPrevious(doc);
    }
}

TEST_F(DocumentFile, AllocationFailureWhileOpeningKeepsTheProject)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    // A separate inner condition, because a compiler without __has_feature could not parse its
    // call even behind a false defined().
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit";
#endif
#endif
    // 80,000 pages: megabytes of file, far more in memory.
    CZilvan page;
    // 80,000 does not fit into the count word, so the word 0xFFFF announces a 32-bit count after
    // it.
    std::string file = Str("Zilvan 1.03") + Bytes({0, 0, 0}) + Le16(0) + Le16(0) + Le16(0xFFFF) + Le32(80000) +
                       kNewClassZilvan + PageBody(page);
    for (int i = 1; i < 80000; ++i) file += Bytes({0x01, 0x80}) + PageBody(page);
    WriteBytes(Doc("big.zlv"), file);
    CZilvanDoc& doc = StartWithPrevious();

    // The address space now in use, and a little more.
    std::ifstream statm("/proc/self/statm");
    // The first number in statm is the size of the whole address space, in memory pages and not in
    // bytes.
    std::size_t nPages = 0;
    statm >> nPages;
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &old), 0);
    struct rlimit small = old;
    // Leaves room for the bytes of the file and 4 MiB more, but not for the page objects made from
    // them. It is measured after the file text was built, so that text is already counted as in
    // use.
    small.rlim_cur = nPages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + file.size() + (4 << 20);
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &small), 0);
    // The result is kept and checked after the old limit is back, since the checks and their
    // messages need memory themselves.
    bool bOpened = doc.OnOpenDocument(Doc("big.zlv"));
    ::setrlimit(RLIMIT_AS, &old);

    EXPECT_FALSE(bOpened);
    EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{"メモリが不足しています。"});
    // The tag was accepted, and still the old project stays: running out of memory is treated
    // unlike a damaged file, which leaves a new project.
    ExpectPrevious(doc);
}

TEST_F(DocumentFile, RefusedTagsLeaveTheProjectAsItWas)
{
    const char kForeign[] = "Zilvanのデータではありません。";
    const char kTooNew[] = "データの読み込み異常です。\nプログラムをバージョンアップして下さい。";
    struct Case {
        const char* tag;
        const char* message;
    };
    // The signature must match exactly, with its case and with one blank behind it, or the file is
    // foreign. With the right signature, a version above 1.03 is too new, also when the text is
    // shorter, as in "2".
    const Case cases[] = {
        {"Zilvan1.03", kForeign}, {" Zilvan 1.03", kForeign}, {"Other 1.03", kForeign}, {"zilvan 1.03", kForeign},
        {"", kForeign},           {"Zilvan 1.04", kTooNew},   {"Zilvan 1.1", kTooNew},  {"Zilvan 2", kTooNew},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A complete SI file apart from the tag.
        CZilvan page;
        // The unit word says SI while the project is in gravity units, so going on past the tag
        // would mean a change of tables.
        WriteBytes(Doc("r.zlv"), Str(c.tag) + Str("b") + Str("d") + Str("c") + Le16(1) + Le16(0) + Le16(1) +
                                     kNewClassZilvan + PageBody(page));
        // A table that cannot be read would give a message of its own if the open got as far as
        // loading it.
        WriteBytes(m_progDir / "ConcRawSI.tbl", "broken");
        CZilvanDoc& doc = StartWithPrevious();
        // Opening a file of the other unit system first saves changed tables and clears this flag.
        // Still 1 afterwards means that step was not reached.
        g_bConcModified = 1;
        EXPECT_FALSE(doc.OnOpenDocument(Doc("r.zlv")));
        EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{c.message});
        ExpectPrevious(doc);
        EXPECT_EQ(g_bConcModified, 1) << "no table written";
        EXPECT_FALSE(fs::exists(m_progDir / "ConcRaw.tbl"));
        // A global flag, taken back so that it does not reach the next round or the next test.
        g_bConcModified = 0;
    }
}

TEST_F(DocumentFile, FileTagSplitsAtItsFirstBlank)
{
    struct Case {
        const char* tag;
        const char* signature;
        const char* version;
    };
    // Only the first blank divides, so the version may hold more of them. Without a blank the
    // whole text becomes the version and the signature is empty, which is why "Zilvan1.03" counts
    // as foreign.
    const Case cases[] = {
        {"Zilvan 1.03", "Zilvan", "1.03"},
        {"Zilvan 1.0 beta", "Zilvan", "1.0 beta"},
        {"Zilvan", "", "Zilvan"},
        {" Zilvan 1.03", "", " Zilvan 1.03"},
        {"", "", ""},
        {"Zilvan ", "Zilvan", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A value that no case expects, so that an empty version is seen to be written and not
        // just left over.
        g_strFileVersion = "x";
        EXPECT_EQ(SplitFileTag(c.tag), c.signature);
        EXPECT_EQ(g_strFileVersion, c.version);
    }
    // The tag may be the version text itself.
    g_strFileVersion = "Zilvan 1.02";
    // The global is argument and result at once: the signature has to come out whole although the
    // version is written over the text it is taken from.
    EXPECT_EQ(SplitFileTag(g_strFileVersion), "Zilvan");
    EXPECT_EQ(g_strFileVersion, "1.02");
}

TEST_F(DocumentFile, TheFormatTellsARefusedFileFromABrokenOne)
{
    // In memory, without a document: one result with the program's message.
    struct Case {
        std::string bytes;
        CFormatResult::Status status;
        const char* message;
        bool bTagAccepted;
    };
    // Refused means the tag was read and is not acceptable; broken means the bytes ended too
    // early. Five bytes cut the tag itself, so it is not accepted, while the last case ends after
    // the first header text and has its tag accepted.
    const Case cases[] = {
        {Str("Other 1.03"), CFormatResult::refused, "Zilvanのデータではありません。", false},
        {Str("Zilvan 1.04"), CFormatResult::refused,
         "データの読み込み異常です。\nプログラムをバージョンアップして下さい。", false},
        {Str("Zilvan 1.03").substr(0, 5), CFormatResult::broken, kBadFormat, false},
        {Str("Zilvan 1.03") + Str("b"), CFormatResult::broken, kBadFormat, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CProjectFile project;
        CFormatResult result = ReadProjectFile(c.bytes, project);
        EXPECT_EQ(result.m_status, c.status);
        EXPECT_EQ(result.m_strMessage, c.message);
        EXPECT_EQ(project.m_bTagAccepted, c.bTagAccepted);
    }
}

TEST_F(DocumentFile, TruncatedFilesFailWithoutAHalfReadProject)
{
    fs::path full = SaveSample("full.zlv", 2);
    std::string bytes = ReadBytes(full);
    const std::size_t nTag = 12;  // the file tag "Zilvan 1.03" with its length
    // The pages end where the extension block with the bar shapes they name begins.
    const std::size_t nPagesEnd = bytes.find("ZilvanEx");
    ASSERT_NE(nPagesEnd, std::string::npos);
    CZilvanDoc& doc = StartWithPrevious();
    // Starts at 0: a file without any byte is broken, while a tag of length zero, one byte, is
    // refused as foreign.
    for (std::size_t n = 0; n < nPagesEnd; ++n) {
        SCOPED_TRACE(n);
        WriteBytes(Doc("cut.zlv"), bytes.substr(0, n));
        m_host.m_arrMessages.clear();
        ASSERT_FALSE(doc.OnOpenDocument(Doc("cut.zlv")));
        EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{kBadFormat});
        // Up to 11 bytes the tag is incomplete and the project stays. From 12 on the tag is
        // accepted, and each later failure leaves a new project.
        if (n < nTag) {
            ExpectPrevious(doc);
        } else {
            ExpectNewProject(doc);
            // Back to the previous project for the next length.
            g_bSIUnit = 0;
            ASSERT_TRUE(doc.OnOpenDocument(Doc("prev.zlv")));
        }
    }
    // Cut in the extension block: the pages open all the same, with a word
    // about what could not be read.
    for (std::size_t n = nPagesEnd; n < bytes.size(); ++n) {
        SCOPED_TRACE(n);
        WriteBytes(Doc("cut.zlv"), bytes.substr(0, n));
        m_host.m_arrMessages.clear();
        ASSERT_TRUE(doc.OnOpenDocument(Doc("cut.zlv")));
        EXPECT_EQ(doc.GetPageCount(), 2);
        // A cut exactly at nPagesEnd is a complete file without a block, so there is nothing to
        // report. One byte more is a block that has begun and cannot be read.
        EXPECT_EQ(m_host.m_arrMessages,
                  n == nPagesEnd ? std::vector<std::string>{} : std::vector<std::string>{kExtensionUnreadable});
    }
    // The whole file reads, and bytes after the block are ignored.
    WriteBytes(Doc("tail.zlv"), bytes + "trailing");
    m_host.m_arrMessages.clear();
    EXPECT_TRUE(doc.OnOpenDocument(Doc("tail.zlv")));
    EXPECT_EQ(doc.GetPageCount(), 2);
    EXPECT_TRUE(m_host.m_arrMessages.empty());
}

TEST_F(DocumentFile, ForeignObjectsInThePageListFailTheRead)
{
    CZilvan page;
    // A correct start of 19 bytes, so that each failure below comes from the page list and not
    // from the header.
    std::string head = Str("Zilvan 1.03") + Bytes({0, 0, 0}) + Le16(0) + Le16(0);
    std::string body = PageBody(page);
    struct Case {
        const char* name;
        std::string pages;
    };
    // A tag word with its top bit set names a class by index, and 0x8005 asks for a fifth class
    // when none was given. Without that bit it points to an object already read, or to none when
    // it is 0. The page list must hold pages of its own, so these forms fail although an archive
    // can express them.
    const Case cases[] = {
        {"another class", Le16(1) + Bytes({0xFF, 0xFF, 0, 0, 4, 0}) + "CBar" + Bytes({3}) + "D10" + Le16(0) + Le16(11) +
                              std::string(24, '\0')},
        {"unknown class", Le16(1) + Bytes({0xFF, 0xFF, 0, 0, 7, 0}) + "CZilvaX" + body},
        {"wrong schema", Le16(1) + Bytes({0xFF, 0xFF, 1, 0, 7, 0}) + "CZilvan" + body},
        {"class name too long", Le16(1) + Bytes({0xFF, 0xFF, 0, 0, 64, 0}) + std::string(64, 'C') + body},
        {"null object", Le16(1) + Le16(0)},
        {"reference to an earlier object", Le16(2) + kNewClassZilvan + body + Le16(2)},
        {"class index not yet given", Le16(1) + Bytes({0x05, 0x80}) + body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Doc("bad.zlv"), head + c.pages);
        CZilvanDoc& doc = StartWithPrevious();
        EXPECT_FALSE(doc.OnOpenDocument(Doc("bad.zlv")));
        EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{kBadFormat});
        // The tags are accepted in all these files, so the previous project is given up, also in
        // the case where the first page was read well.
        ExpectNewProject(doc);
    }
}

TEST_F(DocumentFile, FilesThatCannotBeOpenedAreNamedInTheMessage)
{
    CZilvanDoc& doc = StartWithPrevious();
    fs::path missing = Doc("missing.zlv");
    EXPECT_FALSE(doc.OnOpenDocument(missing));
    EXPECT_EQ(m_host.m_arrMessages.back(), missing.string() + " が見つかりませんでした。");
    EXPECT_FALSE(doc.OnOpenDocument(m_docDir));
    EXPECT_EQ(m_host.m_arrMessages.back(), "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。");
    ExpectPrevious(doc);
    // Permission bits do not stop the root user, so this part would fail when the tests run as
    // root.
    if (::geteuid() != 0) {
        fs::permissions(Doc("prev.zlv"), fs::perms::none);
        EXPECT_FALSE(doc.OnOpenDocument(Doc("prev.zlv")));
        EXPECT_EQ(m_host.m_arrMessages.back(), Doc("prev.zlv").string() + " へのｱｸｾｽは拒否されました。");
        ExpectPrevious(doc);
    }
}

TEST_F(DocumentFile, BrokenTableOfTheFilesUnitSystemFailsTheOpenNamingTheTable)
{
    fs::path path = SaveSample("si.zlv", 1);
    ASSERT_NO_FATAL_FAILURE(PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc210"}));
    // The table promises three records and ends there, so it is present but cannot be read.
    WriteBytes(m_progDir / "ConcRawSI.tbl", Le16(3));
    // The program starts again, in gravity units.
    fs::remove(m_progDir / "Zilvan.def");
    // With the default file gone as well, the start is in gravity units and loads ConcRaw.tbl. In
    // SI units it would meet the broken table before the open does.
    g_bSIUnit = 0;
    CZilvanDoc& doc = StartWithPrevious();
    EXPECT_FALSE(doc.OnOpenDocument(path));
    EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{"ConcRawSI.tbl を読み込めませんでした。"});
    // Nothing was switched: the project, its unit system and its tables stay.
    ExpectPrevious(doc);
    // The tables of the new unit system must be read before anything is replaced; otherwise this
    // list would be lost by the time the error is known.
    EXPECT_EQ(Names(doc.m_pCnt->m_listConcrete), std::vector<std::string>{"Fc210"});
}

TEST_F(DocumentFile, MissingTableOfTheFilesUnitSystemLeavesItsListEmpty)
{
    fs::path path = SaveSample("si.zlv", 1);
    ASSERT_NO_FATAL_FAILURE(PutTable<CConcreteRaw>(m_progDir / "ConcRaw.tbl", {"Fc210"}));
    CZilvanDoc& doc = StartWithPrevious();
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(g_bSIUnit, 1);
    // A table that does not exist is no error, unlike one that cannot be read. The list is left
    // empty and does not keep materials of the other unit system.
    EXPECT_TRUE(doc.m_pCnt->m_listConcrete.IsEmpty());
}

TEST_F(DocumentFile, OpeningSavesTheOldTablesThenLoadsTheFilesOnes)
{
    fs::path path = SaveSample("si.zlv", 1);
    ASSERT_NO_FATAL_FAILURE(PutTable<CConcreteRaw>(m_progDir / "ConcRawSI.tbl", {"Fc21"}));

    CZilvanDoc& doc = StartNew();
    g_bSIUnit = 0;
    doc.m_pCnt->ClearConcrete();
    auto pEdited = std::make_unique<CConcreteRaw>();
    pEdited->m_strName = "Fc210";
    doc.m_pCnt->m_listConcrete.AddTail(std::move(pEdited));
    // Marks the list as changed, so that the open has to write it before it loads the other one.
    g_bConcModified = 1;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(g_bConcModified, 0);
    CConcreteList gravity;
    // The changed list belongs in the gravity file. It has to be written before the unit system
    // changes, or it would end up over ConcRawSI.tbl.
    ASSERT_TRUE(ReadTableFile(m_progDir / "ConcRaw.tbl", gravity));
    ASSERT_EQ(gravity.GetCount(), 1u);
    EXPECT_EQ(gravity.GetHead()->m_strName, "Fc210");
    ASSERT_EQ(doc.m_pCnt->m_listConcrete.GetCount(), 1u);
    EXPECT_EQ(doc.m_pCnt->m_listConcrete.GetHead()->m_strName, "Fc21");
}

TEST_F(DocumentFile, EmptyPageListIsACountOfZero)
{
    CZilvanDoc& doc = StartNew();
    SetPages(doc, 0);
    ASSERT_TRUE(doc.OnSaveDocument(Doc("empty.zlv")));
    std::string bytes = ReadBytes(Doc("empty.zlv"));
    // The last four bytes are the formula word and the page count, both 0. Nothing follows them:
    // without pages no bar shape is named and there is no block to write.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), Le16(0) + Le16(0));

    CZilvanDoc& again = StartNew();
    ASSERT_TRUE(again.OnOpenDocument(Doc("empty.zlv")));
    EXPECT_EQ(again.GetPageCount(), 0);
    // Without pages there is no current page, but the index stays 0 and is not negative. Code that
    // uses the page has to check the pointer.
    EXPECT_EQ(again.GetCurrentPage(), nullptr);
    EXPECT_EQ(again.GetCurrentIndex(), 0);
    EXPECT_EQ(again.PageIndicatorText(), "0/0");
}

TEST_F(DocumentFile, LaterPagesAreTaggedWithTheClassIndex)
{
    CZilvanDoc& doc = StartNew();
    doc.m_strDate.clear();
    doc.m_pCnt->ClearBar();  // nothing to carry after the pages
    SetPages(doc, 0);
    // Default pages all store to the same size, which lets the loop below step from tag to tag.
    // 300 also needs both bytes of the count word.
    for (int i = 0; i < 300; ++i) doc.m_pCnt->m_listPage.AddTail(std::make_unique<CZilvan>());
    ASSERT_TRUE(doc.OnSaveDocument(Doc("300.zlv")));
    std::string bytes = ReadBytes(Doc("300.zlv"));
    CZilvan page;
    std::size_t nBody = PageBody(page).size();
    // The tag, three empty texts, the unit word and the formula word: 19, where the page count
    // begins.
    std::size_t nPos = 12 + 3 + 2 + 2;
    ASSERT_EQ(bytes.substr(nPos, 2), Le16(300));
    nPos += 2;
    EXPECT_EQ(bytes.substr(nPos, kNewClassZilvan.size()), kNewClassZilvan);
    nPos += kNewClassZilvan.size() + nBody;
    // Each step passes one two-byte tag and one body. The index stays 1 for all 299 later pages,
    // however many objects came before.
    for (int i = 1; i < 300; ++i, nPos += 2 + nBody) ASSERT_EQ(bytes.substr(nPos, 2), Bytes({0x01, 0x80})) << i;
    // The last step must land on the end of the file, so nothing follows the pages.
    EXPECT_EQ(nPos, bytes.size());
}

// ---- saving ----

class DocumentSave : public DocumentFile {
protected:
    // An existing document file and a project that differs from it.
    void SetUp() override
    {
        DocumentFile::SetUp();
        m_target = SaveSample("target.zlv", 2);
        m_old = ReadBytes(m_target);
        // Changes the project without saving it, which also sets the modified flag that
        // ExpectOldFileKept looks for.
        m_pDoc->ApplyBuildingName("changed", "", "");
        m_host.m_arrMessages.clear();
    }

    // After a failed save the old bytes are there, the project still counts as changed so that the
    // user can save again, and no temporary file is left in the folder.
    void ExpectOldFileKept()
    {
        EXPECT_EQ(ReadBytes(m_target), m_old);
        EXPECT_TRUE(m_pDoc->IsModified());
        for (const auto& entry : fs::directory_iterator(m_target.parent_path()))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }

    fs::path m_target;
    std::string m_old;
};

TEST_F(DocumentSave, TextWithoutAFileFormIsRefusedByName)
{
    m_pDoc->GetCurrentPage()->m_strMark = "W😀";
    EXPECT_FALSE(m_pDoc->OnSaveDocument(m_target));
    ASSERT_EQ(m_host.m_arrMessages.size(), 1u);
    // The text that has no cp932 form is quoted, so the user can find it.
    EXPECT_NE(m_host.m_arrMessages[0].find("「W😀」"), std::string::npos);
    EXPECT_NE(m_host.m_arrMessages[0].find("ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"), std::string::npos);
    ExpectOldFileKept();
}

TEST_F(DocumentSave, FailingWriteKeepsTheOldFile)
{
    // The disk "fills up" after a few bytes of the new file.
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // A write over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error as a full disk does.
    auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process, including test output sent to a file, so it is lifted
    // before the result is checked.
    bool bSaved = m_pDoc->OnSaveDocument(m_target);
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(bSaved);
    EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"});
    ExpectOldFileKept();
}

TEST_F(DocumentSave, TargetThatCannotBeCreatedIsNamed)
{
    fs::path missingDir = m_docDir / "no" / "such.zlv";
    EXPECT_FALSE(m_pDoc->OnSaveDocument(missingDir));
    EXPECT_EQ(m_host.m_arrMessages.back(), missingDir.string() + " が見つかりませんでした。");
    if (::geteuid() != 0) {
        // The file stays writable, only its folder does not. The save still fails, because it puts
        // a new file into the folder and does not write into the old one.
        fs::permissions(m_docDir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(m_pDoc->OnSaveDocument(m_target));
        EXPECT_EQ(m_host.m_arrMessages.back(), m_target.string() + " へのｱｸｾｽは拒否されました。");
        // Given back so that the folder can be cleared after the test.
        fs::permissions(m_docDir, fs::perms::owner_all);
    }
    ExpectOldFileKept();
    // A failed save under another name does not make that name the project's path.
    EXPECT_EQ(m_pDoc->GetPathName(), m_target);
}

TEST_F(DocumentSave, SuccessfulSaveReplacesTheFileAndWritesTheDefaults)
{
    // A mode unlike that of a newly created file, to show that the replacing file takes over the
    // permissions of the old one.
    fs::permissions(m_target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::remove(m_progDir / "Zilvan.def");
    g_bSIUnit = 1;
    m_pDoc->m_pCnt->m_nRateFormula = 0;
    ASSERT_TRUE(m_pDoc->OnSaveDocument(m_target));
    EXPECT_TRUE(m_host.m_arrMessages.empty());
    EXPECT_NE(ReadBytes(m_target), m_old);
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_GE(m_host.m_nUpdates, 1) << "cell editing ends before writing";
    EXPECT_EQ(fs::status(m_target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The tag with its length 11, one zero byte, the unit word 1 and the formula word 0, as set
    // above.
    EXPECT_EQ(ReadBytes(m_progDir / "Zilvan.def"),
              Bytes({0x0B}) + "Zilvan 1.03" + Bytes({0x00, 0x01, 0x00, 0x00, 0x00}));
}

TEST_F(DocumentSave, ChangedTablesWaitForTheirOwnMoments)
{
    // Saving writes the document and the default file, never a table.
    g_bConcModified = g_bBarRawModified = g_bBarModified = 1;
    ASSERT_TRUE(m_pDoc->OnSaveDocument(m_target));
    EXPECT_EQ(g_bConcModified + g_bBarRawModified + g_bBarModified, 3);
    for (const char* name : {"ConcRawSI.tbl", "BarRawSI.tbl", "BarShape.tbl"})
        EXPECT_FALSE(fs::exists(m_progDir / name)) << name;
}

TEST_F(DocumentSave, FaultAtAnyByteKeepsThePreviousFile)
{
    // The loop saves once for every byte of the file, so one page keeps it short.
    SetPages(*m_pDoc, 1);
    std::string bytes;
    ASSERT_TRUE(m_pDoc->DocumentBytes(bytes));
    std::vector<CFileFaults> faults;
    // Each n lets the first n bytes through and fails after them, from nothing written to one byte
    // missing. Flush and rename follow as the steps after the last byte.
    for (std::size_t n = 0; n < bytes.size(); ++n) faults.push_back(CFileFaults::AfterBytes(n));
    faults.push_back(CFileFaults::OnFlush());
    faults.push_back(CFileFaults::OnRename());
    for (const CFileFaults& fault : faults) {
        SCOPED_TRACE(fault.m_nFailAfterBytes ? std::to_string(*fault.m_nFailAfterBytes) : "flush or rename");
        m_host.m_arrMessages.clear();
        {
            // The fault lasts only for this block, so the checks after it read the files
            // undisturbed.
            const CFileFaultScope faults(fault);
            ASSERT_FALSE(m_pDoc->OnSaveDocument(m_target));
        }
        EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"});
        ExpectOldFileKept();
    }
    {
        // A limit equal to the full length must not fail. This shows that the loop above reached
        // the last byte.
        const CFileFaultScope faults(CFileFaults::AfterBytes(bytes.size()));
        EXPECT_TRUE(m_pDoc->OnSaveDocument(m_target));
    }
    EXPECT_EQ(ReadBytes(m_target), bytes);
}

TEST_F(DocumentSave, TargetThatIsNoRegularFileIsRefusedAndLeftAlone)
{
    ASSERT_EQ(::mkfifo(Doc("pipe.zlv").c_str(), 0600), 0);
    fs::create_symlink(Doc("nowhere.zlv"), Doc("dangling.zlv"));
    for (const char* name : {"pipe.zlv", "dangling.zlv"}) {
        SCOPED_TRACE(name);
        // symlink_status looks at the link itself. A status that follows links would report the
        // dangling one as not found, and a replaced link would go unnoticed.
        const fs::file_type type = fs::symlink_status(Doc(name)).type();
        m_host.m_arrMessages.clear();
        EXPECT_FALSE(m_pDoc->OnSaveDocument(Doc(name)));
        EXPECT_EQ(m_host.m_arrMessages, std::vector<std::string>{"ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。"});
        EXPECT_EQ(fs::symlink_status(Doc(name)).type(), type);
        EXPECT_EQ(m_pDoc->GetPathName(), m_target);
    }
    // The file must not come into being through the link either.
    EXPECT_FALSE(fs::exists(Doc("nowhere.zlv")));
}

// Two programs on one project: a save over the project's file that another
// program wrote meanwhile, in place or by putting another file there, asks
// first, and いいえ leaves that program's file as it is.
TEST_F(DocumentSave, FileChangedByAnotherProgramIsOverwrittenOnlyWhenTheUserSaysSo)
{
    fs::create_symlink(m_target, Doc("link.zlv"));
    // "sub" has to exist, because the system resolves "sub/.." by going through it.
    fs::create_directories(Doc("sub"));
    const std::string other = "the other program's project";
    // The cases differ in what gives the change away: another file under the name, a different
    // length, or only the time. The time is set back an hour, so any difference counts and not
    // just a newer file. The last two reach the same file by another path, so comparing the names
    // alone would miss it.
    const struct {
        const char* what;
        std::function<void()> change;  // what the other program does
        fs::path saveAs;               // the name this program saves under
    } cases[] = {
        {"replaced", [&] { ASSERT_TRUE(WriteFileAtomically(m_target, other)); }, m_target},
        {"written in place", [&] { std::ofstream(m_target, std::ios::binary | std::ios::app) << "x"; }, m_target},
        {"only touched", [&] { fs::last_write_time(m_target, fs::last_write_time(m_target) - std::chrono::hours(1)); },
         m_target},
        {"replaced, saved through a link", [&] { ASSERT_TRUE(WriteFileAtomically(m_target, other)); }, Doc("link.zlv")},
        {"replaced, saved under another spelling", [&] { ASSERT_TRUE(WriteFileAtomically(m_target, other)); },
         Doc("sub") / ".." / "target.zlv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the file the project's own again after the round before, which ended with a save
        // through another path in some cases.
        ASSERT_TRUE(m_pDoc->OnSaveDocument(m_target)) << "its own file, unchanged: no question";
        // The name of the case goes into the project as its building name, which the end of the
        // round looks for in the saved file.
        m_pDoc->ApplyBuildingName(c.what, "", "");
        c.change();
        const std::string theirs = ReadBytes(m_target);
        m_host.m_arrYesNoQuestions.clear();
        m_host.m_yesNoAnswers = {false};
        EXPECT_FALSE(m_pDoc->OnSaveDocument(c.saveAs));
        ASSERT_EQ(m_host.m_arrYesNoQuestions.size(), 1u);
        // The question names the path the user saved under, not the file it leads to.
        EXPECT_EQ(m_host.m_arrYesNoQuestions[0], c.saveAs.string() + " は他で変更されています。上書きしますか？");
        EXPECT_EQ(ReadBytes(m_target), theirs) << "nothing written";
        EXPECT_TRUE(m_pDoc->IsModified());
        EXPECT_TRUE(m_host.m_arrMessages.empty());

        m_host.m_yesNoAnswers = {true};
        ASSERT_TRUE(m_pDoc->OnSaveDocument(c.saveAs));
        // The list was not cleared in between: one question for each of the two attempts.
        EXPECT_EQ(m_host.m_arrYesNoQuestions.size(), 2u);
        EXPECT_NE(ReadBytes(m_target).find(c.what), std::string::npos);
    }
    // A file removed meanwhile has nothing to lose: it is written again.
    m_host.m_arrYesNoQuestions.clear();
    fs::remove(m_target);
    ASSERT_TRUE(m_pDoc->OnSaveDocument(m_target));
    // Saved under another name, the project is that file's from then on.
    ASSERT_TRUE(WriteFileAtomically(m_target, other));
    ASSERT_TRUE(m_pDoc->OnSaveDocument(Doc("copy.zlv")));
    ASSERT_TRUE(m_pDoc->OnSaveDocument(Doc("copy.zlv")));
    EXPECT_TRUE(m_host.m_arrYesNoQuestions.empty());
    // The save as copy.zlv went to another file, so the other program's bytes are still in the old
    // one, and no question was needed.
    EXPECT_EQ(ReadBytes(m_target), other);
}

TEST_F(DocumentSave, OpenedFileChangedByAnotherProgramAsksBeforeItIsOverwritten)
{
    CZilvanDoc& doc = Start();
    // Opening has to note the state of the file just as saving does, or the change below would
    // pass unseen.
    ASSERT_TRUE(doc.OnOpenDocument(m_target));
    ASSERT_TRUE(WriteFileAtomically(m_target, "the other program's project"));
    EXPECT_FALSE(doc.OnSaveDocument(m_target));
    EXPECT_EQ(m_host.m_arrYesNoQuestions,
              std::vector<std::string>{m_target.string() + " は他で変更されています。上書きしますか？"});
    EXPECT_EQ(ReadBytes(m_target), "the other program's project");
    // A new project has no file of its own to ask about.
    doc.OnNewDocument();
    m_host.m_arrYesNoQuestions.clear();
    EXPECT_TRUE(doc.OnSaveDocument(m_target)) << "saving as: the file dialog asked";
    EXPECT_TRUE(m_host.m_arrYesNoQuestions.empty());
}

TEST_F(DocumentSave, LinkedTargetReplacesTheFileItNames)
{
    fs::path link = m_docDir / "link.zlv";
    fs::create_symlink(m_target, link);
    ASSERT_TRUE(m_pDoc->OnSaveDocument(link));
    // The new file has to take the place of the link's target. Putting it at the link's own path
    // would turn the link into a separate file and leave the target old.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(ReadBytes(m_target), m_old);
}

}  // namespace
