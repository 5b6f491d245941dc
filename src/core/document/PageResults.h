#pragma once
// What a calculation writes into a page, as the undo history keeps it: the
// results, the messages, and whether the page is uncalculated. The results of a page
// never calculated (all of them as a new page has them) take no memory
// beyond the object itself, so a history of a million such pages is small.

#include <array>
#include <cstddef>
#include <memory>

#include "core/model/MessageList.h"
#include "core/model/ResultFields.h"

class CZilvan;

class CPageResults {
public:
    CPageResults() = default;
    // A copy of the page's results.
    explicit CPageResults(const CZilvan& page);
    // The page's results, its messages moved out (its lists are left empty).
    static CPageResults Take(CZilvan& page);
    // The results of a new page, never calculated, uncalculated or not.
    static CPageResults OfNewPage(bool bUncalculated);

    // Whether these are the results of a new page (see OfNewPage).
    bool IsOfNewPage() const { return !m_pValues; }
    bool IsUncalculated() const { return m_bUncalculated; }

    // Trades these results with the page's.
    void SwapWith(CZilvan& page);
    // Whether the page holds exactly these results (numbers bit for bit).
    bool Matches(const CZilvan& page) const;
    // The memory held, this object included.
    std::size_t GetSize() const;

private:
    struct CValues {
        std::array<double, result_fields::kDoubleCount> m_dValues{};
        std::array<int, result_fields::kIntCount> m_nValues{};
        CMessageList m_arrErrors;
        CMessageList m_arrWarnings;
    };
    // The page's values, or none when they are those of a new page; the
    // messages are copied from a const page and moved from another.
    template <class Page>
    static std::unique_ptr<CValues> ValuesOf(Page& page);
    template <class Page>
    static CPageResults Of(Page& page);
    // Writes these results into the page (their messages move).
    void MoveInto(CZilvan& page);

    std::unique_ptr<CValues> m_pValues;  // none: every value as a new page has it, no message
    bool m_bUncalculated = false;
};
