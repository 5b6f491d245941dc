/*
 * Picks the carried list by record type; a null pointer withholds unit-dependent records while
 * another unit system is in force.
 */
#include "core/model/MaterialLists.h"

#include "core/model/Globals.h"

template <>
const CConcreteList* CCarriedMaterials::Serving() const
{
    return m_bSIUnit == g_bSIUnit ? &m_listConcrete : nullptr;
}

template <>
const CBarRawList* CCarriedMaterials::Serving() const
{
    return m_bSIUnit == g_bSIUnit ? &m_listBarRaw : nullptr;
}

template <>
const CBarList* CCarriedMaterials::Serving() const
{
    return &m_listBar;
}
