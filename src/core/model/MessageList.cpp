/*
 * Keeps a page's messages as counted references to shared texts, held inline or in a heap array
 * whose address takes the inline room. The capacity alone tells which form is in use, so it has to
 * change together with the storage. PutId takes a reference for each id stored and Truncate gives
 * it back.
 */
#include "core/model/MessageList.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

CMessageList::CMessageList(std::initializer_list<std::string_view> texts) : CMessageList()
{
    reserve(texts.size());
    for (std::string_view text : texts) push_back(CSharedString(text));
}

CMessageList::CMessageList(const CMessageList& other) : CMessageList()
{
    reserve(other.m_nSize);
    std::copy_n(other.Ids(), other.m_nSize, Ids());
    for (std::size_t i = 0; i < other.m_nSize; ++i) CSharedString::AddRef(Ids()[i]);
    // Set last, so that the destructor releases only ids whose references were taken.
    m_nSize = other.m_nSize;
}

CMessageList::CMessageList(CMessageList&& other) noexcept
    : m_nSize(other.m_nSize), m_nCapacity(other.m_nCapacity), m_inline{}
{
    // Moves the ids or the heap address alike; resetting the source's size and capacity keeps it
    // from releasing or freeing them too.
    std::memcpy(m_inline, other.m_inline, kInlineBytes);
    other.m_nSize = 0;
    other.m_nCapacity = kInline;
}

CMessageList& CMessageList::operator=(const CMessageList& other)
{
    // The copy is made first, so a failed allocation leaves this list unchanged.
    if (this != &other) *this = CMessageList(other);
    return *this;
}

CMessageList& CMessageList::operator=(CMessageList&& other) noexcept
{
    CMessageList taken(std::move(other));
    std::swap(m_nSize, taken.m_nSize);
    std::swap(m_nCapacity, taken.m_nCapacity);
    char storage[kInlineBytes];
    std::memcpy(storage, m_inline, kInlineBytes);
    std::memcpy(m_inline, taken.m_inline, kInlineBytes);
    // The old contents end up in taken, whose destructor releases them.
    std::memcpy(taken.m_inline, storage, kInlineBytes);
    return *this;
}

CMessageList::~CMessageList()
{
    Truncate(0);
    if (m_nCapacity > kInline) delete[] HeapIds();
}

void CMessageList::PutId(std::size_t i, std::uint32_t nId)
{
    // A page calculated again mostly raises the messages it had.
    if (i < m_nSize && Ids()[i] == nId) return;
    CSharedString::AddRef(nId);
    if (i < m_nSize) {
        CSharedString::Release(Ids()[i]);
        Ids()[i] = nId;
        return;
    }
    if (m_nSize == m_nCapacity) {
        try {
            Grow(2 * std::size_t{m_nCapacity});
        } catch (...) {
            // Grow failed, so the reference taken above has no slot to own it.
            CSharedString::Release(nId);
            throw;
        }
    }
    Ids()[m_nSize++] = nId;
}

void CMessageList::ReplaceChanged(std::size_t nFrom, const std::uint32_t* pIds, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) PutId(nFrom + i, pIds[i]);
    // Drops leftovers: three messages replaced from 1 by one id end as two.
    Truncate(nFrom + n);
}

void CMessageList::Truncate(std::size_t n) noexcept
{
    while (m_nSize > n) CSharedString::Release(Ids()[--m_nSize]);
}

void CMessageList::reserve(std::size_t n)
{
    if (n > m_nCapacity) Grow(n);
}

void CMessageList::Grow(std::size_t n)
{
    // The capacity is kept in 16 bits; doubling 32768 asks for 65536 and throws.
    if (n > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("message list");
    auto* pIds = new std::uint32_t[n];
    // The references move with the ids, so no counts change. This has to precede SetHeapIds, which
    // overwrites the inline ids.
    std::copy_n(Ids(), m_nSize, pIds);
    if (m_nCapacity > kInline) delete[] HeapIds();
    SetHeapIds(pIds);
    m_nCapacity = static_cast<std::uint16_t>(n);
}

bool operator==(const CMessageList& a, const CMessageList& b) noexcept
{
    // Compares ids without reading the texts.
    return std::equal(a.Ids(), a.Ids() + a.m_nSize, b.Ids(), b.Ids() + b.m_nSize);
}

bool operator==(const CMessageList& a, const std::vector<std::string>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::ostream& operator<<(std::ostream& os, const CMessageList& list)
{
    os << '{';
    for (std::size_t i = 0; i < list.size(); ++i) os << (i ? ", \"" : "\"") << list[i] << '"';
    return os << '}';
}
