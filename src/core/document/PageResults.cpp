/*
 * Captures a page's results into a holder, writes them back and compares them. Capture goes
 * through Of and ValuesOf, which allocate a value block when a number is not plain zero or a
 * message exists; MoveInto and Matches read a missing block as zeros and empty lists. The index
 * that ForEachDouble and ForEachInt pass along ties each field to its array slot, so all these
 * methods depend on one and the same field order.
 */
#include "core/document/PageResults.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>

#include "core/model/Zilvan.h"

namespace {

using result_fields::ForEachDouble;
using result_fields::ForEachInt;

// Bit patterns tell -0.0 from 0.0 and let a NaN match itself, neither of which == would do. A page
// with a single -0.0 therefore gets a value block.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

}  // namespace

// Page is deduced as const CZilvan from the constructor and as CZilvan from Take; that constness
// alone decides below whether the messages are copied or moved.
template <class Page>
std::unique_ptr<CPageResults::CValues> CPageResults::ValuesOf(Page& page)
{
    bool bDefault = page.m_arrErrors.empty() && page.m_arrWarnings.empty();
    ForEachDouble(page, [&bDefault](double d, std::size_t) { bDefault = bDefault && SameBits(d, 0.0); });
    ForEachInt(page, [&bDefault](int n, std::size_t) { bDefault = bDefault && n == 0; });
    if (bDefault) return nullptr;
    auto pValues = std::make_unique<CValues>();
    ForEachDouble(page, [&pValues](double d, std::size_t i) { pValues->m_dValues[i] = d; });
    ForEachInt(page, [&pValues](int n, std::size_t i) { pValues->m_nValues[i] = n; });
    if constexpr (std::is_const_v<Page>) {
        pValues->m_arrErrors = page.m_arrErrors;
        pValues->m_arrWarnings = page.m_arrWarnings;
    } else {
        pValues->m_arrErrors = std::move(page.m_arrErrors);
        pValues->m_arrWarnings = std::move(page.m_arrWarnings);
        // Cleared explicitly, so that the lists are empty whatever state the move leaves them in.
        page.m_arrErrors.clear();
        page.m_arrWarnings.clear();
    }
    return pValues;
}

template <class Page>
CPageResults CPageResults::Of(Page& page)
{
    CPageResults results;
    results.m_pValues = ValuesOf(page);
    results.m_bUncalculated = page.m_bUncalculated;
    return results;
}

CPageResults::CPageResults(const CZilvan& page) : CPageResults(Of(page)) {}

CPageResults CPageResults::Take(CZilvan& page) { return Of(page); }

CPageResults CPageResults::OfNewPage(bool bUncalculated)
{
    CPageResults results;
    results.m_bUncalculated = bUncalculated;
    return results;
}

// Spends this object's messages while its numbers stay, so it no longer holds a full set
// afterwards; SwapWith overwrites it at once.
void CPageResults::MoveInto(CZilvan& page)
{
    const CValues none;
    const CValues& values = m_pValues ? *m_pValues : none;
    ForEachDouble(page, [&values](double& d, std::size_t i) { d = values.m_dValues[i]; });
    ForEachInt(page, [&values](int& n, std::size_t i) { n = values.m_nValues[i]; });
    if (m_pValues) {
        page.m_arrErrors = std::move(m_pValues->m_arrErrors);
        page.m_arrWarnings = std::move(m_pValues->m_arrWarnings);
    } else {
        page.m_arrErrors.clear();
        page.m_arrWarnings.clear();
    }
    page.m_bUncalculated = m_bUncalculated;
}

void CPageResults::SwapWith(CZilvan& page)
{
    // The page's results must be taken out first, since MoveInto overwrites every one of them.
    CPageResults current = Take(page);
    MoveInto(page);
    *this = std::move(current);
}

bool CPageResults::Matches(const CZilvan& page) const
{
    const CValues none;
    const CValues& values = m_pValues ? *m_pValues : none;
    bool bSame = m_bUncalculated == page.m_bUncalculated && values.m_arrErrors == page.m_arrErrors &&
                 values.m_arrWarnings == page.m_arrWarnings;
    ForEachDouble(page, [&](double d, std::size_t i) { bSame = bSame && SameBits(d, values.m_dValues[i]); });
    ForEachInt(page, [&](int n, std::size_t i) { bSame = bSame && n == values.m_nValues[i]; });
    return bSame;
}

std::size_t CPageResults::GetSize() const
{
    if (!m_pValues) return sizeof *this;
    return sizeof *this + sizeof(CValues) + m_pValues->m_arrErrors.HeapBytes() + m_pValues->m_arrWarnings.HeapBytes();
}
