#pragma once
// Writes the error and warning messages of a calculation into a page's two
// lists, over the messages of the last calculation in place. The texts are
// the calculation's own shared texts, made once for the program run.

#include <cstddef>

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

    void AddError(const CSharedString& text) { m_page.m_arrErrors.Put(m_nErrors++, text); }
    void AddWarning(const CSharedString& text) { m_page.m_arrWarnings.Put(m_nWarnings++, text); }
    // Whether the page's error list holds an error (of this writer's or, when
    // appending, one that was there before).
    bool HasErrors() const { return m_nErrors != 0; }

private:
    CZilvan& m_page;
    std::size_t m_nErrors;
    std::size_t m_nWarnings;
};
