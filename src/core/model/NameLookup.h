#pragma once
// The records that the names in pages stand for, found for one calculation:
// a name is looked up in its table at its first use in the calculation (the
// first record of that name, else the project's carried record, as
// FindConcrete and the others find it), and its record is then at hand for
// every other page that names it. Each
// calculation begins afresh, so whatever changed a table or a page's names
// before it (an editor's OK, a cell edit, undo, a unit switch, an open) is
// always seen; within one calculation the tables do not change.
//
// The allowable stresses every page takes from a material are worked out
// with its record, once per calculation: the same function of the same
// record and unit system gives the same value on every page.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/model/MaterialLists.h"
#include "core/platform/ObjList.h"
#include "core/platform/SharedString.h"

// A concrete found, with its short-term allowable shear stress.
struct CFoundConcrete {
    const CConcreteRaw* m_pRecord = nullptr;
    double m_dShearS = 0;
};

// A bar material found, with its short-term allowable tensile stress (the
// same for every diameter) and that of shear reinforcement.
struct CFoundSteel {
    const CBarRaw* m_pRecord = nullptr;
    double m_dTensileS = 0;
    double m_dShearBarS = 0;
};

class CNameLookup {
public:
    // A new calculation: every name is looked up again, in the tables and
    // then among the carried records.
    void Begin(const CCarriedMaterials& carried)
    {
        m_pCarried = &carried;
        if (++m_nStamp == 0) {
            // After four thousand million calculations the stamps go round.
            m_concretes.clear();
            m_steels.clear();
            m_bars.clear();
            m_nStamp = 1;
        }
    }

    // The first record of list whose name is name (none: nullptr).
    CFoundConcrete Find(const CObjList<CConcreteRaw>& list, const CSharedString& name)
    {
        return FindIn(m_concretes, list, name);
    }
    CFoundSteel Find(const CObjList<CBarRaw>& list, const CSharedString& name) { return FindIn(m_steels, list, name); }
    const CBar* Find(const CObjList<CBar>& list, const CSharedString& name) { return FindIn(m_bars, list, name); }

private:
    template <class Found>
    struct CSlot {
        std::uint32_t m_nStamp = 0;  // the calculation that found m_found
        Found m_found{};
    };

    static CFoundConcrete Use(const CConcreteRaw* p) { return {p, p ? p->GetShearAllowable(kShortTerm) : 0.0}; }
    static CFoundSteel Use(const CBarRaw* p)
    {
        return {p, p ? p->GetTensileAllowable(kTensionShort, 0.0) : 0.0, p ? p->GetShearBarAllowable(kShortTerm) : 0.0};
    }
    static const CBar* Use(const CBar* p) { return p; }

    template <class Found, class T>
    Found FindIn(std::vector<CSlot<Found>>& table, const CObjList<T>& list, const CSharedString& name)
    {
        const std::uint32_t nId = name.Id();
        if (nId < table.size() && table[nId].m_nStamp == m_nStamp) return table[nId].m_found;
        return LookUp(table, list, name);
    }

    template <class T>
    static const T* FirstNamed(const CObjList<T>& list, std::string_view text)
    {
        for (const T& record : list)
            if (record.m_strName == text) return &record;
        return nullptr;
    }

    // The first use of the name in this calculation.
    template <class Found, class T>
    [[gnu::noinline]] Found LookUp(std::vector<CSlot<Found>>& table, const CObjList<T>& list, const CSharedString& name)
    {
        const std::uint32_t nId = name.Id();
        const std::string_view text = name.str();
        const T* pRecord = FirstNamed(list, text);
        if (const CObjList<T>* pCarried = m_pCarried ? m_pCarried->Serving<T>() : nullptr; !pRecord && pCarried)
            pRecord = FirstNamed(*pCarried, text);
        if (nId >= table.size()) table.resize(std::max<std::size_t>(nId + 1, 2 * table.size()));
        table[nId] = {m_nStamp, Use(pRecord)};
        return table[nId].m_found;
    }

    std::uint32_t m_nStamp = 1;
    const CCarriedMaterials* m_pCarried = nullptr;
    // By the name's id, one vector for each table.
    std::vector<CSlot<CFoundConcrete>> m_concretes;
    std::vector<CSlot<CFoundSteel>> m_steels;
    std::vector<CSlot<const CBar*>> m_bars;
};
