// Material tables as spreadsheet files: the shipped tables go out and come
// back bit for bit, a file as spreadsheets write it reads (cp932 or UTF-8,
// blanks at the ends of names, empty rows), and a file that does not read
// names its line and field.

#include <gtest/gtest.h>

#include "core/document/TableCsv.h"
#include "core/document/TableFile.h"
#include "core/document/TableText.h"
#include "core/model/Globals.h"
#include "core/platform/Cp932.h"
#include "core/platform/DataExchange.h"
#include "support/FileBytes.h"
#include "support/NamedTables.h"

namespace {

// The UTF-8 byte order mark. FormatTableCsv puts it in front of what it writes, and the parser
// accepts it in front of what it reads.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kBarRawHead =
    kBom + "単位系,重力単位\r\n名称,種類,長期 引張,長期 せん断,長期 引張(D≧29),短期 引張,短期 せん断\r\n";

// An ASSERT in a helper returns from that helper and not from the test that called it, so the
// caller has to check for itself that the list was filled.
template <class T>
void ReadShipped(const std::string& name, CObjList<T>& list)
{
    const std::string text = ReadBytes(std::string(ZILVAN_DATA_SOURCE_DIR) + "/tables/" + name + ".tsv");
    ASSERT_FALSE(text.empty()) << name;
    ParseTableText(text, name, list);
}

// The same nSI goes to writing and reading, because the parser refuses a file whose unit line
// differs from the input units in use. The CSV text is compared first, then the binary table form.
template <class T>
void ExpectRoundTrip(const std::string& name, int nSI)
{
    CObjList<T> shipped, back;
    ReadShipped(name, shipped);
    ASSERT_FALSE(shipped.IsEmpty()) << name;
    const std::string csv = FormatTableCsv(shipped, nSI);
    EXPECT_TRUE(csv.starts_with(kBom)) << name;
    EXPECT_EQ(ParseTableCsv(csv, name + ".csv", nSI, back), "") << "nothing typed goes unused";
    EXPECT_EQ(FormatTableCsv(back, nSI), csv) << name;
    // The binary form holds the raw bits of the numbers, so it also shows a difference that equal
    // text would hide.
    EXPECT_EQ(TableFileBytes(back), TableFileBytes(shipped)) << name;
}

// 0 stands for gravity units and 1 for SI units. Each strength table is tried with the units it is
// written in; the bar shapes are common to both, so one table goes through twice.
TEST(TableCsv, ShippedTablesComeBackUnchanged)
{
    ExpectRoundTrip<CConcreteRaw>("ConcRaw", 0);
    ExpectRoundTrip<CConcreteRaw>("ConcRawSI", 1);
    ExpectRoundTrip<CBarRaw>("BarRaw", 0);
    ExpectRoundTrip<CBarRaw>("BarRawSI", 1);
    ExpectRoundTrip<CBar>("BarShape", 0);
    ExpectRoundTrip<CBar>("BarShape", 1);
}

// The constructor takes kind, outer diameter, diameter, area and perimeter, while the columns run
// kind, area, perimeter, nominal diameter, outer diameter. Five different values make a swapped
// column visible. The name holds a comma and quotes, so it is written in quotes with the inner
// ones doubled.
TEST(TableCsv, WritesTheDialogsFieldsAsTheEditsShowThem)
{
    CObjList<CBar> shapes;
    // Ten thirds cut to 15 digits, 3.33333333333333, reads back as another double, so all 17
    // digits are expected in the file.
    shapes.AddTail(std::make_unique<CBar>("D10, \"x\"", 1, 11, 9.53, 0.71, 10.0 / 3.0));
    EXPECT_EQ(FormatTableCsv(shapes, 1), kBom +
                                             "単位系,共通\r\n名称,種類,断面積(cm2),周長(cm),公称直径(mm),最外径(mm)\r\n"
                                             "\"D10, \"\"x\"\"\",丸鋼,0.71,3.3333333333333335,9.53,11\r\n")
        << "15 digits where they give the number back, else as many as it takes";
    CObjList<CConcreteRaw> concretes;
    concretes.AddTail(std::make_unique<CConcreteRaw>());
    EXPECT_TRUE(
        FormatTableCsv(concretes, 1).starts_with(kBom + "単位系,ＳＩ単位\r\n名称,種類,基準強度,直接入力,長期 圧縮,"));
}

TEST(TableCsv, BadFilesNameTheLineAndTheField)
{
    const std::string row = "SD295,異形,2000,2000,2000,3000,3000\r\n";
    // The message is compared whole, so file name, line, heading and quoted value all have to
    // match. A long value is quoted by its first 40 characters and an ellipsis, which keeps the
    // message short even for a name of 50 MB.
    const struct {
        std::string text;
        int nSI;
        std::string message;
    } cases[] = {
        {kBarRawHead + row + "SD345,異形,2200,abc,2200,3500,3500\r\n", 0,
         "b.csv の 4 行目: 「長期 せん断」の「abc」: 数字を入力してください。"},
        {kBarRawHead + row + "\r\nSD345,異形,2200\r\n", 0, "b.csv の 5 行目: 項目が 3 個あります。7 個のはずです。"},
        {kBarRawHead + row + "SD295,丸鋼,1,1,1,1,1\r\n", 0,
         "b.csv の 4 行目: 「名称」の「SD295」: 同じ名称が登録されています。"},
        {kBarRawHead + ",異形,1,1,1,1,1\r\n", 0, "b.csv の 3 行目: 「名称」の「」: 名称を入力して下さい。"},
        {kBarRawHead + "SD295,鋼,1,1,1,1,1\r\n", 0,
         "b.csv の 3 行目: 「種類」の「鋼」: 種類は 異形、丸鋼 のどれかです。"},
        {kBarRawHead + "SD295,異形,1,1,1,1,-0\r\n", 0,
         "b.csv の 3 行目: 「短期 せん断」の「-0」: 数字を入力してください。"},
        // The ranges of the edits: no negative, infinite or huge number.
        {kBarRawHead + "SD295,異形,1,-2000,1,1,1\r\n", 0,
         "b.csv の 3 行目: 「長期 せん断」の「-2000」: 0 から 99999 までの数字を入力してください。"},
        {kBarRawHead + "SD295,異形,1e400,1,1,1,1\r\n", 0,
         "b.csv の 3 行目: 「長期 引張」の「1e400」: 0 から 99999 までの数字を入力してください。"},
        // The name rule: blanks around a name go, control characters and
        // names longer than the edit takes do not.
        {kBarRawHead + row + " SD295 ,異形,1,1,1,1,1\r\n", 0,
         "b.csv の 4 行目: 「名称」の「 SD295 」: 同じ名称が登録されています。"},
        {kBarRawHead + "\"SD\t295\",異形,1,1,1,1,1\r\n", 0,
         "b.csv の 3 行目: 「名称」の「SD\t295」: 名称にタブや改行などの制御文字は使えません。"},
        {kBarRawHead + "\"SD\n295\",異形,1,1,1,1,1\r\n", 0,
         "b.csv の 3 行目: 「名称」の「SD\n295」: 名称にタブや改行などの制御文字は使えません。"},
        {kBarRawHead + std::string(129, 'N') + ",異形,1,1,1,1,1\r\n", 0,
         "b.csv の 3 行目: 「名称」の「" + std::string(40, 'N') + "…」: 128 文字以内で入力してください。"},
        {kBarRawHead + std::string(50 << 20, 'N') + ",異形,1,1,1,1,1\r\n", 0,
         "b.csv の 3 行目: 「名称」の「" + std::string(40, 'N') + "…」: 128 文字以内で入力してください。"},
        {kBarRawHead + "\"  \",異形,1,1,1,1,1\r\n", 0, "b.csv の 3 行目: 「名称」の「  」: 名称を入力して下さい。"},
        {kBarRawHead + "\"SD295,異形,1\r\n", 0, "b.csv の 3 行目: 引用符が閉じられていません。"},
        {kBarRawHead, 1, "b.csv の 1 行目: 重力単位の表です。いまの入力単位はＳＩ単位なので取り込めません。"},
        {kBom + "単位系,SI単位\r\n名称\r\n", 0,
         "b.csv の 1 行目: ＳＩ単位の表です。いまの入力単位は重力単位なので取り込めません。"},
        {kBom + "名称,種類\r\nSD295,異形\r\n", 0,
         "b.csv の 1 行目: 単位系の行が違います。「単位系,重力単位」の行が要ります。"},
        {kBom + "単位系,重力単位\r\n名称,種類,長期 引張\r\n", 0,
         "b.csv の 2 行目: 見出しの行が違います。「名称,種類,長期 引張,長期 せん断,長期 引張(D≧29),短期 引張,短期 せん断」の行が要ります。"},
        {"", 0, "b.csv: 単位系の行と見出しの行がありません。"},
        {kBom + "単位系,重力単位\r\n,,,\r\n", 0, "b.csv: 見出しの行がありません。"},
        {kBarRawHead + "SD\x80,異形,1,1,1,1,1\r\n", 0,
         "b.csv: 文字コードが UTF-8 でもシフトJIS (cp932) でもありません。"},
    };
    for (const auto& c : cases) {
        CObjList<CBarRaw> list;
        // A record from before the call makes it visible that a failed read empties the list.
        list.AddTail(std::make_unique<CBarRaw>());
        try {
            ParseTableCsv(c.text, "b.csv", c.nSI, list);
            ADD_FAILURE() << "read: " << c.message.substr(0, 200);
        } catch (const CTableCsvException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // Holds for the cases with a good first record too: a CSV file that fails leaves neither
        // the old records nor those read before the bad line.
        EXPECT_TRUE(list.IsEmpty()) << c.message.substr(0, 200);
    }
}

// Sixteen columns: name, kind, strength and the direct input flag, then six long-term stresses and
// the same six short-term. The rows below depend on this order.
const std::string kConcreteHead =
    kBom + "単位系,重力単位\r\n名称,種類,基準強度,直接入力,長期 圧縮,長期 せん断,長期 異形付着 上端,"
           "長期 異形付着 その他,長期 丸鋼付着 上端,長期 丸鋼付着 その他,短期 圧縮,短期 せん断,"
           "短期 異形付着 上端,短期 異形付着 その他,短期 丸鋼付着 上端,短期 丸鋼付着 その他\r\n";

// The first row has 0 for direct input, so its stresses come from the strength 210; the second has
// 1 and keeps what was typed.
TEST(TableCsv, ConcretesWithoutDirectInputGetTheirDerivedStressesAndTheTypedOnesAreNamed)
{
    CObjList<CConcreteRaw> list;
    const std::string notice = ParseTableCsv(kConcreteHead + "Fc210,普通,210,0,70,1,0,0,0,0,0,0,0,0,0,12.5\r\n"
                                                             "Fc180L,第４種軽量,180,1,0,3.6,0,0,0,0,0,0,0,0,0,0\r\n",
                                             "c.csv", 0, list);
    ASSERT_EQ(list.GetCount(), 2u);
    const CConcreteRaw& derived = *list.GetHead();
    EXPECT_EQ(derived.m_dCompL, 70);
    // The file says 1 here; the derived 7 replaces it, and the 1 turns up in the notice. The
    // short-term value is one and a half times as much, 10.5, in place of a typed 0.
    EXPECT_EQ(derived.m_dShearL, 7);
    EXPECT_EQ(derived.m_dShearS, 10.5);
    EXPECT_EQ(derived.m_dBondDefTopL, 14);
    const CConcreteRaw& typed = *list.GetTail();
    // The kind is written as a word in the file and kept as a number in the record.
    EXPECT_EQ(typed.m_nKind, 4);
    EXPECT_EQ(typed.m_dShearL, 3.6);
    EXPECT_EQ(typed.m_dCompL, 0) << "typed values stay, zeros included";
    // The derived 70 is no typed value, nor are the zeros an empty entry shows.
    EXPECT_EQ(notice, "「直接入力」が 0 の行の許容応力度は、基準強度から求めた値にしました。次の値は使っていません。\n"
                      "c.csv の 3 行目 「長期 せん断」の「1」\n"
                      "c.csv の 3 行目 「短期 丸鋼付着 その他」の「12.5」");
}

TEST(TableCsv, ManyUnusedValuesAreCountedBeyondWhatABoxShows)
{
    std::string text = kConcreteHead;
    // Each row types a long-term compression of 1, which is not the derived value, so each gives
    // one unused value. The names differ because a repeated name would be refused.
    for (int i = 0; i < 30; ++i) text += "C" + std::to_string(i) + ",普通,210,0,1,0,0,0,0,0,0,0,0,0,0,0\r\n";
    CObjList<CConcreteRaw> list;
    const std::string notice = ParseTableCsv(text, "c.csv", 0, list);
    EXPECT_EQ(list.GetCount(), 30u);
    EXPECT_NE(notice.find("c.csv の 22 行目 「長期 圧縮」の「1」\nほか 10 件"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("c.csv の 23 行目"), std::string::npos);
}

TEST(TableCsv, ExportThenImportGivesTheTableFileBackBitForBit)
{
    // Stresses that are not what the derivation gives in the last bit, a
    // derivation whose result has no 15-digit form, and typed thirds.
    CObjList<CConcreteRaw> table;
    for (double dFc : {210.0, 162.0 + 1.0 / 3.0, 70.0 / 3.0}) {
        auto p = std::make_unique<CConcreteRaw>();
        // The count so far gives Fc0, Fc1 and Fc2, distinct as the import requires.
        p->m_strName = "Fc" + std::to_string(table.GetCount());
        p->m_dFc = dFc;
        // The stresses are worked out from m_dFc, so the strength has to be set first.
        p->FillDerivedAllowables(1);
        // Going through text and back can move the stress off the derived value in its last bit.
        // The import must neither report such a value as unused nor replace it with a freshly
        // derived one.
        p->m_dCompL = ddx::ReadReal(ddx::FormatReal(p->m_dCompL)).m_value.value();
        table.AddTail(std::move(p));
    }
    auto typed = std::make_unique<CConcreteRaw>();
    typed->m_strName = "Typed";
    typed->m_nDirect = 1;
    typed->m_dFc = 21;
    // A third needs more than 15 digits to come back as the same double, so this fails if the
    // export stops at 15.
    typed->m_dShearL = 1.0 / 3.0;
    typed->m_dBondRndS = 2.0 / 3.0;
    table.AddTail(std::move(typed));

    CObjList<CConcreteRaw> back;
    EXPECT_EQ(ParseTableCsv(FormatTableCsv(table, 1), "c.csv", 1, back), "");
    EXPECT_EQ(TableFileBytes(back), TableFileBytes(table));
}

// A row of nothing but commas is what an empty spreadsheet row looks like; it must neither end the
// table nor count as a record without a name. The blanks around the names include a full-width
// space and a tab.
TEST(TableCsv, ReadsFilesAsSpreadsheetsWriteThem)
{
    // UTF-8 with and without its mark, and cp932; blanks a spreadsheet left
    // around names; its empty rows, within the records and at the end.
    const std::string body =
        "単位系,重力単位\r\n名称,種類,長期 引張,長期 せん断,長期 引張(D≧29),短期 引張,短期 せん断\r\n"
        ",,,,,,\r\nSD295 ,異形,2000,2000,2000,3000,3000\r\n,,,,,,\r\n"
        "\u3000SD345\t,異形,2200,2000,2000,3500,3000\r\n,,,,,,\r\n,,,,,,\r\n";
    std::string cp932;
    // The variable has the same name as the namespace. In front of :: the compiler looks only for
    // namespaces, types and templates, so the variable does not get in the way.
    ASSERT_TRUE(cp932::FromUtf8(body, cp932));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8 with its mark", kBom + body},
        {"UTF-8", body},
        {"cp932", cp932},
    };
    for (const auto& c : cases) {
        CObjList<CBarRaw> list;
        // A refused file throws out of the loop and fails the test, so no separate check of
        // success is needed.
        ParseTableCsv(c.bytes, "b.csv", 0, list);
        EXPECT_EQ(Names(list), (std::vector<std::string>{"SD295", "SD345"})) << c.what;
        EXPECT_EQ(list.GetTail()->m_dTensS, 3500) << c.what;
    }
}

}  // namespace
