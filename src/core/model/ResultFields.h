#pragma once
// The number fields of a page that a calculation writes (its results and
// judgements; the messages apart), for the code that resets, keeps or
// compares them all. Every one of them is 0 on a new page.

#include <cstddef>

#include "core/model/Zilvan.h"

namespace result_fields {

inline constexpr double CZilvan::*kDoubles[] = {
    &CZilvan::m_dR1, &CZilvan::m_dR2,  &CZilvan::m_dR3,  &CZilvan::m_dPs,  &CZilvan::m_dQD,
    &CZilvan::m_dQ1, &CZilvan::m_dQw,  &CZilvan::m_dQ2,  &CZilvan::m_dTv,  &CZilvan::m_dTh,
    &CZilvan::m_dTd, &CZilvan::m_dAtV, &CZilvan::m_dAtH, &CZilvan::m_dAtD, &CZilvan::m_dAtDPrime,
};
inline constexpr int CZilvan::*kInts[] = {
    &CZilvan::m_nJudge1, &CZilvan::m_nJudge2, &CZilvan::m_nBarCountV, &CZilvan::m_nBarCountH, &CZilvan::m_nBarCountD,
};
// The doubles with the two column capacities.
inline constexpr std::size_t kDoubleCount = std::size(kDoubles) + 2;
inline constexpr std::size_t kIntCount = std::size(kInts);

// f(field of the page, index) for every double, in order.
template <class Page, class F>
void ForEachDouble(Page& page, F f)
{
    std::size_t i = 0;
    for (double CZilvan::*p : kDoubles) f(page.*p, i++);
    f(page.m_dQc[0], i++);
    f(page.m_dQc[1], i);
}

// f(field of the page, index) for every integer, in order.
template <class Page, class F>
void ForEachInt(Page& page, F f)
{
    std::size_t i = 0;
    for (int CZilvan::*p : kInts) f(page.*p, i++);
}

// Every one of them back to 0, as a new page has it.
inline void Clear(CZilvan& page)
{
    ForEachDouble(page, [](double& d, std::size_t) { d = 0; });
    ForEachInt(page, [](int& n, std::size_t) { n = 0; });
}

}  // namespace result_fields
