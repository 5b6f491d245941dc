#pragma once
// The project container: the three material tables, the wall pages and the
// choice of the reduction-rate formula.

#include <string_view>

#include "core/model/MaterialLists.h"
#include "core/model/NameLookup.h"
#include "core/model/PageList.h"
#include "core/model/Zilvan.h"
#include "core/platform/ObjList.h"

struct CWallTrace;

// How the calculation of a page ended: it ran to its end, or it stopped on
// errors (the page's messages say which).
enum ECheckResult : int { kCheckDone = 0, kCheckStopped = 1 };

class CZilvanCnt : public CObject {
    DECLARE_SERIAL(CZilvanCnt)
public:
    CZilvanCnt() = default;
    ~CZilvanCnt() override;

    // The document's part: the formula, then the counted page list.
    void Serialize(CArchive& ar) override;

    void ClearConcrete() { m_listConcrete.RemoveAll(); }
    void ClearBarRaw() { m_listBarRaw.RemoveAll(); }
    void ClearBar() { m_listBar.RemoveAll(); }
    void ClearPages() { m_listPage.RemoveAll(); }

    // First record of that exact name in its table, else among the carried
    // records that serve now; nullptr when there is none.
    CConcreteRaw* FindConcrete(std::string_view name) const;
    CBarRaw* FindBarMaterial(std::string_view name) const;
    CBar* FindBarShape(std::string_view name) const;
    // The same by the class of the record.
    template <class T>
    T* Find(std::string_view name) const;

    // The calculation of one page (defined with the calculation). With
    // pTrace, the values it used on its way go there too
    // (core/calc/WallTrace.h); without, nothing is spent on them.
    ECheckResult CheckWall(CZilvan& page, CWallTrace* pTrace = nullptr) const;
    void CheckColumns(CZilvan& page, const CConcreteRaw& concrete) const;

    // A calculation of many pages: BeginCalculation, then CheckPage for each,
    // with the tables unchanged in between. Each name is looked up once for
    // all of them; CheckWall is the same as both for one page.
    void BeginCalculation() const { m_lookup.Begin(m_carried); }
    ECheckResult CheckPage(CZilvan& page, CWallTrace* pTrace = nullptr) const;

    int m_nRateFormula = 0;  // 0 r = min(r1, r2, r3), 1 r = min(r1, r2)
    CConcreteList m_listConcrete;
    CBarRawList m_listBarRaw;
    CBarList m_listBar;
    CCarriedMaterials m_carried;  // what the project brought for names the tables lack
    CPageList m_listPage;

private:
    mutable CNameLookup m_lookup;  // the records of the calculation begun last
};

template <>
inline CConcreteRaw* CZilvanCnt::Find(std::string_view name) const
{
    return FindConcrete(name);
}
template <>
inline CBarRaw* CZilvanCnt::Find(std::string_view name) const
{
    return FindBarMaterial(name);
}
template <>
inline CBar* CZilvanCnt::Find(std::string_view name) const
{
    return FindBarShape(name);
}

// The five classes the program's files may name.
const CClassRegistry& ZilvanClasses();
