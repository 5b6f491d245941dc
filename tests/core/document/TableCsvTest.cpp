// Material tables as spreadsheet files: the shipped tables go out and come
// back unchanged, and a file that does not read names its line and field.

#include <gtest/gtest.h>

#include "document/TableCsv.h"
#include "document/TableFile.h"
#include "document/TableText.h"
#include "model/Globals.h"
#include "support/FileBytes.h"

namespace {

// The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding of the Japanese
// text.
const std::string kBom = "\xEF\xBB\xBF";
const std::string kBarRawHead = kBom + "単位系,重力単位\r\n名称,種類,長期 引張,長期 せん断,長期 引張(D≧29),短期 引張,短期 せん断\r\n";

template <class T>
void ReadShipped(const std::string& name, CObjList<T>& list)
{
    const std::string text = ReadBytes(std::string(ZILVAN_DATA_SOURCE_DIR) + "/tables/" + name + ".tsv");
    ASSERT_FALSE(text.empty()) << name;
    ParseTableText(text, name, list);
}

// Sends a table out as CSV and back, then compares twice: the text written anew from what came
// back, and the bytes of the binary table. The check for an empty list is needed because the
// ASSERT in ReadShipped returns to here and not out of the test, and an empty table would pass the
// rest.
template <class T>
void ExpectRoundTrip(const std::string& name, int nSI)
{
    CObjList<T> shipped, back;
    ReadShipped(name, shipped);
    ASSERT_FALSE(shipped.IsEmpty()) << name;
    const std::string csv = FormatTableCsv(shipped, nSI);
    EXPECT_TRUE(csv.starts_with(kBom)) << name;
    ParseTableCsv(csv, name + ".csv", nSI, back);
    EXPECT_EQ(FormatTableCsv(back, nSI), csv) << name;
    // Concretes without direct input have their stresses derived anew, which
    // may differ from the decimal text in the last bit; the rest is exact.
    if constexpr (!std::is_same_v<T, CConcreteRaw>) EXPECT_EQ(TableFileBytes(back), TableFileBytes(shipped)) << name;
}

TEST(TableCsv, ShippedTablesComeBackUnchanged)
{
    ExpectRoundTrip<CConcreteRaw>("ConcRaw", 0);
    ExpectRoundTrip<CConcreteRaw>("ConcRawSI", 1);
    ExpectRoundTrip<CBarRaw>("BarRaw", 0);
    ExpectRoundTrip<CBarRaw>("BarRawSI", 1);
    // Bar shapes have the same units in both systems, so the one table must pass under either
    // setting.
    ExpectRoundTrip<CBar>("BarShape", 0);
    ExpectRoundTrip<CBar>("BarShape", 1);
}

TEST(TableCsv, WritesTheDialogsFieldsAsTheEditsShowThem)
{
    CObjList<CBar> shapes;
    // The name holds a comma and quotes, so it must be quoted as a whole with its inner quotes
    // doubled. 10 / 3 comes out with 15 significant digits. The columns are not in the
    // constructor's order: area and perimeter come first, then the nominal and the outer diameter.
    shapes.AddTail(std::make_unique<CBar>("D10, \"x\"", 1, 11, 9.53, 0.71, 10.0 / 3.0));
    EXPECT_EQ(FormatTableCsv(shapes, 1),
              kBom + "単位系,共通\r\n名称,種類,断面積(cm2),周長(cm),公称直径(mm),最外径(mm)\r\n"
                     "\"D10, \"\"x\"\"\",丸鋼,0.71,3.33333333333333,9.53,11\r\n");
    CObjList<CConcreteRaw> concretes;
    concretes.AddTail(std::make_unique<CConcreteRaw>());
    EXPECT_TRUE(FormatTableCsv(concretes, 1).starts_with(kBom + "単位系,ＳＩ単位\r\n名称,種類,基準強度,直接入力,長期 圧縮,"));
}

TEST(TableCsv, BadFilesNameTheLineAndTheField)
{
    const std::string row = "SD295,異形,2000,2000,2000,3000,3000\r\n";
    const struct {
        std::string text;
        int nSI;
        const char* message;
    } cases[] = {
        {kBarRawHead + row + "SD345,異形,2200,abc,2200,3500,3500\r\n", 0,
         "b.csv の 4 行目: 「長期 せん断」の「abc」: 数字を入力してください。"},
        {kBarRawHead + row + "\r\nSD345,異形,2200\r\n", 0, "b.csv の 5 行目: 項目が 3 個あります。7 個のはずです。"},
        {kBarRawHead + row + "SD295,丸鋼,1,1,1,1,1\r\n", 0, "b.csv の 4 行目: 「名称」の「SD295」: 同じ名称が登録されています。"},
        {kBarRawHead + ",異形,1,1,1,1,1\r\n", 0, "b.csv の 3 行目: 「名称」の「」: 名称を入力して下さい。"},
        {kBarRawHead + "SD295,鋼,1,1,1,1,1\r\n", 0, "b.csv の 3 行目: 「種類」の「鋼」: 種類は 異形、丸鋼 のどれかです。"},
        {kBarRawHead + "SD295,異形,1,1,1,1,-0\r\n", 0, "b.csv の 3 行目: 「短期 せん断」の「-0」: 数字を入力してください。"},
        {kBarRawHead + "\"SD295,異形,1\r\n", 0, "b.csv の 3 行目: 引用符が閉じられていません。"},
        {kBarRawHead, 1, "b.csv の 1 行目: 重力単位の表です。いまの入力単位はＳＩ単位なので取り込めません。"},
        {kBom + "単位系,SI単位\r\n名称\r\n", 0, "b.csv の 1 行目: ＳＩ単位の表です。いまの入力単位は重力単位なので取り込めません。"},
        {kBom + "名称,種類\r\nSD295,異形\r\n", 0, "b.csv の 1 行目: 単位系の行が違います。「単位系,重力単位」の行が要ります。"},
        {kBom + "単位系,重力単位\r\n名称,種類,長期 引張\r\n", 0,
         "b.csv の 2 行目: 見出しの行が違います。「名称,種類,長期 引張,長期 せん断,長期 引張(D≧29),短期 引張,短期 せん断」の行が要ります。"},
        {"", 0, "b.csv: 単位系の行と見出しの行がありません。"},
    };
    for (const auto& c : cases) {
        CObjList<CBarRaw> list;
        // The list starts with a record so that the check at the end means something: a failed
        // import leaves neither the old records nor those read before the bad line.
        list.AddTail(std::make_unique<CBarRaw>());
        try {
            ParseTableCsv(c.text, "b.csv", c.nSI, list);
            ADD_FAILURE() << "read: " << c.message;
        } catch (const CTableCsvException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_TRUE(list.IsEmpty()) << c.message;
    }
}

TEST(TableCsv, ConcretesWithoutDirectInputGetTheirDerivedStresses)
{
    const std::string head = kBom + "単位系,重力単位\r\n名称,種類,基準強度,直接入力,長期 圧縮,長期 せん断,長期 異形付着 上端,"
                                    "長期 異形付着 その他,長期 丸鋼付着 上端,長期 丸鋼付着 その他,短期 圧縮,短期 せん断,"
                                    "短期 異形付着 上端,短期 異形付着 その他,短期 丸鋼付着 上端,短期 丸鋼付着 その他\r\n";
    CObjList<CConcreteRaw> list;
    // The first record has direct input 0, so its typed 1s must give way to stresses derived from
    // 210, such as 70 for long-term compression. The second has 1 and keeps what was typed.
    ParseTableCsv(head + "Fc210,普通,210,0,1,1,1,1,1,1,1,1,1,1,1,1\r\n"
                         "Fc180L,第４種軽量,180,1,0,3.6,0,0,0,0,0,0,0,0,0,0\r\n",
                  "c.csv", 0, list);
    ASSERT_EQ(list.GetCount(), 2u);
    const CConcreteRaw& derived = *list.GetHead();
    EXPECT_EQ(derived.m_dCompL, 70);
    EXPECT_EQ(derived.m_dShearS, 10.5);
    EXPECT_EQ(derived.m_dBondDefTopL, 14);
    const CConcreteRaw& typed = *list.GetTail();
    EXPECT_EQ(typed.m_nKind, 4);
    EXPECT_EQ(typed.m_dShearL, 3.6);
    EXPECT_EQ(typed.m_dCompL, 0) << "typed values stay, zeros included";
}

}  // namespace
