#pragma once
// Projects of random walls for checking that a change of the program keeps
// every result: the same seed always gives the same pages. The pages use the
// names of the shipped tables (and now and then a name no table holds), and
// inputs across the whole range the calculation judges: walls that pass,
// fail, warn, and stop on each kind of input error. Old results and messages
// are left in some pages, as a file calculated before holds them.
//
// What the calculation refuses outright is left out (a wall bar pitch of 0,
// negative openings, numbers that are not finite): those pages are tested
// on their own.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/Zilvan.h"

namespace random_project {

// A small generator of its own, so that the pages never depend on the
// standard library's distributions.
class CRandom {
public:
    explicit CRandom(std::uint64_t nSeed) : m_nState(nSeed * 2862933555777941757ULL + 3037000493ULL) {}
    // 0 to n - 1.
    int Below(int n)
    {
        m_nState ^= m_nState << 13;
        m_nState ^= m_nState >> 7;
        m_nState ^= m_nState << 17;
        return static_cast<int>((m_nState >> 11) % static_cast<std::uint64_t>(n));
    }
    // True in nPercent cases of 100.
    bool Percent(int nPercent) { return Below(100) < nPercent; }
    // nFrom, nFrom + nStep, ... up to nTo.
    int Step(int nFrom, int nTo, int nStep) { return nFrom + nStep * Below((nTo - nFrom) / nStep + 1); }
    template <std::size_t N>
    const char* Pick(const char* const (&names)[N])
    {
        return names[Below(static_cast<int>(N))];
    }

private:
    std::uint64_t m_nState;
};

inline constexpr const char* kConcretes[] = {"Fc180", "Fc210", "Fc240", "Fc270", "Fc300", "Fc330", "Fc360", "Fc390",
                                             "Fc420", "Fc450", "Fc480", "Fc510", "Fc540", "Fc570", "Fc600"};
inline constexpr const char* kConcretesSI[] = {"Fc18", "Fc21", "Fc24", "Fc27", "Fc30", "Fc33", "Fc36", "Fc39",
                                               "Fc42", "Fc45", "Fc48", "Fc51", "Fc54", "Fc57", "Fc60"};
inline constexpr const char* kSteels[] = {"SR235", "SD295A", "SD295", "SD345", "SD390"};
inline constexpr const char* kBars[] = {"D10", "D13", "D16", "D19", "D22", "D25", "D29", "D32", "D35", "D38",
                                        "D41", "D51", "9φ",  "13φ", "16φ", "19φ", "22φ", "25φ", "28φ", "32φ"};
inline constexpr const char* kOldMessages[] = {"古いメッセージ", "壁厚が12cm未満です", "x"};

// A name of the list, or in nMissing cases of 100 one that no table holds.
template <std::size_t N>
std::string Name(CRandom& rnd, const char* const (&names)[N], int nMissing)
{
    if (rnd.Percent(nMissing)) return rnd.Percent(50) ? "X99" : "";
    return rnd.Pick(names);
}

inline CZilvan RandomPage(CRandom& rnd, int nIndex, int bSI)
{
    CZilvan p;
    p.m_strMark = rnd.Percent(3) ? "耐震壁" + std::to_string(nIndex % 7) : "W" + std::to_string(rnd.Below(nIndex + 2));
    p.m_strConcrete = bSI ? Name(rnd, kConcretesSI, 3) : Name(rnd, kConcretes, 3);
    p.m_strWallBarMaterial = Name(rnd, kSteels, 2);
    p.m_strHoopMaterial = Name(rnd, kSteels, 2);
    p.m_strWallBar1 = Name(rnd, kBars, 2);
    p.m_strWallBar2 = rnd.Percent(60) ? "" : Name(rnd, kBars, 15);
    p.m_strVertBar = Name(rnd, kBars, 1);
    p.m_strHorzBar = Name(rnd, kBars, 1);
    p.m_strDiagBar = Name(rnd, kBars, 1);
    p.m_strHoopBar = {Name(rnd, kBars, 1), Name(rnd, kBars, 1)};

    p.m_dThickness = rnd.Percent(2) ? 0 : rnd.Step(80, 320, 10);
    p.m_dLength = rnd.Step(2000, 10000, 250);
    p.m_dHeight = rnd.Step(2500, 5000, 250);
    p.m_dClearLength = rnd.Percent(3) ? p.m_dLength : p.m_dLength - rnd.Step(300, 900, 50);
    p.m_dClearHeight = rnd.Percent(3) ? p.m_dHeight + 100 : p.m_dHeight - rnd.Step(300, 800, 50);
    if (rnd.Percent(65)) {
        // Now and then as large as the clear size, which the check refuses.
        p.m_dOpeningWidth =
            rnd.Percent(3) ? p.m_dClearLength : 100.0 * rnd.Below(static_cast<int>(p.m_dClearLength) / 110);
        p.m_dOpeningHeight =
            rnd.Percent(3) ? p.m_dClearHeight : 50.0 * rnd.Below(static_cast<int>(p.m_dClearHeight) / 55);
    }
    if (rnd.Percent(25)) p.m_dOpeningWidth2 = p.m_dOpeningWidth + 50.0 * rnd.Below(30);
    if (rnd.Percent(25)) p.m_dOpeningHeight2 = p.m_dOpeningHeight + 50.0 * rnd.Below(30);
    p.m_nArrangement = rnd.Below(3);
    p.m_nWallBarPitch = rnd.Step(75, 500, 25);
    // Forces with fractions, now and then none or negative.
    const double dForceScale = bSI ? 9.80665 : 1.0;
    p.m_dQs = rnd.Percent(8) ? 0 : (rnd.Below(400000) - 20000) / 1000.0 * dForceScale;
    const double factors[] = {0.8, 1.0, 1.25, 1.5, 2.0, 2.5};
    p.m_dFactorN = factors[rnd.Below(6)];
    for (int i = 0; i < 2; ++i) {
        p.m_dColumnB[i] = rnd.Percent(2) ? 0 : rnd.Step(300, 900, 50);
        p.m_dColumnD[i] = rnd.Step(300, 900, 50);
        p.m_dColumnDt[i] = rnd.Percent(2) ? p.m_dColumnD[i] : rnd.Step(40, 80, 5);
        p.m_nHoopCount[i] = rnd.Below(5);
        p.m_nHoopPitch[i] = rnd.Percent(2) ? 0 : rnd.Step(50, 250, 25);
    }
    // Results and messages of an earlier calculation, which a new one
    // replaces or, where it stops early, partly keeps.
    if (rnd.Percent(30)) {
        p.m_nJudge1 = rnd.Below(3);
        p.m_nJudge2 = rnd.Below(3);
        for (double* d : {&p.m_dR1, &p.m_dQD, &p.m_dQ1, &p.m_dQ2, &p.m_dTv, &p.m_dTh, &p.m_dTd, &p.m_dAtV, &p.m_dAtH,
                          &p.m_dAtD, &p.m_dAtDPrime})
            *d = rnd.Below(100000) / 7.0;
        p.m_nBarCountV = rnd.Below(9);
        p.m_nBarCountD = rnd.Below(9);
        if (rnd.Percent(50)) p.m_arrErrors = {rnd.Pick(kOldMessages)};
        if (rnd.Percent(50)) p.m_arrWarnings = {rnd.Pick(kOldMessages), rnd.Pick(kOldMessages)};
    }
    p.FormatWallBarText();
    return p;
}

// nPages random pages for the unit system bSI.
inline std::vector<CZilvan> RandomPages(int nPages, int bSI, std::uint64_t nSeed)
{
    CRandom rnd(nSeed);
    std::vector<CZilvan> pages;
    pages.reserve(static_cast<std::size_t>(nPages));
    for (int i = 0; i < nPages; ++i) pages.push_back(RandomPage(rnd, i, bSI));
    return pages;
}

}  // namespace random_project
