#include "core/platform/Cp932.h"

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

TEST(Cp932, BytesThatAreNoCharacterAreKeptThroughTheRoundTrip)
{
    struct Case {
        std::string bytes;
        const char* utf8;
    } cases[] = {
        {Bytes({'A', 0x82}), "A\uF782"},                                      // a lone lead byte at the end
        {Bytes({0xA0, 'B'}), "\uF7A0B"},                                      // an undefined single byte
        {Bytes({0x81, ' ', 0xFD, 0xFE, 0xFF}), "\uF781 \uF7FD\uF7FE\uF7FF"},  // a lead byte before no trail byte
        {Bytes({0x80, 0xA0, 0xB1}), "\uF780\uF7A0ｱ"},
        {Bytes({0x95, 0xC7, 0x80}) + "W", "壁\uF780W"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp932::ToUtf8(c.bytes), c.utf8);
        std::string back;
        ASSERT_TRUE(cp932::FromUtf8(cp932::ToUtf8(c.bytes), back)) << c.utf8;
        EXPECT_EQ(back, c.bytes) << c.utf8;
        EXPECT_EQ(cp932::ByteLength(c.utf8), c.bytes.size()) << c.utf8;
    }
    // A character after kept bytes comes back in its canonical form (EE FB
    // as FA 56), and that form reads back the same.
    const std::string twice = Bytes({0xEE, 0xEE, 0xEE, 0xFB, 0xDC});
    std::string once;
    ASSERT_TRUE(cp932::FromUtf8(cp932::ToUtf8(twice), once));
    EXPECT_EQ(once, Bytes({0xEE, 0xEE, 0xFA, 0x56, 0xDC}));
    std::string again;
    ASSERT_TRUE(cp932::FromUtf8(cp932::ToUtf8(once), again));
    EXPECT_EQ(again, once);
    // A kept byte counts one byte and is never split.
    EXPECT_EQ(cp932::CutToBytes("\uF781\uF782A", 2), "\uF781\uF782");
    // Below 0x80 nothing is ever kept, so those code points have no form.
    std::string bytes;
    EXPECT_FALSE(cp932::FromUtf8("\uF77F", bytes));
}

TEST(Cp932, ByteLengthAndCutNeverSplitACharacter)
{
    EXPECT_EQ(cp932::ByteLength("Fc210"), 5u);
    EXPECT_EQ(cp932::ByteLength("ｺﾝｸﾘｰﾄ"), 6u);
    EXPECT_EQ(cp932::ByteLength("普通ｺﾝ"), 6u);
    struct Case {
        const char* text;
        std::size_t n;
        const char* cut;
    } cases[] = {
        {"Fc210", 4, "Fc21"},  {"普通", 4, "普通"}, {"普通", 3, "普"}, {"A普通", 4, "A普"},
        {"ｺﾝｸﾘｰﾄ", 4, "ｺﾝｸﾘ"}, {"abc", 10, "abc"},  {"普", 1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(cp932::CutToBytes(c.text, c.n), c.cut) << c.text << " " << c.n;
}

}  // namespace
