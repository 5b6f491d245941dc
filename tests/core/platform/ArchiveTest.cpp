/*
 * Fixes the byte format of CArchive by comparing what it writes with literal bytes and reading
 * such bytes back: strings, counts, plain numbers and tagged objects. An archive made without
 * arguments writes and hands its content out through Bytes(); one made over bytes and the class
 * table reads them from the front, so reads must follow the order of the writes. Classes and
 * objects are numbered in one shared sequence per archive, so the meaning of a tag depends on what
 * came before it. Malformed input must end in a CArchiveException, whose m_cause tells the kind.
 */
#include "core/platform/Archive.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/model/ZilvanCnt.h"
#include "support/Bytes.h"

namespace {

// Uses a new archive each time, so the result is one string's prefix and text and can be joined
// with others into a longer input.
std::string StoredString(const std::string& s)
{
    CArchive ar;
    ar.WriteString(s);
    return ar.Bytes();
}

TEST(ArchiveString, LengthPrefixFormsAndRoundTrip)
{
    // One byte holds lengths up to 254, as FF announces a 16-bit length. There FFFF announces a
    // 32-bit length and FFFE marks wide text, so 65534 (FFFE) needs the long form although it
    // would fit in 16 bits.
    struct Case {
        std::size_t n;
        std::string prefix;
    } cases[] = {
        {0, Bytes({0x00})},
        {1, Bytes({0x01})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF}) + Le16(255)},
        {65533, Bytes({0xFF}) + Le16(65533)},
        {65534, Bytes({0xFF}) + Le16(0xFFFF) + Le32(65534)},
        {70000, Bytes({0xFF}) + Le16(0xFFFF) + Le32(70000)},
    };
    for (const Case& c : cases) {
        std::string text(c.n, 'a');
        std::string bytes = StoredString(text);
        EXPECT_EQ(bytes, c.prefix + text) << c.n;
        CArchive in(bytes, ZilvanClasses());
        EXPECT_EQ(in.ReadString(), text) << c.n;
        EXPECT_EQ(in.BytesLeft(), 0u);
    }
}

TEST(ArchiveString, JapaneseTextTravelsAsCp932)
{
    std::string bytes = StoredString("壁ｺﾝｸﾘｰﾄ");
    // The prefix counts cp932 bytes, not characters: 壁 takes two and the six half-width kana one
    // each, so 7 characters give 08.
    EXPECT_EQ(bytes, Bytes({0x08, 0x95, 0xC7, 0xBA, 0xDD, 0xB8, 0xD8, 0xB0, 0xC4}));
    CArchive in(bytes, ZilvanClasses());
    EXPECT_EQ(in.ReadString(), "壁ｺﾝｸﾘｰﾄ");
}

TEST(ArchiveString, SharedTextsReadInAnyOrderAreTheirOwn)
{
    // Texts that repeat are found among those read last: each must still
    // come back as itself, however near it is to another (the same first
    // and last eight bytes, the same length, one byte apart in the middle),
    // whatever its code page and length.
    const std::string longA = "abcdefgh" + std::string(40, 'x') + "12345678";
    std::string longB = longA;
    // Index 20 lies in the run of x, so longB has the length and both ends of longA and only a
    // comparison of the whole text tells them apart.
    longB[20] = 'y';
    const std::string texts[] = {
        "D13",
        "D10",
        "",
        "Fc210",
        "柱Pwが0.2%未満です",
        "開口補強筋が不足しています",
        "abcdefgh12345678",
        "abcdefgh12345679",
        longA,
        longB,
        std::string(60, 'z'),
        std::string(100, 'w') + "壁",
        "D13",
        longA,
    };
    // All rounds go into one archive: from the second on, each text has already been met by the
    // same reader.
    std::string bytes;
    for (int nRound = 0; nRound < 3; ++nRound)
        for (const std::string& text : texts) bytes += StoredString(text);
    CArchive in(bytes, ZilvanClasses());
    for (int nRound = 0; nRound < 3; ++nRound)
        for (const std::string& text : texts) EXPECT_EQ(in.ReadSharedString(), text) << nRound;
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(ArchiveString, TextWithoutCp932FormIsRefused)
{
    CArchive ar;
    try {
        // One character without a cp932 form is enough to refuse the whole string; it is not
        // replaced as it is when wide text is read.
        ar.WriteString("壁\U0001F600");
        FAIL() << "no exception";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::notEncodable);
    }
}

