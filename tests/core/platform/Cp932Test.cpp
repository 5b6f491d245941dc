#include "platform/Cp932.h"

#include <gtest/gtest.h>

#include "support/Bytes.h"

namespace {

TEST(Cp932, RoundTripsJapaneseAndAscii)
{
    const char* texts[] = {"", "W1", "Fc210", "ｺﾝｸﾘｰﾄ材質", "壁厚 t(mm)", "①Ⅱ～￥\\~", "計算方針"};
    for (const char* t : texts) {
        std::string bytes;
        ASSERT_TRUE(cp932::FromUtf8(t, bytes)) << t;
        EXPECT_EQ(cp932::ToUtf8(bytes), t);
    }
    std::string bytes;
    ASSERT_TRUE(cp932::FromUtf8("\\", bytes));
    EXPECT_EQ(bytes, "\x5C");  // the backslash stays one byte
}

TEST(Cp932, TextsWithoutACp932FormAreRefused)
{
    std::string bytes;
    for (const char* t : {"\U0001F600", "한국어", "é", "\xFF\xFE"}) EXPECT_FALSE(cp932::FromUtf8(t, bytes)) << t;
    EXPECT_FALSE(cp932::IsEncodable("壁é"));
    EXPECT_TRUE(cp932::IsEncodable("壁"));
}

TEST(Cp932, InvalidBytesBecomeReplacementCharacters)
{
    // A lone lead byte at the end and an undefined single byte.
    EXPECT_EQ(cp932::ToUtf8(Bytes({'A', 0x82})), "A\uFFFD");
    EXPECT_EQ(cp932::ToUtf8(Bytes({0xA0, 'B'})), "\uFFFDB");
}

TEST(Cp932, ByteLengthAndCutNeverSplitACharacter)
{
    EXPECT_EQ(cp932::ByteLength("Fc210"), 5u);
    EXPECT_EQ(cp932::ByteLength("ｺﾝｸﾘｰﾄ"), 6u);
    EXPECT_EQ(cp932::ByteLength("普通ｺﾝ"), 6u);
    struct Case { const char* text; std::size_t n; const char* cut; } cases[] = {
        {"Fc210", 4, "Fc21"}, {"普通", 4, "普通"}, {"普通", 3, "普"}, {"A普通", 4, "A普"},
        {"ｺﾝｸﾘｰﾄ", 4, "ｺﾝｸﾘ"}, {"abc", 10, "abc"}, {"普", 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cp932::CutToBytes(c.text, c.n), c.cut) << c.text << " " << c.n;
}

}  // namespace
