#pragma once
// The page the tests fill: inputs, results and messages away from their
// defaults.

#include <string>

#include "core/model/Zilvan.h"

// A page told apart from others by n: its mark "W<n>壁" and its thickness
// 180 + n mm.
inline CZilvan FilledPage(int n)
{
    CZilvan p;
    p.m_strMark = "W" + std::to_string(n) + "壁";
    p.m_strConcrete = "Fc240";
    p.m_strWallBar2 = "D13";
    p.m_strHoopBar = {"D13", "D16"};
    p.m_dThickness = 180 + n;
    p.m_dOpeningWidth = 900;
    p.m_dR1 = 0.7;
    p.m_dR2 = 0.75;
    p.m_dR3 = 0.6;
    p.m_nArrangement = kStaggeredBars;
    p.m_nWallBarPitch = 150;
    p.m_dQs = -120.5;
    p.m_dQ1 = 1e300;
    p.m_nJudge1 = kJudgeNG;
    p.m_dColumnB = {600, 650};
    p.m_nHoopPitch = {75, 80};
    p.m_dQc = {10.25, 11.5};
    p.m_nJudge2 = kJudgeOK;
    p.m_dAtDPrime = 3.3;
    p.m_nBarCountD = 4;
    p.m_arrErrors = {"ｺﾝｸﾘｰﾄ材質が登録されていません。"};
    p.m_arrWarnings = {"w1", "w2"};
    return p;
}
