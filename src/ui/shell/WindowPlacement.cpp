#include "shell/WindowPlacement.h"

#include <cstdio>
#include <cstdlib>

#include "platform/ProfileStore.h"

namespace {
constexpr const char* kSection = "WindowSize";

int NumberAt(const std::string& str, std::size_t nPos)
{
    return nPos < str.size() ? std::atoi(str.c_str() + nPos) : 0;
}
}  // namespace

CWindowPlacement CWindowPlacement::Read(const CProfileStore& profile)
{
    CWindowPlacement placement;
    std::string strRect = profile.GetProfileString(kSection, "Rect", "");
    if (!strRect.empty()) placement.ParseRect(strRect);
    placement.m_bIcon = profile.GetProfileInt(kSection, "Icon", 0) != 0;
    placement.m_bMax = profile.GetProfileInt(kSection, "Max", 0) != 0;
    return placement;
}

void CWindowPlacement::Write(CProfileStore& profile) const
{
    profile.WriteProfileString(kSection, "Rect", FormatRect());
    profile.WriteProfileInt(kSection, "Icon", m_bIcon ? 1 : 0);
    profile.WriteProfileInt(kSection, "Max", m_bMax ? 1 : 0);
}

std::string CWindowPlacement::FormatRect() const
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d %04d %04d %04d", m_nLeft, m_nTop, m_nRight, m_nBottom);
    return buf;
}

void CWindowPlacement::ParseRect(const std::string& strRect)
{
    m_nLeft = NumberAt(strRect, 0);
    m_nTop = NumberAt(strRect, 5);
    m_nRight = NumberAt(strRect, 10);
    m_nBottom = NumberAt(strRect, 15);
}
