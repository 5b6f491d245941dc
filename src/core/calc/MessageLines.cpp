/*
 * Packs each message line into a four-byte word and turns it back into text on demand. An append
 * goes through Own, so copies that share the data do not see it, then makes room and stores either
 * a counted reference to a shared message text or the place of bytes copied into a text block.
 * Reading takes the kind from the word and puts the prefix in front, so prefixes are not stored
 * with messages. CData's destructor gives back the references that appending and copying took.
 */
#include "core/calc/MessageLines.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "core/model/Zilvan.h"
#include "core/platform/Cp932.h"

namespace {
constexpr std::string_view kErrorPrefix = "  E:";
constexpr std::string_view kWarningPrefix = "  W:";

}  // namespace

CMessageLines::CData::CData(const CData& other)
{
    // The allocations come before the first AddRef: a constructor that throws gets no destructor
    // call, so references taken by then would stay counted.
    RoomFor(other.m_nLines);
    // Copied blocks keep their indexes and offsets, so the words of text lines hold unchanged in
    // the copy.
    m_textBlocks = other.m_textBlocks;
    for (std::size_t i = 0; i < other.m_nLines; ++i) {
        const std::uint32_t nLine = other.Line(i);
        Line(i) = nLine;
        if (nLine >> kKindShift != text) CSharedString::AddRef(nLine & kPayload);
    }
    m_nLines = other.m_nLines;
}

CMessageLines::CData::~CData()
{
    for (std::size_t i = 0; i < m_nLines; ++i)
        if (Line(i) >> kKindShift != text) CSharedString::Release(Line(i) & kPayload);
}

void CMessageLines::CData::RoomFor(std::size_t n)
{
    // With 8190 lines and n = 5, 8195 exceeds one block of 8192, so a second is added. New words
    // are uninitialised; only those below m_nLines may be read.
    while (m_lineBlocks.size() * kLinesPerBlock < m_nLines + n)
        m_lineBlocks.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kLinesPerBlock));
}

std::string_view CMessageLines::CData::Text(std::uint32_t nPayload) const
{
    const std::string& block = m_textBlocks[nPayload >> kOffsetBits];
    // Payload 131080 is 2 * 65536 + 8: block 2, offset 8, with the length in bytes 8 to 11 and the
    // text from 12. Lengths lie unaligned, hence the memcpy.
    const std::size_t nOffset = nPayload & ((std::uint32_t{1} << kOffsetBits) - 1);
    std::uint32_t nLength;
    std::memcpy(&nLength, block.data() + nOffset, sizeof nLength);
    return std::string_view(block).substr(nOffset + sizeof nLength, nLength);
}

CMessageLines::CMessageLines(std::initializer_list<std::string_view> lines)
{
    for (std::string_view line : lines) push_back(line);
}

CMessageLines::CData& CMessageLines::Own()
{
    if (!m_pData)
        m_pData = std::make_shared<CData>();
    else if (m_pData.use_count() > 1)
        m_pData = std::make_shared<CData>(*m_pData);
    return *m_pData;
}

void CMessageLines::PushText(CData& data, std::string_view prefix, std::string_view body, std::string_view suffix)
{
    const std::uint32_t nLength = static_cast<std::uint32_t>(prefix.size() + body.size() + suffix.size());
    // The sum is compared again at full width, since the cast would cut a length of 2^32 or more.
    if (nLength != prefix.size() + body.size() + suffix.size()) throw std::length_error("message line");
    const std::size_t nBytes = sizeof nLength + nLength;
    data.RoomFor(1);
    // A text joins a block only if it ends within 65536 bytes, so its offset fits in 16 bits. A
    // longer text starts a new block at offset 0, and the next text then finds that block full.
    if (data.m_textBlocks.empty() || data.m_textBlocks.back().size() + nBytes > kTextBlockBytes) {
        // The block index has 30 - 16 = 14 bits, so with 16384 blocks present no further one can
        // be addressed.
        if (data.m_textBlocks.size() >> (kKindShift - kOffsetBits)) throw std::length_error("message lines");
        std::string block;
        block.reserve(std::max(nBytes, kTextBlockBytes));
        data.m_textBlocks.push_back(std::move(block));
    }
    std::string& block = data.m_textBlocks.back();
    const auto nPayload = static_cast<std::uint32_t>((data.m_textBlocks.size() - 1) << kOffsetBits | block.size());
    block.append(reinterpret_cast<const char*>(&nLength), sizeof nLength);
    block.append(prefix).append(body).append(suffix);
    // The count rises last, so a throw further up adds no line.
    data.Line(data.m_nLines++) = nPayload;
}

