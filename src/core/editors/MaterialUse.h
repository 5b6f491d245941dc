#pragma once
// Which pages still name materials that an edit of a table took away.

#include <algorithm>
#include <string>
#include <vector>

#include "editors/MaterialKind.h"
#include "model/MaterialNames.h"

// The message shown when names of the table before the edit are gone from
// it after and pages name them: each such name, in table order, with the
// number of pages that name it. Empty when no page is affected.
template <class T>
std::string MaterialsInUseMessage(const CObjList<T>& before, const std::vector<T>& after, const CPageList& pages)
{
    auto isIn = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<std::string> kept;
    for (const T& rec : after) kept.push_back(rec.m_strName);
    std::vector<std::string> gone;
    std::string lines;
    for (const T& old : before) {
        if (isIn(kept, old.m_strName) || isIn(gone, old.m_strName)) continue;
        gone.push_back(old.m_strName);
        int nPages = 0;
        for (const CZilvan& page : pages) nPages += NamesRecord<T>(page, old.m_strName) ? 1 : 0;
        if (nPages > 0) lines += "\n" + old.m_strName + " (" + std::to_string(nPages) + " ページ)";
    }
    if (lines.empty()) return {};
    return "使用中の材質が変更されました。該当ページは再計算時にエラーになります。\n" + lines;
}
