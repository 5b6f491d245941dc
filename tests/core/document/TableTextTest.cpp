/*
 * Checks the tab-separated text form of the tables, mostly by reading text and writing it again.
 * Text in its canonical form must come back unchanged, and records must come back with the same
 * bits, which the binary table form is used to compare. Comments, blank lines and other line
 * endings are accepted on reading but are not part of what is written. A bad line throws, and the
 * records before it stay in the list, after those that were there already.
 */
#include "core/document/TableText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/document/TableFile.h"
#include "support/NamedTables.h"

namespace {

// The column names in the order the fields are written. They are spelled out here so that a
// changed order or name fails the tests, since existing files would then be refused for their
// header.
const char* const kConcreteHeader =
    "m_strName\tm_nKind\tm_nDirect\tm_dFc\tm_dCompL\tm_dCompS\tm_dShearL\tm_dShearS\t"
    "m_dBondDefTopL\tm_dBondDefTopS\tm_dBondDefL\tm_dBondDefS\tm_dBondRndTopL\tm_dBondRndTopS\t"
    "m_dBondRndL\tm_dBondRndS\n";
const char* const kBarRawHeader = "m_strName\tm_nKind\tm_dTensL\tm_dTensS\tm_dShearL\tm_dShearS\tm_dTens29L\n";
const char* const kBarHeader = "m_strName\tm_nKind\tm_nOuterDia\tm_dDia\tm_dArea\tm_dPerimeter\n";

// Gives back the same text only if it was canonical to begin with: no comments, no spare blanks
// and each number in the form the writer chooses.
template <class T>
std::string ReadAndWrite(std::string_view text)
{
    CObjList<T> list;
    ParseTableText(text, "t.tsv", list);
    return FormatTableText(list);
}

// The second concrete holds the edges of a double: negative zero, the smallest number above zero,
// 5e-324, and the largest. A header alone is a valid table without records and is written as just
// that.
TEST(TableText, CanonicalTextRoundTripsForEveryTable)
{
    const std::string conc =
        std::string(kConcreteHeader) +
        "Fc210\t0\t0\t210\t70\t140\t7\t10.5\t14\t21\t21\t31.5\t8.4\t12.6\t12.6\t18.9\n"
        "軽量２種\t2\t1\t0.1\t-0\t1e-300\t5e-324\t1.7976931348623157e+308\t0\t0\t0\t0\t0\t0\t0\t0\n";
    const std::string raw =
        std::string(kBarRawHeader) + "SD345\t0\t215\t345\t195\t345\t195\n" + "SR235\t1\t155\t235\t155\t235\t155\n";
    const std::string bar = std::string(kBarHeader) + "D10\t0\t11\t9.53\t0.71\t3\n" + "9φ\t1\t65535\t9\t0.64\t2.83\n";
    EXPECT_EQ(ReadAndWrite<CConcreteRaw>(conc), conc);
    EXPECT_EQ(ReadAndWrite<CBarRaw>(raw), raw);
    EXPECT_EQ(ReadAndWrite<CBar>(bar), bar);
    EXPECT_EQ(ReadAndWrite<CBar>(kBarHeader), kBarHeader);
}

TEST(TableText, RecordsComeBackBitForBit)
{
    // Numbers that are easily lost in text: 0.1 and a third have no exact binary form,
    // 215.00000000000003 needs 17 digits, and -0.0 needs its sign.
    const double values[] = {0.1, 1.0 / 3.0, -0.0, 5e-324, DBL_MAX, -DBL_MIN, 215.00000000000003, 1e21, 123456789.125};
    CConcreteList list;
    for (double d : values) {
        auto c = std::make_unique<CConcreteRaw>();
        c->m_strName = "名称 with spaces";
        c->m_nKind = 65535;
        c->m_dFc = d;
        // The opposite sign in a second field tries each value both ways.
        c->m_dBondRndS = -d;
        list.AddTail(std::move(c));
    }
    const std::string text = FormatTableText(list);
    CConcreteList back;
    ParseTableText(text, "ConcRaw.tsv", back);
    ASSERT_EQ(back.GetCount(), list.GetCount());
    // The binary form compares every field bit for bit.
    EXPECT_EQ(TableFileBytes(back), TableFileBytes(list));
    EXPECT_EQ(back.GetHead()->m_strName, "名称 with spaces");
    // Index 2 is the record made from -0.0.
    EXPECT_TRUE(std::signbit(back.GetAtIndex(2)->m_dFc));
}

// The text mixes CRLF and LF, has a comment before the header and one after it, a line of only
// blanks and a tab, and no line end after the last record. None of this may add a record or lose
// one.
TEST(TableText, CommentsBlankLinesLineEndingsAndBlanksAroundNumbersAndNames)
{
    const std::string text = "\xEF\xBB\xBF# bar shapes\r\n"
                             "\r\n"
                             "m_strName\tm_nKind\tm_nOuterDia\tm_dDia\tm_dArea\tm_dPerimeter\r\n"
                             "# JIS sizes\n"
                             "D13\t0\t 14 \t12.7\t1.27 \t4\r\n"
                             "   \t \n"
                             " D16 \t0\t18\t15.9\t1.99\t5";
    CBarList list;
    ParseTableText(text, "BarShape.tsv", list);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetHead()->m_strName, "D13");
    EXPECT_EQ(list.GetHead()->m_nOuterDia, 14);
    EXPECT_EQ(list.GetHead()->m_dArea, 1.27);
    EXPECT_EQ(list.GetTail()->m_dPerimeter, 5.0);
    EXPECT_EQ(list.GetTail()->m_strName, "D16") << "the name rule takes the blanks off its ends";
}

