/*
 * Checks the binary table files by comparing them with bytes put together by hand, so that a
 * mistake shared by writer and reader cannot hide. The helpers build a file from a count, a class
 * tag and record bodies; the fixture gives each test a folder of its own to write them in. Reading
 * has three outcomes: no result when the file cannot be opened, a result with status broken when
 * its content is wrong, and a result with the list filled when it is good. The writing tests look
 * at the folder as well as the file, since a failed write must leave the old file and no temporary
 * one.
 */
#include "core/document/TableFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "support/Bytes.h"
#include "support/FileBytes.h"
#include "support/NamedTables.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Eight bytes, lowest first, whatever the byte order of the machine: the shifts work on the value
// and not on memory. 3.0 has the bits 0x4008000000000000 and gives six zero bytes, then 08 and 40.
// memcpy is the permitted way to get at the bits of a double.
std::string LeDouble(double d)
{
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return Le32(static_cast<std::uint32_t>(bits)) + Le32(static_cast<std::uint32_t>(bits >> 32));
}

// One bar record: a length byte, the name without a terminator, kind and outer diameter as 16-bit
// words, then three doubles. For D10 that is 1 + 3 + 2 + 2 + 24 = 32 bytes. The kind is fixed at
// 0.
std::string BarBody(const char* name, int nOuter, double dDia, double dArea, double dPerimeter)
{
    return Bytes({static_cast<int>(std::strlen(name))}) + name + Le16(0) + Le16(nOuter) + LeDouble(dDia) +
           LeDouble(dArea) + LeDouble(dPerimeter);
}

// The shape table holding the two built-in shapes, byte for byte.
std::string BuiltInShapeFile()
{
    // The count comes first. The first record carries a full class tag: FFFF for a new class,
    // schema 0, the length of the class name and the name. The second refers back to it with 8001,
    // the class bit and index 1.
    return Le16(2) + Bytes({0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}) + "CBar" + BarBody("D10", 11, 9.53, 0.71, 3.0) +
           Bytes({0x01, 0x80}) + BarBody("D13", 14, 12.7, 1.27, 4.0);
}

void AddBuiltInShapes(CBarList& list)
{
    // Relies on a default CBar being the D10 shape, which the byte comparison below confirms.
    list.AddTail(std::make_unique<CBar>());
    list.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
}

class TableFileTest : public ::testing::Test {
protected:
    fs::path Put(const std::string& name, const std::string& bytes)
    {
        fs::path p = m_dir / name;
        WriteBytes(p, bytes);
        return p;
    }

    // Must stay above m_dir: members are initialised in the order they are declared, and m_dir
    // takes its path from this one.
    CTestFolder m_folder;
    const fs::path m_dir = m_folder.Path();
};

TEST_F(TableFileTest, BuiltInShapesAreWrittenByteForByte)
{
    CBarList list;
    AddBuiltInShapes(list);
    fs::path p = m_dir / BarShapeTableName();
    ASSERT_TRUE(WriteTableFile(p, list));
    EXPECT_EQ(ReadBytes(p), BuiltInShapeFile());

    CBarList back;
    ASSERT_TRUE(ReadTableFile(p, back));
    ASSERT_EQ(back.GetCount(), 2u);
    // Taken from the second record, which is reached only if the reader follows the reference to
    // the class tag of the first.
    const CBar& d13 = *back.GetTail();
    EXPECT_EQ(d13.m_strName, "D13");
    EXPECT_EQ(d13.m_nOuterDia, 14);
    EXPECT_EQ(d13.m_dArea, 1.27);
}

