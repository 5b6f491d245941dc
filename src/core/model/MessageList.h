#pragma once
// The errors or the warnings of a page, in order. Each message is a shared
// text (four bytes); a list of up to two needs no memory of its own, so a
// calculation writing the usual few messages allocates nothing.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/SharedString.h"

class CMessageList {
public:
    // The messages' texts, in order.
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string*;
        using reference = const std::string&;

        const_iterator() = default;
        explicit const_iterator(const std::uint32_t* p) : m_p(p) {}
        reference operator*() const { return CSharedString::Text(*m_p); }
        pointer operator->() const { return &CSharedString::Text(*m_p); }
        reference operator[](difference_type n) const { return CSharedString::Text(m_p[n]); }
        const_iterator& operator++()
        {
            ++m_p;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator it = *this;
            ++m_p;
            return it;
        }
        const_iterator& operator--()
        {
            --m_p;
            return *this;
        }
        const_iterator operator--(int)
        {
            const_iterator it = *this;
            --m_p;
            return it;
        }
        const_iterator& operator+=(difference_type n)
        {
            m_p += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n)
        {
            m_p -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const_iterator a, const_iterator b) { return a.m_p - b.m_p; }
        friend auto operator<=>(const const_iterator&, const const_iterator&) = default;

    private:
        const std::uint32_t* m_p = nullptr;
    };
    using value_type = std::string;
    using iterator = const_iterator;

    CMessageList() noexcept : m_inline{} {}
    CMessageList(std::initializer_list<std::string_view> texts);
    CMessageList(const CMessageList& other);
    CMessageList(CMessageList&& other) noexcept;
    CMessageList& operator=(const CMessageList& other);
    CMessageList& operator=(CMessageList&& other) noexcept;
    CMessageList& operator=(std::initializer_list<std::string_view> texts) { return *this = CMessageList(texts); }
    ~CMessageList();

    std::size_t size() const noexcept { return m_nSize; }
    bool empty() const noexcept { return m_nSize == 0; }
    std::size_t capacity() const noexcept { return m_nCapacity; }
    // The memory the list holds beyond itself (its texts are shared).
    std::size_t HeapBytes() const noexcept { return m_nCapacity > kInline ? m_nCapacity * sizeof(std::uint32_t) : 0; }
    const std::string& operator[](std::size_t i) const noexcept { return CSharedString::Text(Ids()[i]); }
    const std::string& front() const noexcept { return (*this)[0]; }
    const std::string& back() const noexcept { return (*this)[m_nSize - 1]; }
    const_iterator begin() const noexcept { return const_iterator(Ids()); }
    const_iterator end() const noexcept { return const_iterator(Ids() + m_nSize); }
    // The shared text of message i.
    std::uint32_t IdAt(std::size_t i) const noexcept { return Ids()[i]; }

    void push_back(const CSharedString& text) { PutId(m_nSize, text.Id()); }
    // Keeps the first n messages.
    void Truncate(std::size_t n) noexcept;
    // The messages from nFrom on (nFrom at most the size) become the n
    // shared texts of pIds; those before stay. A page calculated again
    // mostly raises the messages it had: then nothing is written.
    void Replace(std::size_t nFrom, const std::uint32_t* pIds, std::size_t n)
    {
        if (m_nSize == nFrom + n && SameIds(Ids() + nFrom, pIds, n)) return;
        ReplaceChanged(nFrom, pIds, n);
    }
    void clear() noexcept { Truncate(0); }
    void reserve(std::size_t n);

    friend bool operator==(const CMessageList& a, const CMessageList& b) noexcept;
    friend bool operator==(const CMessageList& a, const std::vector<std::string>& b);
    friend std::ostream& operator<<(std::ostream& os, const CMessageList& list);

private:
    static constexpr std::uint32_t kInline = 2;
    // The ids: inline, or at the address kept in the inline room (copied in
    // and out, so that the list needs no more than four-byte alignment and
    // a page's two lists take 24 bytes).
    std::uint32_t* HeapIds() const noexcept
    {
        std::uint32_t* p;
        std::memcpy(&p, m_inline, sizeof p);
        return p;
    }
    void SetHeapIds(std::uint32_t* p) noexcept { std::memcpy(m_inline, &p, sizeof p); }
    std::uint32_t* Ids() noexcept { return m_nCapacity > kInline ? HeapIds() : m_inline; }
    const std::uint32_t* Ids() const noexcept { return m_nCapacity > kInline ? HeapIds() : m_inline; }
    void Grow(std::size_t n);
    // Message i becomes the shared text nId; i may be the size, which appends it.
    void PutId(std::size_t i, std::uint32_t nId);
    void ReplaceChanged(std::size_t nFrom, const std::uint32_t* pIds, std::size_t n);
    static bool SameIds(const std::uint32_t* pA, const std::uint32_t* pB, std::size_t n) noexcept
    {
        for (std::size_t i = 0; i < n; ++i)
            if (pA[i] != pB[i]) return false;
        return true;
    }
    static constexpr std::size_t kInlineBytes = sizeof(std::uint32_t) * kInline;
    static_assert(kInlineBytes >= sizeof(std::uint32_t*));

    // A page keeps far fewer messages than 2^15 (see CZilvan::kMaxMessages);
    // a list that would grow past it throws std::length_error.
    std::uint16_t m_nSize = 0;
    std::uint16_t m_nCapacity = kInline;
    std::uint32_t m_inline[kInline];
};