TEST(ArchiveString, WideFormIsReadAndNeverWritten)
{
    // "壁A" as UTF-16LE, in the short and the 16-bit prefix forms.
    std::string wide = Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0x02, 0xC1, 0x58, 0x41, 0x00});
    // After the marker FFFE comes a length of its own, counted in UTF-16 units: 02 stands for four
    // bytes here.
    CArchive in(wide, ZilvanClasses());
    std::string s = in.ReadString();
    EXPECT_EQ(s, "壁A");
    EXPECT_EQ(StoredString(s), Bytes({0x03, 0x95, 0xC7, 0x41}));

    // A character with no cp932 form comes back as '?'.
    std::string emoji = Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0x02, 0x3D, 0xD8, 0x00, 0xDE});
    CArchive in2(emoji, ZilvanClasses());
    // The emoji is a surrogate pair, two units in the file, yet gives a single '?'.
    EXPECT_EQ(in2.ReadString(), "?");

    // A wide marker directly after a wide marker is no string.
    std::string twice = Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0xFF}) + Le16(0xFFFE) + Bytes({0x00});
    CArchive in3(twice, ZilvanClasses());
    EXPECT_THROW(in3.ReadString(), CArchiveException);
}

TEST(ArchiveString, LengthBeyondTheFileFailsWithoutAllocating)
{
    // Claims 4,294,967,280 bytes where 3 follow, so the length must be held against the bytes left
    // before any memory is taken for the text.
    std::string bytes = Bytes({0xFF}) + Le16(0xFFFF) + Le32(0xFFFFFFF0) + "abc";
    CArchive in(bytes, ZilvanClasses());
    try {
        in.ReadString();
        FAIL();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        EXPECT_STREQ(e.what(), "予期しないﾌｧｲﾙ形式です。");
    }
}

TEST(ArchiveCount, ShortAndLongForms)
{
    // Counts have only the one escape FFFF. So 65534 still takes the short form here, unlike a
    // string's length.
    struct Case {
        std::uint64_t n;
        std::string bytes;
    } cases[] = {
        {0, Le16(0)},
        {65534, Le16(65534)},
        {65535, Le16(0xFFFF) + Le32(65535)},
        {100000, Le16(0xFFFF) + Le32(100000)},
    };
    for (const Case& c : cases) {
        CArchive ar;
        ar.WriteCount(c.n);
        EXPECT_EQ(ar.Bytes(), c.bytes);
        // ReadCount refuses a count larger than the bytes left, so one filler byte per counted
        // item has to follow.
        std::string data = c.bytes + std::string(c.n, '\0');
        CArchive in(data, ZilvanClasses());
        EXPECT_EQ(in.ReadCount(), c.n);
    }
    // A count larger than the bytes left is refused.
    std::string data = Le16(10) + "abc";
    CArchive in(data, ZilvanClasses());
    EXPECT_THROW(in.ReadCount(), CArchiveException);
}

TEST(ArchivePrimitives, LittleEndianAndUnsignedWords)
{
    CArchive ar;
    ar.WriteWord(0x1234);
    ar.WriteDWord(0x89ABCDEF);
    ar.WriteDouble(-2.5);
    // Only the low 16 bits are stored, so -1 is written as FF FF and comes back as 65535: the sign
    // is lost. The same WordField call writes or reads, depending on the archive.
    int nWrapped = -1;
    ar.WordField(nWrapped);
    EXPECT_EQ(ar.Bytes(), Bytes({0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0, 0, 0, 0, 0, 0, 0x04, 0xC0, 0xFF, 0xFF}));
    CArchive in(ar.Bytes(), ZilvanClasses());
    EXPECT_EQ(in.ReadWord(), 0x1234);
    EXPECT_EQ(in.ReadDWord(), 0x89ABCDEFu);
    EXPECT_EQ(in.ReadDouble(), -2.5);
    int n = 0;
    in.WordField(n);
    EXPECT_EQ(n, 65535);
    // The 16 bytes written are used up, so even one more byte must throw.
    EXPECT_THROW(in.ReadByte(), CArchiveException);
}

TEST(ArchivePrimitives, RawBytesGoInAsTheyAre)
{
    CArchive ar;
    ar.WriteByte(0x01);
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end. WriteRaw adds no prefix, so the empty text below leaves no byte at all.
    ar.WriteRaw(std::string("\0\xFF\x80z", 4));
    ar.WriteRaw("");
    ar.WriteWord(0x0302);
    EXPECT_EQ(ar.Bytes(), Bytes({0x01, 0x00, 0xFF, 0x80, 'z', 0x02, 0x03}));
}

// ---- object tags ----

std::string StoredBars(int nCount)
{
    CBarList list;
    for (int i = 0; i < nCount; ++i) list.AddTail(std::make_unique<CBar>());
    CArchive ar;
    StoreObjectList(ar, list);
    return ar.Bytes();
}

// The 4 is the length byte and the three characters of the name.
constexpr std::size_t kBarBody = 4 + 28;  // "D10" and the fields

