#include "core/platform/SharedString.h"

#include <limits>
#include <new>

std::uint32_t CSharedString::Intern(std::string_view s)
{
    if (s.empty()) return 0;
    CPool& pool = Pool();
    if (auto it = pool.m_ids.find(s); it != pool.m_ids.end()) {
        ++pool.m_refs[it->second];
        return it->second;
    }
    std::uint32_t nId;
    if (!pool.m_freeIds.empty()) {
        nId = pool.m_freeIds.back();
        pool.m_texts[nId].assign(s);
        pool.m_freeIds.pop_back();
    } else {
        if (pool.m_texts.size() == std::numeric_limits<std::uint32_t>::max()) throw std::bad_alloc();
        // s may lie in a text of the pool: copied before the pool grows.
        std::string text(s);
        nId = static_cast<std::uint32_t>(pool.m_texts.size());
        // Freeing an id never allocates: the list of free ids has room for all.
        if (pool.m_freeIds.capacity() <= nId) pool.m_freeIds.reserve(2 * static_cast<std::size_t>(nId) + 16);
        pool.m_refs.resize(static_cast<std::size_t>(nId) + 1);
        pool.m_texts.push_back(std::move(text));
    }
    try {
        pool.m_ids.emplace(pool.m_texts[nId], nId);
    } catch (...) {
        pool.m_texts[nId].clear();
        pool.m_freeIds.push_back(nId);
        throw;
    }
    pool.m_refs[nId] = 1;
    return nId;
}

void CSharedString::Free(std::uint32_t nId) noexcept
{
    CPool& pool = Pool();
    pool.m_ids.erase(pool.m_texts[nId]);
    std::string().swap(pool.m_texts[nId]);
    pool.m_freeIds.push_back(nId);
}

std::size_t CSharedString::HeldCount() { return Pool().m_ids.size(); }
