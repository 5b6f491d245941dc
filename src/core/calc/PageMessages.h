#pragma once
// Collects the error and warning messages of a calculation and then writes
// them into a page's two lists, over the messages of the last calculation in
// place. The texts are the calculation's own shared texts, made once for the
// program run.

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "core/model/Zilvan.h"

class CPageMessages {
public:
    enum Mode {
        restart,  // the messages replace those of the last calculation
        append,   // the messages follow those already in the lists
    };
    CPageMessages(CZilvan& page, Mode mode)
        : m_page(page),
          m_nErrorsBefore(mode == append ? page.m_arrErrors.size() : 0),
          m_nWarningsBefore(mode == append ? page.m_arrWarnings.size() : 0)
    {
    }
    CPageMessages(const CPageMessages&) = delete;
    CPageMessages& operator=(const CPageMessages&) = delete;

    // The message when bRaised holds. Written without a branch: the
    // conditions of a calculation follow its inputs, which no branch
    // predictor foresees.
    void AddErrorIf(bool bRaised, const CSharedString& text) { m_errors.AddIf(bRaised, text.Id()); }
    void AddWarningIf(bool bRaised, const CSharedString& text) { m_warnings.AddIf(bRaised, text.Id()); }
    void AddError(const CSharedString& text) { AddErrorIf(true, text); }
    void AddWarning(const CSharedString& text) { AddWarningIf(true, text); }
    // Whether the page's error list holds an error (of this writer's or, when
    // appending, one that was there before).
    bool HasErrors() const { return m_nErrorsBefore + m_errors.m_nCount != 0; }

    // Writes the messages into the page: those of the last calculation (in
    // restart mode) that are left over go. Throws std::bad_alloc, leaving
    // the lists holding part of the new messages.
    void Store()
    {
        m_page.m_arrErrors.Replace(m_nErrorsBefore, m_errors.m_ids, m_errors.m_nCount);
        m_page.m_arrWarnings.Replace(m_nWarningsBefore, m_warnings.m_ids, m_warnings.m_nCount);
    }

private:
    // One calculation raises far fewer messages of a kind than this.
    static constexpr std::size_t kMaxRaised = 32;
    struct CRaised {
        std::uint32_t m_ids[kMaxRaised];
        std::size_t m_nCount = 0;
        void AddIf(bool bRaised, std::uint32_t nId)
        {
            assert(m_nCount < kMaxRaised);
            m_ids[m_nCount] = nId;
            m_nCount += bRaised;
        }
    };

    CZilvan& m_page;
    std::size_t m_nErrorsBefore;
    std::size_t m_nWarningsBefore;
    CRaised m_errors;
    CRaised m_warnings;
};
