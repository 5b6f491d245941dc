/*
 * Shortens the concrete names and scales the design shear forces page by page, leaving the sheet
 * and the flags to the caller.
 */
#include "core/document/UnitConversion.h"

#include "core/model/ZilvanCnt.h"
#include "core/platform/Cp932.h"

std::string SIConcreteName(std::string_view name) { return cp932::CutToBytes(name, kSIConcreteNameBytes); }

void ConvertUnits(CZilvanCnt& cnt, double dFactor, bool bRename)
{
    for (CZilvan& page : cnt.m_listPage) {
        if (bRename) page.m_strConcrete = SIConcreteName(page.m_strConcrete.str());
        page.m_dQs *= dFactor;
    }
}
