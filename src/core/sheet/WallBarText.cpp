// The written form of the wall reinforcement, such as D10･D13@150(T).

#include <string>

#include "model/Zilvan.h"

namespace {

const char* ArrangementSuffix(int nArrangement)
{
    switch (nArrangement) {
    case 1: return "(D)";
    case 2: return "(T)";
    default: return "(S)";
    }
}

}  // namespace

void CZilvan::FormatWallBarText()
{
    // A second size equal to the first is written once.
    std::string strText = m_strWallBar1;
    if (!m_strWallBar2.empty() && m_strWallBar2 != m_strWallBar1) strText.append("･").append(m_strWallBar2.str());
    strText.append("@").append(std::to_string(m_nWallBarPitch)).append(ArrangementSuffix(m_nArrangement));
    m_strWallBarText = strText;
}
