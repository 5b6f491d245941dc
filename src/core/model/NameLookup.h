#pragma once
// The records that the names in pages stand for, found for one calculation:
// a name is looked up in its table at its first use in the calculation (the
// first record of that name, as FindConcrete and the others find it), and
// its record is then at hand for every other page that names it. Each
// calculation begins afresh, so whatever changed a table or a page's names
// before it (an editor's OK, a cell edit, undo, a unit switch, an open) is
// always seen; within one calculation the tables do not change.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Materials.h"
#include "platform/ObjList.h"
#include "platform/SharedString.h"

class CNameLookup {
public:
    // A new calculation: every name is looked up again.
    void Begin()
    {
        if (++m_nStamp == 0) {
            // After four thousand million calculations the stamps go round.
            for (std::vector<CSlot>& found : m_slots) found.clear();
            m_nStamp = 1;
        }
    }

    // The first record of list whose name is name, or nullptr.
    const CConcreteRaw* Find(const CObjList<CConcreteRaw>& list, const CSharedString& name) { return FindIn(0, list, name); }
    const CBarRaw* Find(const CObjList<CBarRaw>& list, const CSharedString& name) { return FindIn(1, list, name); }
    const CBar* Find(const CObjList<CBar>& list, const CSharedString& name) { return FindIn(2, list, name); }

private:
    struct CSlot {
        std::uint32_t m_nStamp = 0;   // the calculation that found pRecord
        const void* m_pRecord = nullptr;
    };

    template <class T>
    const T* FindIn(int nTable, const CObjList<T>& list, const CSharedString& name)
    {
        const std::vector<CSlot>& found = m_slots[nTable];
        const std::uint32_t nId = name.Id();
        if (nId < found.size() && found[nId].m_nStamp == m_nStamp) return static_cast<const T*>(found[nId].m_pRecord);
        return LookUp(nTable, list, name);
    }

    // The first use of the name in this calculation.
    template <class T>
    [[gnu::noinline]] const T* LookUp(int nTable, const CObjList<T>& list, const CSharedString& name)
    {
        std::vector<CSlot>& found = m_slots[nTable];
        const std::uint32_t nId = name.Id();
        const T* pRecord = nullptr;
        const std::string_view text = name.str();
        for (const T& record : list) {
            if (record.m_strName == text) {
                pRecord = &record;
                break;
            }
        }
        if (nId >= found.size()) found.resize(std::max<std::size_t>(nId + 1, 2 * found.size()));
        found[nId] = {m_nStamp, pRecord};
        return pRecord;
    }

    std::uint32_t m_nStamp = 1;
    std::vector<CSlot> m_slots[3];   // by table, then by the name's id
};
