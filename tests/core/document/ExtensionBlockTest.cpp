// The extension block after the last page: its bytes, records of any type
// kept as they came, and every way a block can be damaged.

#include <gtest/gtest.h>

#include "core/document/ExtensionBlock.h"
#include "core/platform/Crc32.h"
#include "support/Bytes.h"

namespace {

// A block as the format gives it, from its records' bytes.
std::string Block(const std::string& records, std::uint16_t nVersion = 1)
{
    const std::string head = "ZilvanEx" + Le16(nVersion) + Le32(static_cast<std::uint32_t>(records.size())) + records;
    return head + Le32(Crc32(head));
}

std::string Record(std::uint16_t nType, const std::string& bytes)
{
    return Le16(nType) + Le32(static_cast<std::uint32_t>(bytes.size())) + bytes;
}

const CExtRecords kRecords = {{1, "abc"}, {0xBEEF, std::string("\0future\xFF", 8)}, {4, ""}};
const std::string kRecordBytes = Record(1, "abc") + Record(0xBEEF, std::string("\0future\xFF", 8)) + Record(4, "");

TEST(ExtensionBlock, RecordsOfEveryTypeGoThroughByteForByte)
{
    std::string bytes = "pages";
    ASSERT_TRUE(AppendExtensionBlock(kRecords, bytes));
    EXPECT_EQ(bytes, "pages" + Block(kRecordBytes));

    CExtRecords read = {{9, "old"}};
    ASSERT_TRUE(ReadExtensionBlock(bytes.substr(5), read));
    EXPECT_EQ(read, kRecords) << "the unknown type 0xBEEF is kept as it came";
}

TEST(ExtensionBlock, NoRecordsNoBlock)
{
    std::string bytes = "pages";
    ASSERT_TRUE(AppendExtensionBlock({}, bytes));
    EXPECT_EQ(bytes, "pages");
}

TEST(ExtensionBlock, BytesThatAreNoBlockAreIgnored)
{
    // What no version of the program writes after its pages: no block, no message.
    for (const std::string& bytes : {std::string(), std::string("trailing"), std::string("ZilvanEy-more")}) {
        CExtRecords read = {{9, "old"}};
        CFormatResult result = ReadExtensionBlock(bytes, read);
        EXPECT_TRUE(result) << bytes;
        EXPECT_TRUE(read.empty()) << bytes;
    }
    // Bytes after the CRC are ignored, as bytes after the pages always were.
    CExtRecords read;
    ASSERT_TRUE(ReadExtensionBlock(Block(kRecordBytes) + "more", read));
    EXPECT_EQ(read, kRecords);
}

TEST(ExtensionBlock, DamagedBlocksAreRefusedWhole)
{
    std::string badCrc = Block(kRecordBytes);
    badCrc[16] ^= 1;
    std::string longRecords = Block(kRecordBytes);
    longRecords.replace(10, 4, Le32(static_cast<std::uint32_t>(kRecordBytes.size() + 1)));
    const struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a byte changed", badCrc},
        {"a length past the end", longRecords},
        {"a record past the records", Block(Record(1, "abc").substr(0, 8))},
        {"a record head cut", Block(Record(1, "abc") + "\x01")},
        {"a version not known", Block(kRecordBytes, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CExtRecords read = {{9, "old"}};
        CFormatResult result = ReadExtensionBlock(c.bytes, read);
        EXPECT_EQ(result.m_status, CFormatResult::broken);
        EXPECT_EQ(result.m_strMessage, kExtensionUnreadable);
        EXPECT_TRUE(read.empty());
    }
}

TEST(ExtensionBlock, ABlockCutAtAnyByteIsRefused)
{
    const std::string block = Block(kRecordBytes);
    for (std::size_t n = 1; n < block.size(); ++n) {
        CExtRecords read;
        EXPECT_EQ(ReadExtensionBlock(block.substr(0, n), read).m_status, CFormatResult::broken) << n;
        EXPECT_TRUE(read.empty()) << n;
    }
}

}  // namespace
