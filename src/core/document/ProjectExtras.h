#pragma once
// What a document file carries beyond its pages, as the records of its
// extension block: the material records its pages use, each page's input
// digest, and the records of types this program does not know, kept as they
// came. Bytes in memory only.
//
// Records (the block's type words):
//   1 a concrete, 2 a bar material, 3 a bar shape: one record's body each,
//     as in a table file, in the project's unit system;
//   4 the pages' input digests: eight bytes per page, in page order, 0 for
//     a page without one.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/document/ExtensionBlock.h"
#include "core/model/MaterialLists.h"

enum EExtRecordType : std::uint16_t {
    kExtConcrete = 1,
    kExtBarRaw = 2,
    kExtBar = 3,
    kExtPageDigests = 4,
};

struct CProjectExtras {
    CMaterialLists m_materials;
    std::vector<std::uint64_t> m_digests;  // by page; empty: none at all
    CExtRecords m_others;                  // of types unknown here, in their order

    bool IsEmpty() const { return m_materials.IsEmpty() && m_digests.empty() && m_others.empty(); }
    void Clear()
    {
        m_materials.Clear();
        m_digests.clear();
        m_others.clear();
    }
};

// Reads the bytes after the last page (see ReadExtensionBlock). A block
// whose known records do not read is as unreadable as a damaged one: broken,
// with kExtensionUnreadable, and extras hold nothing.
CFormatResult ReadProjectExtras(std::string_view bytes, CProjectExtras& extras);

// Appends the block of the extras to bytes: the materials, the digests, then
// the other records; nothing at all when the extras are empty.
CFormatResult AppendProjectExtras(const CProjectExtras& extras, std::string& bytes);
