/*
 * Finds material records by name, reads and writes the project's own part of a file, and lists the
 * classes a file may name. The three finders share one search: the record's own table first, then
 * the carried list serving that type, if there is one. Serialize handles the formula word and the
 * pages but not the material tables, and a load needs g_strFileVersion set beforehand.
 */
#include "core/model/ZilvanCnt.h"

#include "core/platform/Archive.h"

IMPLEMENT_SERIAL(CZilvanCnt, 0)

CZilvanCnt::~CZilvanCnt()
{
    ClearConcrete();
    ClearBarRaw();
    ClearBar();
    ClearPages();
}

namespace {

// Byte-wise equality; names are short, so a plain loop beats a library call.
bool SameName(const std::string& a, std::string_view b)
{
    // The loop indexes both names by the length of b, so the lengths must agree first: "D1"
    // against "D10" ends here.
    if (a.size() != b.size()) return false;
    const char* pa = a.data();
    for (std::size_t i = 0; i < b.size(); ++i)
        if (pa[i] != b[i]) return false;
    return true;
}

// Walks from the head and stops at the first match, so of two records with the same name the
// earlier one is found.
template <class List>
auto FindByName(const List& list, std::string_view name) -> decltype(list.GetHead())
{
    for (auto pos = list.GetHeadPosition(); pos;) {
        auto* p = List::GetNext(pos);
        if (SameName(p->m_strName, name)) return p;
    }
    return nullptr;
}

// The table's record, else the carried one.
template <class T>
T* FindRecord(const CObjList<T>& table, const CCarriedMaterials& carried, std::string_view name)
{
    if (T* p = FindByName(table, name)) return p;
    const CObjList<T>* pCarried = carried.Serving<T>();
    return pCarried ? FindByName(*pCarried, name) : nullptr;
}

}  // namespace

CConcreteRaw* CZilvanCnt::FindConcrete(std::string_view name) const
{
    return FindRecord(m_listConcrete, m_carried, name);
}
CBarRaw* CZilvanCnt::FindBarMaterial(std::string_view name) const { return FindRecord(m_listBarRaw, m_carried, name); }
CBar* CZilvanCnt::FindBarShape(std::string_view name) const { return FindRecord(m_listBar, m_carried, name); }

void CZilvanCnt::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteWord(static_cast<std::uint16_t>(m_nRateFormula));
        StoreObjectList(ar, m_listPage);
        return;
    }
    // Files before 1.03 were calculated with r = min(r1, r2); a word other
    // than 0 or 1 (a damaged file) means that formula too.
    m_nRateFormula = g_strFileVersion >= "1.03" ? (ar.ReadWord() != 0 ? 1 : 0) : 1;
    // Destroys the pages held until now: a CZilvan pointer taken from the list before the load
    // must not be used after this.
    ClearPages();
    LoadObjectList<CZilvan>(ar, m_listPage);
}

namespace {

class CZilvanClassRegistry : public CClassRegistry {
public:
    const CRuntimeClass* FindClass(std::string_view name) const override
    {
        // Compares contents, not addresses, since name is a string_view. A class that is to be
        // found by its name in a file has to be added here; any other name gives nullptr.
        for (const CRuntimeClass* p : {&CZilvan::classInfo, &CZilvanCnt::classInfo, &CConcreteRaw::classInfo,
                                       &CBarRaw::classInfo, &CBar::classInfo})
            if (p->m_lpszClassName == name) return p;
        return nullptr;
    }
};

}  // namespace

const CClassRegistry& ZilvanClasses()
{
    static const CZilvanClassRegistry registry;
    return registry;
}
