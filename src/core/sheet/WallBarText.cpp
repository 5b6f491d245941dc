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
    std::string strSecond;
    if (!m_strWallBar2.empty() && m_strWallBar2 != m_strWallBar1) strSecond = "･" + m_strWallBar2;
    m_strWallBarText = m_strWallBar1 + strSecond + "@" + std::to_string(m_nWallBarPitch) +
                       ArrangementSuffix(m_nArrangement);
}
