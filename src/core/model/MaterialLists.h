#pragma once
// Lists of the three kinds of material record, and the records a project
// file brought with it for the names the tables lack.

#include "core/model/Materials.h"
#include "core/platform/ObjList.h"

using CConcreteList = CObjList<CConcreteRaw>;
using CBarRawList = CObjList<CBarRaw>;
using CBarList = CObjList<CBar>;

// One list of each kind of record.
struct CMaterialLists {
    CConcreteList m_listConcrete;
    CBarRawList m_listBarRaw;
    CBarList m_listBar;

    void Clear()
    {
        m_listConcrete.RemoveAll();
        m_listBarRaw.RemoveAll();
        m_listBar.RemoveAll();
    }
    bool IsEmpty() const { return m_listConcrete.IsEmpty() && m_listBarRaw.IsEmpty() && m_listBar.IsEmpty(); }
};

// The material records of the project that stand in for names missing from
// the tables, for this project only: no table file and no editor holds them.
// Their stresses are in the unit system m_bSIUnit: the concrete and bar
// material records serve only while it is the one in force; bar shapes
// serve in both.
struct CCarriedMaterials : CMaterialLists {
    int m_bSIUnit = 0;

    // The records of kind T that serve now; none after a switch of the unit system.
    template <class T>
    const CObjList<T>* Serving() const;
};

template <>
const CConcreteList* CCarriedMaterials::Serving() const;
template <>
const CBarRawList* CCarriedMaterials::Serving() const;
template <>
const CBarList* CCarriedMaterials::Serving() const;
