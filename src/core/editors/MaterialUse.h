#pragma once
// Which pages still name materials that an edit of a table took away.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/editors/MaterialKind.h"
#include "core/model/MaterialNames.h"
#include "core/platform/ShortList.h"

// The message shown when names of the table before the edit are gone from
// it after and pages name them: each such name, in table order, with the
// number of pages that name it (the first of them, when there are more than
// a box shows). Empty when no page is affected. Takes time
// in proportion to the tables and the pages, however long they are.
template <class T>
std::string MaterialsInUseMessage(const CObjList<T>& before, const std::vector<T>& after, const CPageList& pages)
{
    std::unordered_set<std::string_view> kept;
    for (const T& rec : after) kept.insert(rec.m_strName);
    struct CUse {
        int nPages = 0;
        std::size_t nLastPage = 0;  // the page last counted, plus one
    };
    std::vector<std::string_view> gone;  // in table order, each once
    std::unordered_map<std::string_view, CUse> uses;
    for (const T& old : before)
        if (!kept.contains(old.m_strName) && uses.emplace(old.m_strName, CUse{}).second) gone.push_back(old.m_strName);
    if (gone.empty()) return {};
    std::size_t nPage = 0;
    for (const CZilvan& page : pages) {
        ++nPage;
        ForEachMaterialName<T>(page, [&](std::string_view name) {
            auto it = uses.find(name);
            if (it == uses.end() || it->second.nLastPage == nPage) return;
            ++it->second.nPages;
            it->second.nLastPage = nPage;
        });
    }
    CShortList lines;
    for (std::string_view name : gone)
        if (const int nPages = uses[name].nPages; nPages > 0)
            lines.Add(std::string(name).append(" (").append(std::to_string(nPages)).append(" ページ)"));
    if (lines.IsEmpty()) return {};
    return lines.Text("使用中の材質が変更されました。該当ページは再計算時にエラーになります。\n");
}