// With no record there is no class tag either, so the 16-bit count is the whole file. The list to
// be read into starts with a record, otherwise the clearing would not show.
TEST_F(TableFileTest, EmptyTableIsTwoZeroBytesAndClearsTheList)
{
    fs::path p = m_dir / "ConcRaw.tbl";
    ASSERT_TRUE(WriteTableFile(p, CConcreteList()));
    EXPECT_EQ(ReadBytes(p), Bytes({0x00, 0x00}));

    CConcreteList list;
    list.AddTail(std::make_unique<CConcreteRaw>());
    ASSERT_TRUE(ReadTableFile(p, list));
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(TableFileTest, EveryRecordClassRoundTripsBitForBit)
{
    CConcreteList conc;
    for (const char* name : {"Fc210", "軽量Ｆｃ", ""}) {
        auto c = std::make_unique<CConcreteRaw>();
        c->m_strName = name;
        c->m_nKind = 3;
        c->m_nDirect = 1;
        c->m_dFc = 0.1;
        c->m_dShearS = -0.0;
        c->m_dBondRndS = 1e-300;
        conc.AddTail(std::move(c));
    }
    CBarRawList raw;
    auto r = std::make_unique<CBarRaw>();
    r->m_strName = "SD345";
    r->m_dTensL = 215;
    r->m_dTens29L = 195.00000000000003;
    raw.AddTail(std::move(r));
    raw.AddTail(std::make_unique<CBarRaw>());
    CBarList shapes;
    AddBuiltInShapes(shapes);
    // 65535 is the largest outer diameter the 16-bit word holds.
    shapes.AddTail(std::make_unique<CBar>("9φ", 1, 65535, 9, 0.64, 2.83));

    // An ASSERT in here leaves only the lambda, and the tables after it are still tried.
    auto roundTrip = [&](const auto& list, const char* file) {
        std::remove_cvref_t<decltype(list)> back;
        ASSERT_TRUE(WriteTableFile(m_dir / file, list));
        ASSERT_TRUE(ReadTableFile(m_dir / file, back));
        EXPECT_EQ(back.GetCount(), list.GetCount()) << file;
        EXPECT_EQ(TableFileBytes(back), TableFileBytes(list)) << file;
    };
    roundTrip(conc, "ConcRawSI.tbl");
    roundTrip(raw, "BarRaw.tbl");
    roundTrip(shapes, "BarShape.tbl");

    // Equal bytes would not reveal a field that is left out on writing, so some fields are checked
    // by value as well.
    CConcreteList back;
    ASSERT_TRUE(ReadTableFile(m_dir / "ConcRawSI.tbl", back));
    EXPECT_EQ(back.GetHead()->m_strName, "Fc210");
    EXPECT_EQ(back.GetAtIndex(1)->m_strName, "軽量Ｆｃ");
    EXPECT_TRUE(std::signbit(back.GetHead()->m_dShearS));
    EXPECT_EQ(back.GetHead()->m_dBondRndS, 1e-300);
}

TEST_F(TableFileTest, FileThatCannotBeOpenedLeavesTheListAlone)
{
    // A directory with the name of the table exists but cannot be read as a file, and must count
    // as not opened, just like a missing file.
    fs::create_directories(m_dir / "BarShape.tbl");
    for (const fs::path& p : {m_dir / "missing.tbl", m_dir / "BarShape.tbl"}) {
        CBarList list;
        AddBuiltInShapes(list);
        EXPECT_FALSE(ReadTableFile(p, list)) << p;
        EXPECT_EQ(list.GetCount(), 2u) << p;
    }
}

// Reading clears the old list and then appends record by record, so whatever came before the
// damage stays. A caller that wants all or nothing has to discard the list itself.
TEST_F(TableFileTest, DamagedFileGivesTheFormatErrorWithRecordsReadSoFar)
{
    const std::string good = BuiltInShapeFile();
    // Everything in front of the second body: the count, the first record with its tag, and also
    // the two bytes 01 80 that introduce the second. The last case cuts those two off to put a new
    // class tag in their place.
    const std::string firstRecord = good.substr(0, good.size() - BarBody("D13", 14, 12.7, 1.27, 4.0).size());
    // A well-formed file of another table: one CBarRaw with an empty name, kind 0 and five doubles
    // of zero, 40 bytes.
    const std::string barRaw = Le16(1) + Bytes({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00}) + "CBarRaw" + Bytes({0x00}) +
                               Le16(0) + std::string(40, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        // Records left in the list afterwards. With 5 bytes cut off, the file ends inside the last
        // double of D13, so only D10 is kept; with a count of 3 over two records, both are.
        std::size_t nKept;
    } cases[] = {
        {"ends inside the second record", good.substr(0, good.size() - 5), 1},
        {"ends before the count", Bytes({0x02}), 0},
        {"count above the records", Le16(3) + good.substr(2), 2},
        {"class none of the program's",
         Le16(1) + Bytes({0xFF, 0xFF, 0x00, 0x00, 0x04, 0x00}) + "CBaz" + BarBody("D10", 11, 9.53, 0.71, 3.0), 0},
        {"schema 1",
         Le16(1) + Bytes({0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00}) + "CBar" + BarBody("D10", 11, 9.53, 0.71, 3.0), 0},
        {"records of another class", barRaw, 0},
        {"second record of another class",
         firstRecord.substr(0, firstRecord.size() - 2) + Bytes({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00}) + "CBarRaw" +
             Bytes({0x00}) + Le16(0) + std::string(40, '\0'),
         1},
    };
    for (const Case& c : cases) {
        fs::path p = Put("BarShape.tbl", c.bytes);
        CBarList list;
        // Must be gone in each case, including those that keep nothing.
        list.AddTail(std::make_unique<CBar>("old", 0, 1, 1, 1, 1));
        std::optional<CFormatResult> result = ReadTableFile(p, list);
        // The file could be opened, so there has to be a result, even though it reports damage.
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->m_status, CFormatResult::broken) << c.what;
        EXPECT_EQ(result->m_strMessage, "予期しないﾌｧｲﾙ形式です。") << c.what;
        EXPECT_EQ(TableReadFailure(p, *result), "BarShape.tbl を読み込めませんでした。") << c.what;
        EXPECT_EQ(list.GetCount(), c.nKept) << c.what;
        if (c.nKept > 0) {
            EXPECT_EQ(list.GetHead()->m_strName, "D10") << c.what;
        }
    }
}

