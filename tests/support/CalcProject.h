#pragma once
// A project whose tables hold the names of a default page, with the values
// of the hand-checked examples: concrete Fc210 (short-term fs 10.5 kg/cm2),
// bar material SD295 (short-term ft and wft 3000 kg/cm2), bar shapes D10
// (0.71 cm2) and D13 (1.27 cm2). Under SI units the same in N/mm2.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"
#include "support/ExampleMaterials.h"

class CalcProject : public ::testing::Test {
protected:
    void SetUp() override { UseUnits(0); }
    void TearDown() override { g_bSIUnit = 0; }

    // Switches the unit system and loads the matching material tables.
    void UseUnits(int nSI)
    {
        g_bSIUnit = nSI;
        m_cnt.ClearConcrete();
        m_cnt.ClearBarRaw();
        m_cnt.ClearBar();
        AddExampleMaterials(m_cnt, nSI);
        m_cnt.m_listBar.AddTail(std::make_unique<CBar>("D10", 0, 11, 9.53, 0.71, 3.0));
        m_cnt.m_listBar.AddTail(std::make_unique<CBar>("D13", 0, 14, 12.7, 1.27, 4.0));
        m_page.m_strConcrete = nSI ? "Fc21" : "Fc210";
    }

    // The worked example: the defaults with a 1000 x 1000 opening and Qs = 50 t.
    static void WorkedExample(CZilvan& page)
    {
        page.m_dOpeningWidth = 1000;
        page.m_dOpeningHeight = 1000;
        page.m_dQs = 50;
    }
    void UseWorkedExample() { WorkedExample(m_page); }

    CConcreteRaw& Concrete() { return *m_cnt.m_listConcrete.GetHead(); }
    CBarRaw& Steel() { return *m_cnt.m_listBarRaw.GetHead(); }

    template <class List>
    static int Count(const List& list, const std::string& text)
    {
        return static_cast<int>(std::count(list.begin(), list.end(), text));
    }

    CZilvanCnt m_cnt;
    CZilvan m_page;
};
