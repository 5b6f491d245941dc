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

// Room for n more lines, growing by half at least, so that appending many
// lines stays linear and a line once given room is appended without fail.
void RoomFor(std::vector<std::uint64_t>& lines, std::size_t n)
{
    if (lines.capacity() - lines.size() < n) lines.reserve(lines.size() + std::max(n, lines.size() / 2 + 16));
}

}  // namespace

CMessageLines::CData::CData(const CData& other) : m_lines(other.m_lines), m_texts(other.m_texts)
{
    for (std::uint64_t line : m_lines)
        if (line >> kKindShift != text) CSharedString::AddRef(static_cast<std::uint32_t>(line & kPayload));
}

CMessageLines::CData::~CData()
{
    for (std::uint64_t line : m_lines)
        if (line >> kKindShift != text) CSharedString::Release(static_cast<std::uint32_t>(line & kPayload));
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
    if (nLength != prefix.size() + body.size() + suffix.size()) throw std::length_error("message line");
    const std::size_t nStart = data.m_texts.size();
    RoomFor(data.m_lines, 1);
    data.m_texts.append(reinterpret_cast<const char*>(&nLength), sizeof nLength);
    data.m_texts.append(prefix).append(body).append(suffix);
    data.m_lines.push_back(nStart);
}

void CMessageLines::PushMessage(CData& data, Kind kind, std::uint32_t nId)
{
    data.m_lines.push_back(std::uint64_t{kind} << kKindShift | nId);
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
    CData& data = Own();
    RoomFor(data.m_lines, 1 + page.m_arrErrors.size() + page.m_arrWarnings.size());
    PushText(data, "[", page.m_strMark, "]");
    for (std::size_t i = 0; i < page.m_arrErrors.size(); ++i) PushMessage(data, error, page.m_arrErrors.IdAt(i));
    for (std::size_t i = 0; i < page.m_arrWarnings.size(); ++i) PushMessage(data, warning, page.m_arrWarnings.IdAt(i));
    return true;
}

void CMessageLines::AppendLine(std::size_t i, std::string& out) const
{
    const std::uint64_t line = m_pData->m_lines[i];
    const std::uint64_t nPayload = line & kPayload;
    switch (line >> kKindShift) {
    case text: {
        std::uint32_t nLength;
        std::memcpy(&nLength, m_pData->m_texts.data() + nPayload, sizeof nLength);
        out.append(m_pData->m_texts, static_cast<std::size_t>(nPayload) + sizeof nLength, nLength);
        break;
    }
    case error: out.append(kErrorPrefix).append(CSharedString::Text(static_cast<std::uint32_t>(nPayload))); break;
    default: out.append(kWarningPrefix).append(CSharedString::Text(static_cast<std::uint32_t>(nPayload))); break;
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
    for (std::uint64_t line : m_pData->m_lines) {
        const std::uint64_t nPayload = line & kPayload;
        std::size_t nBytes;
        if (line >> kKindShift == text) {
            std::uint32_t nLength;
            std::memcpy(&nLength, m_pData->m_texts.data() + nPayload, sizeof nLength);
            nBytes = cp932::ByteLength(std::string_view(m_pData->m_texts).substr(nPayload + sizeof nLength, nLength));
        } else {
            const auto [it, bNew] = messageBytes.try_emplace(static_cast<std::uint32_t>(nPayload), 0);
            if (bNew) it->second = kErrorPrefix.size() + cp932::ByteLength(CSharedString::Text(it->first));
            nBytes = it->second;
        }
        nWidest = std::max(nWidest, nBytes);
    }
    return nWidest;
}

std::size_t CMessageLines::GetSize() const
{
    return m_pData ? sizeof(CData) + m_pData->m_lines.capacity() * sizeof(std::uint64_t) + m_pData->m_texts.capacity()
                   : 0;
}

bool operator==(const CMessageLines& a, const CMessageLines& b)
{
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
