// The written form of the wall reinforcement, such as D10･D13@150(T).

#include <charconv>
#include <string>

#include "core/model/Zilvan.h"

const char* ArrangementSuffix(int nArrangement)
{
    switch (nArrangement) {
    case kDoubleBars: return "(D)";
    case kStaggeredBars: return "(T)";
    default: return "(S)";
    }
}

void CZilvan::AppendWallBarText(std::string& out) const
{
    out.append(m_strWallBar1.str());
    // A second size equal to the first is written once.
    if (!m_strWallBar2.empty() && m_strWallBar2 != m_strWallBar1) out.append(kWallBarDot).append(m_strWallBar2.str());
    char sz[16];
    out.append("@")
        .append(sz, std::to_chars(sz, sz + sizeof sz, m_nWallBarPitch).ptr)
        .append(ArrangementSuffix(m_nArrangement));
}

void CZilvan::FormatWallBarText()
{
    std::string strText;
    AppendWallBarText(strText);
    // Unchanged, the text is only read: the print job's threads build sheets
    // of pages whose texts were formatted before they started.
    if (m_strWallBarText.str() != strText) m_strWallBarText = strText;
}
