#pragma once
// The extension block of a document file: what a project carries beyond its
// pages, written after the last page, where every reader of the format
// ignores bytes. It is a list of typed records, each kept as its bytes, so
// that records of types this program does not know go back into the file
// as they came. Bytes in memory only; ProjectExtras gives the records their
// meaning.
//
// Layout, little-endian:
//   "ZilvanEx"          8 bytes, the tag
//   version             word, 1
//   N                   dword, the byte length of the records
//   records             N bytes; each a type word, a dword length L, L bytes
//   CRC-32              dword, over every byte of the block before it
// Bytes after the CRC are ignored, as bytes after the last page always were.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/FormatResult.h"

struct CExtRecord {
    std::uint16_t m_nType = 0;
    std::string m_bytes;

    friend bool operator==(const CExtRecord&, const CExtRecord&) = default;
};
using CExtRecords = std::vector<CExtRecord>;

// What the user is told when a block is there but cannot be read.
inline constexpr char kExtensionUnreadable[] =
    "プロジェクトの追加情報 (保存された材質と計算の状態) を読み込めませんでした。ページはそのまま開きます。";

// Runs a reader of a block or of its records: whatever it cannot read (an
// archive error, thrown) makes the block unreadable: broken, with
// kExtensionUnreadable. An allocation that fails stays noMemory.
template <class Body>
CFormatResult ReadBlockContents(Body&& body)
{
    CFormatResult result = RunFormat(std::forward<Body>(body));
    if (!result && result.m_status != CFormatResult::noMemory) result = {CFormatResult::broken, kExtensionUnreadable};
    return result;
}

// Reads the bytes after the last page into records (emptied first). None,
// or bytes that do not begin with the tag, hold no block: no records, ok. A
// block that breaks off, a length past its end, a wrong CRC or a version
// this program does not know: broken, with kExtensionUnreadable and no records.
CFormatResult ReadExtensionBlock(std::string_view bytes, CExtRecords& records);

// Appends the block holding the records to bytes; nothing at all when there
// are none. A record too long for its length word cannot be written (broken).
CFormatResult AppendExtensionBlock(const CExtRecords& records, std::string& bytes);
