#pragma once
// The names of a page that stand for material records, by the kind of record.

#include <string_view>
#include <type_traits>

#include "core/model/Materials.h"
#include "core/model/Zilvan.h"

// Calls f with each name of the page that stands for a record of class T,
// in page order: the concrete; the wall and hoop bar materials; the bar
// shapes of the wall (an empty second wall bar names none), of the opening
// and of the two hoops.
template <class T, class F>
void ForEachMaterialName(const CZilvan& page, F&& f)
{
    if constexpr (std::is_same_v<T, CConcreteRaw>) {
        f(page.m_strConcrete);
    } else if constexpr (std::is_same_v<T, CBarRaw>) {
        f(page.m_strWallBarMaterial);
        f(page.m_strHoopMaterial);
    } else {
        static_assert(std::is_same_v<T, CBar>);
        f(page.m_strWallBar1);
        if (!page.m_strWallBar2.empty()) f(page.m_strWallBar2);
        for (const CSharedString* p :
             {&page.m_strVertBar, &page.m_strHorzBar, &page.m_strDiagBar, &page.m_strHoopBar[0], &page.m_strHoopBar[1]})
            f(*p);
    }
}

// Whether one of the page's names of records of class T is name.
template <class T>
bool NamesRecord(const CZilvan& page, std::string_view name)
{
    bool bNames = false;
    ForEachMaterialName<T>(page, [&](const CSharedString& s) { bNames = bNames || s == name; });
    return bNames;
}