TEST_F(TableFileTest, WriteReplacesThePreviousFileOnlyWhenItSucceeds)
{
    fs::path p = m_dir / "BarShape.tbl";
    CBarList two;
    AddBuiltInShapes(two);
    ASSERT_TRUE(WriteTableFile(p, two));

    CBarList one;
    // The second file is shorter than the first, so leftovers of the old one would show up in what
    // is read back.
    one.AddTail(std::make_unique<CBar>("D16", 0, 18, 15.9, 1.99, 5.0));
    ASSERT_TRUE(WriteTableFile(p, one));
    CBarList back;
    ASSERT_TRUE(ReadTableFile(p, back));
    ASSERT_EQ(back.GetCount(), 1u);
    EXPECT_EQ(back.GetHead()->m_strName, "D16");

    // A name with no cp932 form: nothing is written, the file stays as it was.
    const std::string before = ReadBytes(p);
    CBarList bad;
    bad.AddTail(std::make_unique<CBar>("D\U0001F600", 0, 18, 15.9, 1.99, 5.0));
    EXPECT_FALSE(WriteTableFile(p, bad));
    EXPECT_EQ(ReadBytes(p), before);

    // Nothing but the table is left in the folder.
    std::size_t nFiles = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir)) ++nFiles;
    EXPECT_EQ(nFiles, 1u);
}

// Two ways to fail: the folder of the file does not exist, or a directory already has its name.
// That directory must survive the attempt.
TEST_F(TableFileTest, WriteFailsWhereNoFileCanBeCreated)
{
    CBarList list;
    AddBuiltInShapes(list);
    fs::create_directories(m_dir / "taken.tbl");
    EXPECT_FALSE(WriteTableFile(m_dir / "no-such-dir" / "BarShape.tbl", list));
    EXPECT_FALSE(WriteTableFile(m_dir / "taken.tbl", list));
    EXPECT_TRUE(fs::is_directory(m_dir / "taken.tbl"));
    // No temporary file is left behind.
    std::size_t nEntries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir)) ++nEntries;
    EXPECT_EQ(nEntries, 1u);
}

TEST_F(TableFileTest, FileBytesAreWrittenExactlyInPlaceOfThePreviousFile)
{
    // Every byte value, and more than one write buffer of them.
    std::string bytes;
    // 7 and 256 have no common factor, so each run of 256 steps goes through all the byte values.
    // Line feed, carriage return and zero are among them, which would show a file opened in text
    // mode.
    for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 7 % 256);
    const fs::path p = Put("ConcRaw.tsv", "old");
    ASSERT_TRUE(WriteFileAtomically(p, bytes));
    EXPECT_EQ(ReadBytes(p), bytes);
    // Empty content is a valid file and not an error; nothing of the 200000 bytes may remain.
    ASSERT_TRUE(WriteFileAtomically(p, ""));
    EXPECT_EQ(ReadBytes(p), "");

    EXPECT_FALSE(WriteFileAtomically(m_dir / "no-such-dir" / "ConcRaw.tsv", bytes));
    std::size_t nEntries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_dir)) ++nEntries;
    EXPECT_EQ(nEntries, 1u);
}

}  // namespace