// The caller must have called RoomFor, as the word is written without a check. An error with id 5
// becomes 2^30 + 5.
void CMessageLines::PushMessage(CData& data, Kind kind, std::uint32_t nId)
{
    if (nId > kPayload) throw std::length_error("message lines");
    data.Line(data.m_nLines++) = std::uint32_t{kind} << kKindShift | nId;
    CSharedString::AddRef(nId);
}

void CMessageLines::push_back(std::string_view line)
{
    CData& data = Own();
    PushText(data, {}, line, {});
}

bool CMessageLines::AppendPage(const CZilvan& page)
{
    if (page.m_arrErrors.empty() && page.m_arrWarnings.empty()) return false;
    // Taken only after the test for messages, so a page without them does not make shared lines be
    // copied.
    CData& data = Own();
    data.RoomFor(1 + page.m_arrErrors.size() + page.m_arrWarnings.size());
    PushText(data, "[", page.m_strMark, "]");
    for (std::size_t i = 0; i < page.m_arrErrors.size(); ++i) PushMessage(data, error, page.m_arrErrors.IdAt(i));
    for (std::size_t i = 0; i < page.m_arrWarnings.size(); ++i) PushMessage(data, warning, page.m_arrWarnings.IdAt(i));
    return true;
}

void CMessageLines::AppendLine(std::size_t i, std::string& out) const
{
    // Needs i < size(); with no lines m_pData is null. Only at() checks this.
    const std::uint32_t line = m_pData->Line(i);
    const std::uint32_t nPayload = line & kPayload;
    switch (line >> kKindShift) {
    case text: out.append(m_pData->Text(nPayload)); break;
    case error: out.append(kErrorPrefix).append(CSharedString::Text(nPayload)); break;
    default: out.append(kWarningPrefix).append(CSharedString::Text(nPayload)); break;
    }
}

std::string CMessageLines::operator[](std::size_t i) const
{
    std::string line;
    AppendLine(i, line);
    return line;
}

std::string CMessageLines::at(std::size_t i) const
{
    if (i >= size()) throw std::out_of_range("message line");
    return (*this)[i];
}

std::size_t CMessageLines::WidestLineBytes() const
{
    if (!m_pData) return 0;
    std::unordered_map<std::uint32_t, std::size_t> messageBytes;
    std::size_t nWidest = 0;
    for (std::size_t i = 0; i < m_pData->m_nLines; ++i) {
        const std::uint32_t line = m_pData->Line(i);
        const std::uint32_t nPayload = line & kPayload;
        std::size_t nBytes;
        if (line >> kKindShift == text) {
            nBytes = cp932::ByteLength(m_pData->Text(nPayload));
        } else {
            // A message repeated on many pages is measured once. The id alone serves as key
            // because both prefixes are four bytes long.
            const auto [it, bNew] = messageBytes.try_emplace(nPayload, 0);
            if (bNew) it->second = kErrorPrefix.size() + cp932::ByteLength(CSharedString::Text(it->first));
            nBytes = it->second;
        }
        nWidest = std::max(nWidest, nBytes);
    }
    return nWidest;
}

std::size_t CMessageLines::GetSize() const
{
    // The shared message texts are not counted, and copies that share lines each report the full
    // amount.
    if (!m_pData) return 0;
    std::size_t n = sizeof(CData) + m_pData->m_lineBlocks.capacity() * sizeof(m_pData->m_lineBlocks[0]) +
                    m_pData->m_lineBlocks.size() * kLinesPerBlock * sizeof(std::uint32_t) +
                    m_pData->m_textBlocks.capacity() * sizeof(std::string);
    for (const std::string& block : m_pData->m_textBlocks) n += block.capacity();
    return n;
}

bool operator==(const CMessageLines& a, const CMessageLines& b)
{
    // Compares the finished texts, not the words, since equal texts may lie at different offsets.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

bool operator==(const CMessageLines& a, const std::vector<std::string>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

std::ostream& operator<<(std::ostream& os, const CMessageLines& lines)
{
    os << '{';
    for (std::size_t i = 0; i < lines.size(); ++i) os << (i ? ", \"" : "\"") << lines[i] << '"';
    return os << '}';
}
