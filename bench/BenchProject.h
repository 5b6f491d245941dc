#pragma once
// A large project for the benchmarks: tables the size of the shipped ones
// and walls of varied size, opening, bars and shear.

#include <charconv>
#include <cstdint>
#include <memory>
#include <string>

#include "core/model/ZilvanCnt.h"

namespace bench {

// The mark of the nth page of a bench's project: "W" and the number.
inline std::string PageMark(int n)
{
    char sz[16] = {'W'};
    return std::string(sz, std::to_chars(sz + 1, sz + sizeof sz, n).ptr);
}

// Tables the size of the shipped ones: 15 concretes, 5 steels, 20 bar shapes.
inline void FillTables(CZilvanCnt& cnt)
{
    for (int nFc = 180; nFc <= 600; nFc += 30) {
        auto p = std::make_unique<CConcreteRaw>();
        p->m_strName = std::to_string(nFc).insert(0, "Fc");
        p->m_dFc = nFc;
        cnt.m_listConcrete.AddTail(std::move(p));
    }
    const struct {
        const char* name;
        int kind;
        double tl, ts, sl, ss;
    } steels[] = {
        {"SR235", 1, 1600, 2400, 1600, 2400}, {"SD295A", 0, 2000, 3000, 2000, 3000},
        {"SD295", 0, 2000, 3000, 2000, 3000}, {"SD345", 0, 2200, 3500, 2000, 3500},
        {"SD390", 0, 2200, 4000, 2000, 4000},
    };
    for (const auto& s : steels) {
        auto p = std::make_unique<CBarRaw>();
        p->m_strName = s.name;
        p->m_nKind = s.kind;
        p->m_dTensL = p->m_dTens29L = s.tl;
        p->m_dTensS = s.ts;
        p->m_dShearL = s.sl;
        p->m_dShearS = s.ss;
        cnt.m_listBarRaw.AddTail(std::move(p));
    }
    const struct {
        const char* name;
        int kind;
        int outer;
        double dia, area;
    } shapes[] = {
        {"D10", 0, 11, 9.53, 0.71}, {"D13", 0, 14, 12.7, 1.27}, {"D16", 0, 18, 15.9, 1.99}, {"D19", 0, 21, 19.1, 2.87},
        {"D22", 0, 25, 22.2, 3.87}, {"D25", 0, 28, 25.4, 5.07}, {"D29", 0, 33, 28.6, 6.42}, {"D32", 0, 36, 31.8, 7.94},
        {"D35", 0, 40, 34.9, 9.57}, {"D38", 0, 43, 38.1, 11.4}, {"D41", 0, 46, 41.3, 13.4}, {"D51", 0, 58, 50.8, 20.27},
        {"9φ", 1, 9, 9, 0.64},      {"13φ", 1, 13, 13, 1.33},   {"16φ", 1, 16, 16, 2.01},   {"19φ", 1, 19, 19, 2.84},
        {"22φ", 1, 22, 22, 3.8},    {"25φ", 1, 25, 25, 4.91},   {"28φ", 1, 28, 28, 6.16},   {"32φ", 1, 32, 32, 8.04},
    };
    for (const auto& s : shapes)
        cnt.m_listBar.AddTail(std::make_unique<CBar>(s.name, s.kind, s.outer, s.dia, s.area, 0.0));
}

// Walls of varied size, opening, bars and shear, so that some pages are NG,
// some raise warnings and a few stop on errors.
inline void FillPages(CPageList& pages, int nPages)
{
    std::uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    static const char* const concretes[] = {"Fc210", "Fc240", "Fc270", "Fc300", "Fc360"};
    static const char* const wallBars[] = {"D10", "D13", "D16"};
    for (int i = 0; i < nPages; ++i) {
        auto p = std::make_unique<CZilvan>();
        p->m_strMark = PageMark(i + 1);
        p->m_strConcrete = concretes[next(5)];
        p->m_strWallBarMaterial = next(2) ? "SD295" : "SD345";
        p->m_strHoopMaterial = p->m_strWallBarMaterial;
        p->m_strWallBar1 = wallBars[next(3)];
        if (next(4) == 0) p->m_strWallBar2 = "D13";
        p->m_dThickness = 120 + 10 * next(14);
        p->m_dLength = 4000 + 500 * next(12);
        p->m_dHeight = 3000 + 250 * next(6);
        p->m_dClearLength = p->m_dLength - 600;
        p->m_dClearHeight = p->m_dHeight - 500;
        p->m_dOpeningWidth = next(3) ? 100 * next(20) : 0;
        p->m_dOpeningHeight = p->m_dOpeningWidth > 0 ? 100 * next(20) : 0;
        p->m_nArrangement = next(3);
        p->m_nWallBarPitch = 100 + 25 * next(10);
        p->m_dQs = 10 + next(150);
        p->m_nHoopPitch = {100, 100 + 50 * next(3)};
        pages.AddTail(std::move(p));
    }
}

}  // namespace bench
