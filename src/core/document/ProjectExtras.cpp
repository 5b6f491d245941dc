/*
 * Translates between CProjectExtras and the typed records of an extension block. Reading first
 * splits the bytes into records, then hands each to the reader for its type; writing builds the
 * complete record list before any of it is appended to the caller's bytes. Errors inside the
 * readers travel as archive exceptions and reach the caller as a CFormatResult.
 */
#include "core/document/ProjectExtras.h"

#include "core/model/ZilvanCnt.h"
#include "core/platform/Archive.h"

namespace {

constexpr std::size_t kDigestBytes = 8;

// The text is empty because ReadProjectExtras reads inside ReadBlockContents, which supplies the
// result the caller sees.
[[noreturn]] void Unreadable() { throw CArchiveException(CArchiveException::badFormat, ""); }

// One record read from its body, which it must fill exactly.
template <class T>
void ReadMaterial(const std::string& bytes, CObjList<T>& list)
{
    CArchive ar(bytes, ZilvanClasses());
    auto pRecord = std::make_unique<T>();
    pRecord->Serialize(ar);
    // Bytes left over mean that the body is not a record of this type, even though its fields
    // could be read.
    if (ar.BytesLeft() != 0) Unreadable();
    list.AddTail(std::move(pRecord));
}

std::vector<std::uint64_t> ReadDigests(const std::string& bytes)
{
    // A body of 20 bytes leaves a remainder of 4 and is refused; an empty body passes and gives an
    // empty list.
    if (bytes.size() % kDigestBytes != 0) Unreadable();
    CArchive ar(bytes, ZilvanClasses());
    std::vector<std::uint64_t> digests(bytes.size() / kDigestBytes);
    for (std::uint64_t& digest : digests) {
        // The low half is read in a statement of its own, as C++ does not fix which operand of |
        // is evaluated first. The words 1 and 2, in that order, give 0x0000000200000001.
        const std::uint64_t nLow = ar.ReadDWord();
        digest = nLow | std::uint64_t{ar.ReadDWord()} << 32;
    }
    return digests;
}

void Read(const CExtRecords& records, CProjectExtras& extras)
{
    // Kept apart from m_digests, since an empty digest record leaves that list empty and still
    // counts as the one allowed.
    bool bDigests = false;
    for (const CExtRecord& record : records) {
        switch (record.m_nType) {
        case kExtConcrete: ReadMaterial(record.m_bytes, extras.m_materials.m_listConcrete); break;
        case kExtBarRaw: ReadMaterial(record.m_bytes, extras.m_materials.m_listBarRaw); break;
        case kExtBar: ReadMaterial(record.m_bytes, extras.m_materials.m_listBar); break;
        case kExtPageDigests:
            // One list of digests: a second is no file of this program.
            if (bDigests) Unreadable();
            bDigests = true;
            extras.m_digests = ReadDigests(record.m_bytes);
            break;
        default: extras.m_others.push_back(record); break;
        }
    }
}

template <class T>
void AddMaterials(const CObjList<T>& list, std::uint16_t nType, CExtRecords& records)
{
    for (const T& rec : list) {
        CArchive ar;
        // Serialize is one non-const function for both directions; the const_cast relies on it not
        // changing the record while storing.
        const_cast<T&>(rec).Serialize(ar);
        records.push_back({nType, ar.TakeBytes()});
    }
}

}  // namespace

CFormatResult ReadProjectExtras(std::string_view bytes, CProjectExtras& extras)
{
    extras.Clear();
    CExtRecords records;
    CFormatResult result = ReadExtensionBlock(bytes, records);
    if (result) result = ReadBlockContents([&] { Read(records, extras); });
    // Records read before the failing one are dropped too, so the caller never gets a partial set.
    if (!result) extras.Clear();
    return result;
}

CFormatResult AppendProjectExtras(const CProjectExtras& extras, std::string& bytes)
{
    CExtRecords records;
    CFormatResult result = RunFormat([&] {
        AddMaterials(extras.m_materials.m_listConcrete, kExtConcrete, records);
        AddMaterials(extras.m_materials.m_listBarRaw, kExtBarRaw, records);
        AddMaterials(extras.m_materials.m_listBar, kExtBar, records);
        if (!extras.m_digests.empty()) {
            CArchive ar;
            for (std::uint64_t digest : extras.m_digests) {
                ar.WriteDWord(static_cast<std::uint32_t>(digest));
                ar.WriteDWord(static_cast<std::uint32_t>(digest >> 32));
            }
            records.push_back({kExtPageDigests, ar.TakeBytes()});
        }
        // Unknown records go last in their own order; where they stood among the known ones in the
        // file read is not kept.
        records.insert(records.end(), extras.m_others.begin(), extras.m_others.end());
    });
    return result ? AppendExtensionBlock(records, bytes) : result;
}
