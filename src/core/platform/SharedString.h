#pragma once
// A text kept once however many hold it: the material and bar names of the
// pages, their written wall reinforcement and the calculation's messages
// repeat on thousands of pages. Each distinct text lives once in a pool of
// the process, with a count of its holders, and goes when the last one
// lets it go. A holder is four bytes: equal texts have equal ids, so they
// compare by their ids.
//
// The pool belongs to the program's one thread: texts are made, copied
// and dropped there only. Other threads may read texts while that thread
// waits for them (see RunInParts).

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CSharedString {
public:
    CSharedString() noexcept = default;
    CSharedString(const char* psz) : CSharedString(std::string_view(psz)) {}
    CSharedString(const std::string& s) : CSharedString(std::string_view(s)) {}
    explicit CSharedString(std::string_view s) : m_nId(Intern(s)) {}
    CSharedString(const CSharedString& other) noexcept : m_nId(other.m_nId) { AddRef(m_nId); }
    CSharedString(CSharedString&& other) noexcept : m_nId(std::exchange(other.m_nId, 0)) {}
    ~CSharedString() { Release(m_nId); }

    CSharedString& operator=(const CSharedString& other) noexcept
    {
        AddRef(other.m_nId);
        Release(std::exchange(m_nId, other.m_nId));
        return *this;
    }
    CSharedString& operator=(CSharedString&& other) noexcept
    {
        std::swap(m_nId, other.m_nId);
        return *this;
    }
    CSharedString& operator=(std::string_view s) { return *this = CSharedString(s); }
    CSharedString& operator=(const std::string& s) { return *this = CSharedString(s); }
    CSharedString& operator=(const char* psz) { return *this = CSharedString(psz); }

    const std::string& str() const noexcept { return Text(m_nId); }
    operator const std::string&() const noexcept { return Text(m_nId); }
    operator std::string_view() const noexcept { return Text(m_nId); }
    bool empty() const noexcept { return m_nId == 0; }
    void clear() noexcept { Release(std::exchange(m_nId, 0)); }
    std::size_t size() const noexcept { return str().size(); }
    const char* c_str() const noexcept { return str().c_str(); }

    // The same for equal texts while either is held; 0 for the empty text.
    std::uint32_t Id() const noexcept { return m_nId; }
    // The text of an id held by someone.
    static const std::string& Text(std::uint32_t nId) noexcept;

    // For holders that keep ids themselves (see CMessageList): one more
    // holder of the text, or one fewer; Intern gives the id of a new holder.
    static std::uint32_t Intern(std::string_view s);
    static void AddRef(std::uint32_t nId) noexcept;
    static void Release(std::uint32_t nId) noexcept;

    // How many distinct texts are held now (the empty text not counted).
    static std::size_t HeldCount();

    friend bool operator==(const CSharedString& a, const CSharedString& b) noexcept { return a.m_nId == b.m_nId; }
    friend bool operator==(const CSharedString& a, std::string_view b) noexcept { return a.str() == b; }
    friend bool operator==(const CSharedString& a, const std::string& b) noexcept { return a.str() == b; }
    friend bool operator==(const CSharedString& a, const char* b) noexcept { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& os, const CSharedString& s) { return os << s.str(); }

private:
    struct CPool;
    static CPool& Pool() noexcept;
    static void Free(std::uint32_t nId) noexcept;

    std::uint32_t m_nId = 0;
};

// The pool's tables, which the inline operations above reach directly.
struct CSharedString::CPool {
    std::deque<std::string> m_texts{1};                         // by id (they never move); 0 is ""
    std::vector<std::uint32_t> m_refs{0};                       // holders, by id
    std::vector<std::uint32_t> m_freeIds;                       // ids of texts no longer held
    std::unordered_map<std::string_view, std::uint32_t> m_ids;  // text -> id
};

inline CSharedString::CPool& CSharedString::Pool() noexcept
{
    // Made at first use and never destroyed, so that texts held by objects
    // of static duration outlive any order of destruction.
    static CPool* const pPool = new CPool;
    return *pPool;
}

inline const std::string& CSharedString::Text(std::uint32_t nId) noexcept { return Pool().m_texts[nId]; }

inline void CSharedString::AddRef(std::uint32_t nId) noexcept
{
    if (nId) ++Pool().m_refs[nId];
}

inline void CSharedString::Release(std::uint32_t nId) noexcept
{
    if (nId && --Pool().m_refs[nId] == 0) Free(nId);
}
