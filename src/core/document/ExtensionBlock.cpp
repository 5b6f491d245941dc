/*
 * Reads and writes the typed records that follow the last page, as one block with tag, version,
 * length and CRC. ReadBlock throws at the first mismatch, and ReadBlockContents turns that into a
 * result for the caller. AppendExtensionBlock builds the same layout in its own archive, so a
 * change to one side needs the same change in the other.
 */
#include "core/document/ExtensionBlock.h"

#include <limits>

#include "core/model/ZilvanCnt.h"
#include "core/platform/Archive.h"
#include "core/platform/Crc32.h"

namespace {

constexpr std::string_view kTag = "ZilvanEx";
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kHeadBytes = kTag.size() + 2 + 4;  // tag, version, length
constexpr std::uint64_t kMaxLength = std::numeric_limits<std::uint32_t>::max();

constexpr char kExtensionTooLarge[] = "プロジェクトの追加情報が大きすぎて保存できません。";

[[noreturn]] void Unreadable() { throw CArchiveException(CArchiveException::badFormat, ""); }

void ReadBlock(std::string_view bytes, CExtRecords& records)
{
    CArchive ar(bytes, ZilvanClasses());
    ar.ReadRaw(kTag.size());
    if (ar.ReadWord() != kVersion) Unreadable();
    const std::uint64_t nLength = ar.ReadDWord();
    // The 4 is the CRC after the records. The sum is 64-bit, so even a length of 0xFFFFFFFF cannot
    // wrap past this check.
    if (nLength + 4 > ar.BytesLeft()) Unreadable();
    const std::string_view block = bytes.substr(0, kHeadBytes + static_cast<std::size_t>(nLength));
    CArchive body(block.substr(kHeadBytes), ZilvanClasses());
    CArchive crc(bytes.substr(block.size(), 4), ZilvanClasses());
    // Checked before any record is parsed. With N = 10 the block is 14 + 10 = 24 bytes, and the
    // CRC is read from offset 24.
    if (crc.ReadDWord() != Crc32(block)) Unreadable();
    while (body.BytesLeft() > 0) {
        CExtRecord record;
        record.m_nType = body.ReadWord();
        const std::uint64_t nRecord = body.ReadDWord();
        // A matching CRC does not prove that the record lengths add up to N.
        if (nRecord > body.BytesLeft()) Unreadable();
        record.m_bytes = body.ReadRaw(nRecord);
        records.push_back(std::move(record));
    }
}

}  // namespace

CFormatResult ReadExtensionBlock(std::string_view bytes, CExtRecords& records)
{
    records.clear();
    // Only a block of this program begins with the tag (or is cut inside it).
    if (bytes.empty() || bytes.substr(0, kTag.size()) != kTag.substr(0, std::min(bytes.size(), kTag.size()))) return {};
    CFormatResult result = ReadBlockContents([&] { ReadBlock(bytes, records); });
    // Records read before the failure must not reach the caller.
    if (!result) records.clear();
    return result;
}

CFormatResult AppendExtensionBlock(const CExtRecords& records, std::string& bytes)
{
    if (records.empty()) return {};
    return RunFormat([&] {
        std::uint64_t nLength = 0;
        for (const CExtRecord& record : records) nLength += 2 + 4 + record.m_bytes.size();
        // Each record's length is below this sum, so the check also covers the narrowing casts
        // below.
        if (nLength > kMaxLength) throw CFormatRefused(kExtensionTooLarge);
        CArchive ar;
        ar.WriteRaw(kTag);
        ar.WriteWord(kVersion);
        ar.WriteDWord(static_cast<std::uint32_t>(nLength));
        for (const CExtRecord& record : records) {
            ar.WriteWord(record.m_nType);
            ar.WriteDWord(static_cast<std::uint32_t>(record.m_bytes.size()));
            ar.WriteRaw(record.m_bytes);
        }
        // The sum is taken before its own four bytes are written. The caller's bytes grow only
        // after the whole block is built.
        ar.WriteDWord(Crc32(ar.Bytes()));
        bytes += ar.Bytes();
    });
}
