// The inputs of walls from a CSV file: what each row does (update, add,
// refuse, warn), what refuses the whole file, the encodings a spreadsheet
// writes, and the round trip from the CSV of the results back into a
// project, bit for bit.

#include "core/document/WallImport.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/output/ResultCsv.h"
#include "core/platform/Cp932.h"
#include "core/platform/Csv.h"
#include "support/CalcProject.h"
#include "support/PageInputs.h"
#include "support/RandomProject.h"

namespace {

// The fixture works on a project with the marks W1, W2 and W2, in that order. W1 names one page,
// W2 names two so that a row for it cannot be tied to a page, and any other mark in a row means a
// new page. Both helpers pass g_bSIUnit as it stands at the call, so a test that wants SI units
// must set them before it reads.
class WallImport : public CalcProject {
protected:
    void SetUp() override
    {
        CalcProject::SetUp();
        for (const char* mark : {"W1", "W2", "W2"}) {
            auto pPage = std::make_unique<CZilvan>();
            pPage->m_strMark = mark;
            pPage->m_bUncalculated = false;
            m_cnt.m_listPage.AddTail(std::move(pPage));
        }
    }
    CWallImport Read(const std::string& text)
    {
        // A file that is refused throws, and nothing here catches it, so gtest reports the test as
        // failed. An empty optional is something else: it is what a read stopped by its progress
        // callback returns, and no callback is given here.
        std::optional<CWallImport> import = ReadWallImport(text, m_cnt, g_bSIUnit);
        EXPECT_TRUE(import.has_value());
        return std::move(*import);
    }
    // The message that refuses the whole file, or "" when it is read.
    std::string Refusal(const std::string& text)
    {
        try {
            ReadWallImport(text, m_cnt, g_bSIUnit);
        } catch (const CWallImportException& e) {
            // Other exception types pass through. An import that succeeds is thrown away, and the
            // "" that follows cannot match a real message, so a file read by mistake fails the
            // comparison in the caller.
            return e.what();
        }
        return {};
    }
};

TEST_F(WallImport, EachRowByItsMark)
{
    struct Case {
        const char* name;
        const char* row;  // under the header 符号,壁厚 t(mm),柱1 帯筋 本数,ｺﾝｸﾘｰﾄ材質
        std::size_t nUpdated, nAdded, nUnchanged;
        const char* refused;  // the reason, or none
        const char* warning;  // or none
    };
    // Values are compared after parsing and not as text: W1 holds 150, so 150.000 and +2 leave it
    // unchanged, while 200 makes it an update. A name missing from the material table only warns
    // and the row still counts as updated, but a name that the file's encoding cannot hold refuses
    // the row.
    const Case cases[] = {
        {"update", "W1,200,2,Fc210", 1, 0, 0, nullptr, nullptr},
        {"the values it holds", "W1,150,2,Fc210", 0, 0, 1, nullptr, nullptr},
        {"the same number written otherwise", "W1,150.000,+2,Fc210", 0, 0, 1, nullptr, nullptr},
        {"add", "W9,200,3,Fc210", 0, 1, 0, nullptr, nullptr},
        {"a mark two pages hold", "W2,200,2,Fc210", 0, 0, 0, "符号「W2」のページが 2 枚あります。", nullptr},
        {"an empty mark", ",200,2,Fc210", 0, 0, 0, "符号が空です。", nullptr},
        {"letters in a real", "W1,abc,2,Fc210", 0, 0, 0, "「壁厚 t(mm)」の「abc」: 数字を入力してください。", nullptr},
        {"an empty real", "W1,,2,Fc210", 0, 0, 0, "「壁厚 t(mm)」の「」: 数字を入力してください。", nullptr},
        {"a real out of range", "W1,100000,2,Fc210", 0, 0, 0,
         "「壁厚 t(mm)」の「100000」: -99999 から 99999 までの数字を入力してください。", nullptr},
        {"70000 in an integer", "W1,200,70000,Fc210", 0, 0, 0,
         "「柱1 帯筋 本数」の「70000」: 0 から 65535 までの整数を入力してください。", nullptr},
        {"a fraction in an integer", "W1,200,2.5,Fc210", 0, 0, 0,
         "「柱1 帯筋 本数」の「2.5」: 整数を入力してください。", nullptr},
        {"an unknown concrete", "W1,200,2,Fc999", 1, 0, 0, nullptr,
         "「ｺﾝｸﾘｰﾄ材質」の「Fc999」は表にありません。そのまま取り込みます。"},
        {"a name with no file form", "W1,200,2,Fc\xF0\x9F\x98\x80", 0, 0, 0,
         "「ｺﾝｸﾘｰﾄ材質」の「Fc\xF0\x9F\x98\x80」: 「Fc\xF0\x9F\x98\x80」にはﾌｧｲﾙに保存できない文字が含まれています。",
         nullptr},
        {"a mark with no file form", "W\xF0\x9F\x98\x80,200,2,Fc210", 0, 0, 0,
         "「W\xF0\x9F\x98\x80」にはﾌｧｲﾙに保存できない文字が含まれています。", nullptr},
        {"a field too few", "W1,200,2", 0, 0, 0, "列の数 (3) が見出しの列の数 (4) と違います。", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CWallImport import = Read(std::string("符号,壁厚 t(mm),柱1 帯筋 本数,ｺﾝｸﾘｰﾄ材質\r\n") + c.row + "\r\n");
        EXPECT_EQ(import.m_nUpdated, c.nUpdated);
        EXPECT_EQ(import.m_nAdded, c.nAdded);
        EXPECT_EQ(import.m_nUnchanged, c.nUnchanged);
        // The size is asserted and not just expected, because the next lines index element 0.
        ASSERT_EQ(import.m_refused.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(import.m_refused[0].m_nLine, 2u);
            EXPECT_EQ(import.m_refused[0].m_strText, c.refused);
            EXPECT_TRUE(import.m_changes.empty()) << "a refused row changes nothing";
        }
        ASSERT_EQ(import.m_warnings.size(), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_EQ(import.m_warnings[0].m_strText, c.warning);
        }
        // A read only collects changes and new pages in its result. That is also why the cases can
        // share one project: the 200 of the first case never reaches W1, so the second case still
        // finds 150 there.
        EXPECT_EQ(m_cnt.m_listPage.GetHead()->m_dThickness, 150) << "reading changes no page";
    }
}

TEST_F(WallImport, AbsentColumnsKeepTheirValuesAndNewPagesTakeTheDefaults)
{
    // The column Qs(kN) is accepted only in a project with SI inputs; under gravity units the same
    // header refuses the whole file.
    UseUnits(1);
    CZilvan& w1 = *m_cnt.m_listPage.GetHead();
    w1.m_dThickness = 180;
    // The file opens with the UTF-8 byte order mark and has the mark in its second column, so
    // columns must be found by their header and not by position.
    CWallImport import = Read("\xEF\xBB\xBFQs(kN),符号\r\n123.4,W1\r\n55,新しい壁\r\n");
    // One change is the whole effect on W1. The thickness of 180 has no column here and so yields
    // no change, and the values of the new page travel inside m_added and not in this list.
    ASSERT_EQ(import.m_changes.size(), 1u);
    EXPECT_EQ(import.m_changes[0].m_nPage, 0u);
    EXPECT_EQ(std::get<double>(import.m_changes[0].m_value), 123.4);
    ASSERT_EQ(import.m_added.GetCount(), 1u);
    const CZilvan& added = *import.m_added.GetHead();
    EXPECT_EQ(added.m_strMark, "新しい壁");
    EXPECT_EQ(added.m_dQs, 55);
    // The expected page is built from the constructor's SI defaults plus the two columns the file
    // has. Comparing the bits of the inputs then shows that nothing else on the new page was
    // touched.
    CZilvan defaults(1);
    defaults.m_strMark = "新しい壁";
    defaults.m_dQs = 55;
    EXPECT_EQ(InputBits(added), InputBits(defaults)) << "the defaults of a new page in SI units";
    EXPECT_EQ(added.m_strConcrete, "Fc21");
}

TEST_F(WallImport, LaterRowsOfAMarkAreRefused)
{
    const CWallImport import = Read("符号,Qs(t)\r\nW1,10\r\nW9,20\r\nW1,30\r\nW9,40\r\n");
    EXPECT_EQ(import.m_nUpdated, 1u);
    EXPECT_EQ(import.m_nAdded, 1u);
    ASSERT_EQ(import.m_refused.size(), 2u);
    EXPECT_EQ(import.m_refused[0].m_nLine, 4u);
    EXPECT_EQ(import.m_refused[0].m_strText, "符号「W1」は 2 行目にもあります。");
    EXPECT_EQ(import.m_refused[1].m_strText, "符号「W9」は 3 行目にもあります。");
}

TEST_F(WallImport, TheWallReinforcementByItsWrittenForm)
{
    struct Case {
        const char* text;
        CWallBarInput bars;  // when read
        const char* refused;
    };
    // The parts are first bar, optional second bar after the dot, pitch after @, and the
    // arrangement letter. The first bar may be empty if a second follows. A pitch of 0 has the
    // right form but fails the range of 1 to 9999, so it gets a different message from a text
    // without its letter or its @.
    const Case cases[] = {
        {"D13@150(T)", {"D13", "", kStaggeredBars, 150}, nullptr},
        {"D10･D13@250(S)", {"D10", "D13", kSingleBars, 250}, nullptr},
        {"･D13@200(D)", {"", "D13", kDoubleBars, 200}, nullptr},
        {"D13@0(D)", {}, "1 から 9999 までの整数を入力してください。"},
        {"D13@200", {}, "壁配筋は D10@200(D) や D10･D13@150(T) の形で入力してください。"},
        {"D13-200(D)", {}, "壁配筋は D10@200(D) や D10･D13@150(T) の形で入力してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CWallImport import = Read(std::string("符号,壁配筋\r\nW1,") + c.text + "\r\n");
        if (c.refused) {
            ASSERT_EQ(import.m_refused.size(), 1u);
            EXPECT_EQ(import.m_refused[0].m_strText, std::string("「壁配筋」の「") + c.text + "」: " + c.refused);
            continue;
        }
        ASSERT_EQ(import.m_changes.size(), 1u);
        EXPECT_EQ(std::get<CWallBarInput>(import.m_changes[0].m_value), c.bars);
    }
    // What the page shows already changes nothing, even where the written
    // form leaves out a field (a second bar equal to the first).
    CZilvan& w1 = *m_cnt.m_listPage.GetHead();
    // Both bars are now D10, yet the page shows a single D10@200(S). The import has to compare
    // with that shown text, since comparing field by field would report a change and wipe the
    // second bar and the arrangement value 5.
    w1.m_strWallBar2 = w1.m_strWallBar1;
    w1.m_nArrangement = 5;  // written "(S)"
    const CWallImport same = Read("符号,壁配筋\r\nW1,D10@200(S)\r\n");
    EXPECT_EQ(same.m_nUnchanged, 1u);
    EXPECT_TRUE(same.m_changes.empty());
}

TEST_F(WallImport, FilesThatCannotBeImported)
{
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    // The repeated column is refused by the header alone, as that file has no data rows. In the
    // last case the header is good UTF-8 and only the row is not, since 0x80 cannot start a UTF-8
    // character, so the encoding is judged over the whole file.
    const Case cases[] = {
        {"no mark column", "Qs(t),壁厚 t(mm)\r\n1,2\r\n", "見出しの行に「符号」の列がありません。"},
        {"nothing", "", "ファイルに見出しの行がありません。"},
        {"an input twice", "符号,Qs(t),Qs(t)\r\n", "見出しの行に「Qs(t)」の列が2つあります。"},
        {"forces of the other unit system", "符号,Qs(kN)\r\nW1,10\r\n",
         "「Qs(kN)」はＳＩ単位の列です。この文書の入力は重力単位です。"},
        {"a quote never closed", "符号,Qs(t)\r\n\"W1,10\r\n", "2 行目: 引用符が閉じられていません。"},
        {"bytes of no text", "符号\r\n\x80\x80\x80\r\n", "文字コードが UTF-8 でもシフトJIS (cp932) でもありません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Refusal(c.text), c.message);
    }
}

TEST_F(WallImport, ResultsAndUnknownColumnsAreListedAsIgnored)
{
    const CWallImport import = Read("Q1(t),符号,備考,判定,Q1(t)\r\n1,W1,x,OK,1\r\n");
    // Ignored columns are listed in file order with repeats kept. A result column may therefore
    // appear twice, whereas an input column that appears twice refuses the file.
    EXPECT_EQ(import.m_ignored, (std::vector<std::string>{"Q1(t)", "備考", "判定", "Q1(t)"}));
    EXPECT_EQ(import.m_nUnchanged, 1u);
}

TEST_F(WallImport, Utf8WithAndWithoutItsMarkAndCp932ReadAlike)
{
    // The text mixes full-width and half-width characters that exist in both encodings, so the
    // conversion loses nothing and the three reads must agree.
    const std::string utf8 = "符号,ｺﾝｸﾘｰﾄ材質,Qs(t)\r\n耐震壁Ａ,Fc240,12.5\r\n";
    std::string cp932;
    ASSERT_TRUE(cp932::FromUtf8(utf8, cp932));
    for (const std::string& text : {utf8, std::string(csv::kBom) + utf8, cp932}) {
        const CWallImport import = Read(text);
        ASSERT_EQ(import.m_added.GetCount(), 1u);
        const CZilvan& page = *import.m_added.GetHead();
        EXPECT_EQ(page.m_strMark, "耐震壁Ａ");
        EXPECT_EQ(page.m_strConcrete, "Fc240");
        EXPECT_EQ(page.m_dQs, 12.5);
    }
}

TEST_F(WallImport, ProgressCanStopTheRead)
{
    std::string text = "符号,Qs(t)\r\n";
    for (int i = 0; i < 10000; ++i) text += "N" + std::to_string(i) + ",1\r\n";
    std::size_t nCalls = 0;
    const auto stopped = ReadWallImport(text, m_cnt, 0, [&](std::size_t nDone, std::size_t nTotal) {
        EXPECT_LE(nDone, nTotal);
        // The callback returns true to go on. The first call gives 1 < 2 and continues, the second
        // gives 2 < 2 and stops. The 10000 rows are there so that progress is reported at least
        // twice.
        return ++nCalls < 2;
    });
    // A stopped read gives no import at all, not the rows read so far, and the count of exactly 2
    // shows that the callback is not called again after it said stop.
    EXPECT_FALSE(stopped.has_value());
    EXPECT_EQ(nCalls, 2u);
}

// The CSV of the results, read into a copy whose inputs are all other,
// gives every input back bit for bit: numbers of every kind, with fractions
// and in SI units, names the tables lack, marks that need quotes.
TEST_F(WallImport, TheResultCsvGivesEveryInputBack)
{
    for (int bSI : {0, 1}) {
        SCOPED_TRACE(bSI);
        UseUnits(bSI);
        m_cnt.ClearPages();
        std::vector<CZilvan> pages = random_project::RandomPages(2000, bSI, 7);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            CZilvan& page = pages[i];
            // Pages 0, 5, 10 and so on get a mark with a comma, quotes and a trailing blank, the
            // others R1, R2 and so on. The index keeps the marks unique, without which rows would
            // be refused as ambiguous.
            page.m_strMark = i % 5 ? "R" + std::to_string(i) : "壁, \"" + std::to_string(i) + "\" ";
            page.m_dQs = page.m_dQs / 3;  // every bit of a double in use
            // The written form cannot tell a second bar equal to the first.
            if (page.m_strWallBar2 == page.m_strWallBar1) page.m_strWallBar2.clear();
            // This must follow the clearing of the second bar, because the text is made from the
            // fields and would otherwise describe the old ones.
            page.FormatWallBarText();
            m_cnt.m_listPage.AddTail(std::make_unique<CZilvan>(page));
        }
        const std::string csv = MakeResultCsv(m_cnt);
        EXPECT_EQ(Read(csv).m_nUnchanged, pages.size()) << "into the same project: nothing to change";

        // The pages are overwritten in place with defaults, keeping only their marks so that rows
        // still find them. The list keeps its order, which the index-based checks below depend on.
        for (CZilvan& page : m_cnt.m_listPage) {
            CZilvan other(bSI);
            other.m_strMark = page.m_strMark;
            other.m_dQs = 1;
            other.m_nWallBarPitch = 9999;
            page = other;
        }
        CWallImport import = Read(csv);
        // The streamed front() is evaluated only if the expectation fails, so it is not called on
        // an empty list.
        EXPECT_TRUE(import.m_refused.empty()) << import.m_refused.front().m_strText;
        EXPECT_EQ(import.m_nUpdated, pages.size());
        std::size_t i = 0;
        // The changes are applied here by hand: m_nColumn indexes SheetColumns() and m_nPage
        // counts pages from 0 in the list the file was read against, so no page may be added or
        // moved in between.
        for (CFieldChange& change : import.m_changes)
            ExchangeColumnValue(SheetColumns()[change.m_nColumn], *m_cnt.m_listPage.GetAtIndex(change.m_nPage),
                                change.m_value);
        for (const CZilvan& page : m_cnt.m_listPage) {
            EXPECT_EQ(InputBits(page), InputBits(pages[i])) << page.m_strMark;
            ++i;
        }
    }
}

}  // namespace
