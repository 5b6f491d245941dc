#pragma once
// The wall pages of a project in page order, each found by its 0-based
// index at once. Every page is an object of its own that keeps its address
// while pages are inserted, deleted and moved around it (the sheet's cells
// point into the current page); the list holds their addresses side by
// side, so a walk over the pages reads them in order without chasing links.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/model/Zilvan.h"

class CPageList {
    using Pages = std::vector<std::unique_ptr<CZilvan>>;

public:
    CPageList() = default;
    CPageList(const CPageList&) = delete;
    CPageList& operator=(const CPageList&) = delete;
    // The pages keep their addresses.
    CPageList(CPageList&&) noexcept = default;
    CPageList& operator=(CPageList&&) noexcept = default;

    std::size_t GetCount() const { return m_pages.size(); }
    bool IsEmpty() const { return m_pages.empty(); }

    // The page at nIndex, or nullptr when there is none.
    CZilvan* GetAtIndex(std::ptrdiff_t nIndex) const
    {
        return nIndex >= 0 && static_cast<std::size_t>(nIndex) < m_pages.size() ? m_pages[nIndex].get() : nullptr;
    }
    CZilvan* GetHead() const { return m_pages.empty() ? nullptr : m_pages.front().get(); }
    CZilvan* GetTail() const { return m_pages.empty() ? nullptr : m_pages.back().get(); }

    // A walk over many pages asks for the page this many places ahead, so
    // that it is in the cache by the time the walk reaches it.
    static constexpr std::size_t kPrefetchAhead = 4;
    // Asks the processor to bring the page at nIndex into its cache; nothing
    // when there is no such page.
    void Prefetch(std::size_t nIndex) const
    {
        if (nIndex >= m_pages.size()) return;
        const char* p = reinterpret_cast<const char*>(m_pages[nIndex].get());
        for (std::size_t nOffset = 0; nOffset < sizeof(CZilvan); nOffset += 64) __builtin_prefetch(p + nOffset, 1);
    }

    void AddTail(std::unique_ptr<CZilvan> pPage) { m_pages.push_back(std::move(pPage)); }
    // Puts the page at nIndex (0 to the count); the pages from there on move up one.
    void InsertAt(std::size_t nIndex, std::unique_ptr<CZilvan> pPage)
    {
        m_pages.insert(m_pages.begin() + static_cast<std::ptrdiff_t>(nIndex), std::move(pPage));
    }
    // Takes the page at nIndex (which must exist) out and hands it over.
    std::unique_ptr<CZilvan> Detach(std::size_t nIndex)
    {
        std::unique_ptr<CZilvan> pPage = std::move(m_pages[nIndex]);
        m_pages.erase(m_pages.begin() + static_cast<std::ptrdiff_t>(nIndex));
        return pPage;
    }
    // The two pages (which must exist) trade places.
    void Swap(std::size_t nA, std::size_t nB) { std::swap(m_pages[nA], m_pages[nB]); }
    // Moves every page of other to the tail of this list, in order.
    void Append(CPageList&& other)
    {
        if (m_pages.empty()) {
            m_pages = std::move(other.m_pages);
        } else {
            m_pages.reserve(m_pages.size() + other.m_pages.size());
            for (std::unique_ptr<CZilvan>& pPage : other.m_pages) m_pages.push_back(std::move(pPage));
        }
        other.m_pages.clear();
    }
    void RemoveAll() { Pages().swap(m_pages); }

    // Range-for over the pages, in order.
    template <class Page, class It>
    class basic_iterator {
    public:
        explicit basic_iterator(It it) : m_it(it) {}
        Page& operator*() const { return **m_it; }
        Page* operator->() const { return m_it->get(); }
        basic_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        bool operator==(const basic_iterator& o) const { return m_it == o.m_it; }

    private:
        It m_it;
    };
    using iterator = basic_iterator<CZilvan, Pages::const_iterator>;
    iterator begin() const { return iterator(m_pages.begin()); }
    iterator end() const { return iterator(m_pages.end()); }

private:
    Pages m_pages;
};
