#pragma once
// The materials of a default page with the values of the hand-checked
// examples: concrete Fc210 (Fc21 under SI units) and bar material SD295
// (short-term ft and wft 3000 kg/cm2, long-term 2000; 295 and 195 N/mm2).

#include <memory>

#include "core/model/ZilvanCnt.h"

inline void AddExampleMaterials(CZilvanCnt& cnt, int nSI)
{
    auto pConcrete = std::make_unique<CConcreteRaw>();
    pConcrete->m_strName = nSI ? "Fc21" : "Fc210";
    pConcrete->m_dFc = nSI ? 21 : 210;
    cnt.m_listConcrete.AddTail(std::move(pConcrete));
    auto pSteel = std::make_unique<CBarRaw>();
    pSteel->m_strName = "SD295";
    pSteel->m_dTensL = pSteel->m_dShearL = pSteel->m_dTens29L = nSI ? 195 : 2000;
    pSteel->m_dTensS = pSteel->m_dShearS = nSI ? 295 : 3000;
    cnt.m_listBarRaw.AddTail(std::move(pSteel));
}