TEST(TableText, BadTextIsRefusedNamingFileAndLine)
{
    const std::string header = kBarRawHeader;
    struct Case {
        const char* what;
        std::string text;
        // Only a part of the expected message in most cases. It is searched for in the whole text,
        // so the file name and the ending may be left out where another case covers them.
        std::string message;
    } cases[] = {
        {"too few fields", header + "SD345\t0\t215\t345\t195\t345\n",
         "BarRaw.tsv の 2 行目: 項目が 6 個あります。7 個のはずです。"},
        {"too many fields", "# c\n" + header + "SD345\t0\t215\t345\t195\t345\t195\t1\n",
         "BarRaw.tsv の 3 行目: 項目が 8 個"},
        {"word not a number", header + "A\tx\t1\t1\t1\t1\t1\n",
         "2 行目: m_nKind の「x」は 0 から 65535 までの整数ではありません。"},
        {"word with a fraction", header + "A\t1.5\t1\t1\t1\t1\t1\n", "m_nKind の「1.5」は"},
        {"word negative", header + "A\t-1\t1\t1\t1\t1\t1\n", "m_nKind の「-1」は"},
        {"word above 16 bits", header + "A\t65536\t1\t1\t1\t1\t1\n", "m_nKind の「65536」は"},
        {"double not a number", header + "A\t0\t1\t1,5\t1\t1\t1\n", "2 行目: m_dTensS の「1,5」は数ではありません。"},
        {"double with trailing text", header + "A\t0\t215kg\t1\t1\t1\t1\n", "m_dTensL の「215kg」は数ではありません。"},
        {"double empty", header + "A\t0\t1\t1\t\t1\t1\n", "m_dShearL の「」は数ではありません。"},
        {"double infinite", header + "A\t0\t1\t1\t1\t1\tinf\n", "m_dTens29L の「inf」は"},
        {"double nan", header + "A\t0\tnan\t1\t1\t1\t1\n", "m_dTensL の「nan」は"},
        {"double out of range", header + "A\t0\t1e999\t1\t1\t1\t1\n", "m_dTensL の「1e999」は"},
        {"name without cp932 form", header + "A\xF0\x9F\x98\x80\t0\t1\t1\t1\t1\t1\n",
         "2 行目: 名称「A\xF0\x9F\x98\x80」: 名称にファイルに書けない文字があります。"},
        // The name rule of the editors.
        {"name with a control character", header + "A\x01\t0\t1\t1\t1\t1\t1\n",
         "2 行目: 名称「A\x01」: 名称にタブや改行などの制御文字は使えません。"},
        {"name of blanks", header + "  \t0\t1\t1\t1\t1\t1\n", "2 行目: 名称「  」: 名称を入力して下さい。"},
        {"name too long", header + std::string(1 << 20, 'N') + "\t0\t1\t1\t1\t1\t1\n",
         "2 行目: 名称「" + std::string(40, 'N') + "…」: 128 文字以内で入力してください。"},
        {"wrong header", "m_strName\tm_nKind\tm_dTensL\n", "BarRaw.tsv の 1 行目: 見出しの行が違います。"},
        {"header of another table", std::string(kBarHeader), "1 行目: 見出しの行が違います。"},
        {"no header", "# only a comment\n\n", "BarRaw.tsv: 見出しの行がありません。"},
    };
    for (const Case& c : cases) {
        // A new list for each case, because failed parses do not clear it.
        CBarRawList list;
        try {
            ParseTableText(c.text, "BarRaw.tsv", list);
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const CTableTextException& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

// One record was there before, D13 is read, and the D16 line has 3 fields instead of 6. That
// leaves 1 + 1 = 2 records, with D13 last. The CSV reader differs here: it empties the list when
// it fails.
TEST(TableText, RecordsBeforeTheBadLineStayAppended)
{
    CBarList list;
    list.AddTail(std::make_unique<CBar>());
    const std::string text = std::string(kBarHeader) + "D13\t0\t14\t12.7\t1.27\t4\nD16\t0\t18\n";
    EXPECT_THROW(ParseTableText(text, "BarShape.tsv", list), CTableTextException);
    ASSERT_EQ(list.GetCount(), 2u);
    EXPECT_EQ(list.GetTail()->m_strName, "D13");
}

// A tab would split the name into two fields, a line feed would end the record, a carriage return
// at the end would pass for part of the line ending, and a # at the start would turn the record
// into a comment. Inside a name the # does no harm.
TEST(TableText, NamesTheFormCannotHoldAreRefusedOnWriting)
{
    for (const char* name : {"A\tB", "A\nB", "A\r", "#1"}) {
        CBarList list;
        list.AddTail(std::make_unique<CBar>(name, 0, 1, 1, 1, 1));
        EXPECT_THROW(FormatTableText(list), CTableTextException) << name;
    }
    CBarList ok;
    ok.AddTail(std::make_unique<CBar>("A#1", 0, 1, 1, 1, 1));
    EXPECT_EQ(FormatTableText(ok), std::string(kBarHeader) + "A#1\t0\t1\t1\t1\t1\n");
}

}  // namespace