TEST(ArchiveObjects, ThreeHundredRecordsAreTaggedNewClassThenClassReference)
{
    std::string bytes = StoredBars(300);
    // The count comes first, then the first object's tag: FFFF for a new class, schema 0, the
    // length of the name and the name without a closing zero.
    std::string head = Le16(300) + Le16(0xFFFF) + Le16(0) + Le16(4) + "CBar";
    ASSERT_EQ(bytes.substr(0, head.size()), head);
    std::size_t pos = head.size() + kBarBody;
    // Later bars carry only the tag 0x8001, the class bit 0x8000 with class number 1. Each takes
    // 34 bytes, so the whole is 12 + 32 + 299 * 34 = 10210.
    for (int i = 1; i < 300; ++i, pos += 2 + kBarBody) ASSERT_EQ(bytes.substr(pos, 2), Bytes({0x01, 0x80})) << i;
    EXPECT_EQ(pos, bytes.size());

    CBarList list;
    CArchive in(bytes, ZilvanClasses());
    LoadObjectList<CBar>(in, list);
    EXPECT_EQ(list.GetCount(), 300u);
}

TEST(ArchiveObjects, ClassIndexPast7FFFUsesTheEscape)
{
    // A class first written after 0x7FFF objects gets an index past the
    // short form: later objects of it are tagged 7F FF and a 32-bit tag.
    CArchive ar;
    CZilvanCnt cnt;
    CBar bar;
    CConcreteRaw conc;
    ar.WriteObject(bar);                                   // class 1, object 2
    for (int i = 0; i < 0x7FFF; ++i) ar.WriteObject(bar);  // objects 3 .. 0x8001
    std::size_t mark = ar.Bytes().size();
    ar.WriteObject(conc);  // class 0x8002
    ar.WriteObject(conc);
    std::string tail = ar.Bytes().substr(mark);
    // The size of the first record, written with its class: tag, schema, name length, the 12
    // letters of the name, then the body. The second record's tag starts right after it.
    std::size_t concSize = 2 + 2 + 2 + 12 + 1 + 108;
    // 0x8002 does not fit beside the class bit in 16 bits, so the 32-bit tag has its class bit at
    // the top: 0x80000000 + 0x8002.
    EXPECT_EQ(tail.substr(concSize, 6), Le16(0x7FFF) + Le32(0x80008002u));

    CArchive in(ar.Bytes(), ZilvanClasses());
    // The bars have to be read first, as the reader numbers classes and objects while it goes;
    // otherwise the long tag would name a class it has not assigned.
    for (int i = 0; i < 0x8000; ++i) in.ReadNewObject(CBar::classInfo);
    in.ReadNewObject(CConcreteRaw::classInfo);
    EXPECT_NE(in.ReadNewObject(CConcreteRaw::classInfo), nullptr);
    EXPECT_EQ(in.BytesLeft(), 0u);
}

TEST(ArchiveObjects, BadTagsAreUnexpectedFormat)
{
    // Without the two bytes of the count. Reading it gives the class number 1 and the object
    // number 2, which the tags 2 and 0x8002 in the cases below refer to.
    std::string bar = StoredBars(1).substr(2);  // one tagged CBar
    // Skips the new-class tag, schema, name length and name, so the body can be put behind a
    // faulty head.
    std::string body = bar.substr(2 + 2 + 2 + 4);
    struct Case {
        const char* what;
        std::string bytes;
        CArchiveException::Cause cause;
    } cases[] = {
        {"null tag", Le16(0), CArchiveException::badObject},
        {"reference to an object read before", bar + Le16(2), CArchiveException::badObject},
        {"reference to an unassigned object", Le16(5), CArchiveException::badIndex},
        {"unassigned class", Le16(0x8003), CArchiveException::badIndex},
        {"class reference to an object index", bar + Le16(0x8002), CArchiveException::badIndex},
        {"unknown class", Le16(0xFFFF) + Le16(0) + Le16(4) + "CFoo" + body, CArchiveException::badClass},
        {"class name of 64 bytes", Le16(0xFFFF) + Le16(0) + Le16(64) + std::string(64, 'C'),
         CArchiveException::badClass},
        {"wrong schema", Le16(0xFFFF) + Le16(1) + Le16(4) + "CBar" + body, CArchiveException::badSchema},
        {"another class in the list", Le16(0xFFFF) + Le16(0) + Le16(7) + "CZilvan", CArchiveException::badObject},
        {"cut inside the class name", Le16(0xFFFF) + Le16(0) + Le16(4) + "CB", CArchiveException::endOfFile},
    };
    for (const Case& c : cases) {
        CArchive in(c.bytes, ZilvanClasses());
        try {
            // Cases that begin with the good bar need it read first, so that the numbers 1 and 2
            // are assigned and the bad tag is the next thing read. The call after this one is the
            // one that must throw.
            if (c.bytes.substr(0, bar.size()) == bar && c.bytes.size() > bar.size()) in.ReadNewObject(CBar::classInfo);
            in.ReadNewObject(CBar::classInfo);
            ADD_FAILURE() << c.what;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
            // The text is the same for all causes, so only m_cause tells them apart.
            EXPECT_STREQ(e.what(), "予期しないﾌｧｲﾙ形式です。") << c.what;
        }
    }
}

}  // namespace
