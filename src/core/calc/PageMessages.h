#pragma once
// Writes the error and warning messages of a calculation into a page's two
// lists. A page calculated again usually raises the same messages as the
// last time, so the strings already in the lists are overwritten in place
// instead of being freed and allocated again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/Zilvan.h"

class CPageMessages {
public:
    enum Mode {
        restart,   // the messages replace those of the last calculation
        append,    // the messages follow those already in the lists
    };
    CPageMessages(CZilvan& page, Mode mode);
    CPageMessages(const CPageMessages&) = delete;
    CPageMessages& operator=(const CPageMessages&) = delete;
    // Drops what is left of the last calculation's messages.
    ~CPageMessages();

    void AddError(std::string_view text) { Put(m_page.m_arrErrors, m_nErrors, text); }
    void AddWarning(std::string_view text) { Put(m_page.m_arrWarnings, m_nWarnings, text); }
    // Whether the page's error list holds an error (of this writer's or, when
    // appending, one that was there before).
    bool HasErrors() const { return m_nErrors != 0; }

private:
    static void Put(std::vector<std::string>& list, std::size_t& nCount, std::string_view text);

    CZilvan& m_page;
    std::size_t m_nErrors;
    std::size_t m_nWarnings;
};
