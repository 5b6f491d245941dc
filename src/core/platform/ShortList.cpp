/*
 * Keeps the first kShown lines and only counts later ones, so with 23 lines added Text ends in "ほか
 * 3 件".
 */
#include "core/platform/ShortList.h"

void CShortList::Add(std::string line)
{
    if (m_lines.size() < kShown)
        m_lines.push_back(std::move(line));
    else
        ++m_nMore;
}

std::string CShortList::Text(std::string_view heading) const
{
    std::string text(heading);
    for (const std::string& line : m_lines) text.append("\n").append(line);
    if (m_nMore > 0) text.append("\nほか ").append(std::to_string(m_nMore)).append(" 件");
    return text;
}
