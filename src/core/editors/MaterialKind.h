#pragma once
// What the editors need to know of each material table in the document:
// its list in the container, its modified flag, its file, and the fields of
// a page that name one of its records (ForEachName calls f with each).

#include <string>
#include <string_view>

#include "document/TableFile.h"
#include "document/ZilvanDoc.h"
#include "model/Globals.h"

template <class T>
struct CMaterialKind;

template <>
struct CMaterialKind<CConcreteRaw> {
    static CConcreteList& Table(CZilvanCnt& cnt) { return cnt.m_listConcrete; }
    static int& Modified() { return g_bConcModified; }
    static std::string FileName() { return ConcreteTableName(g_bSIUnit); }
    template <class F>
    static void ForEachName(const CZilvan& page, F&& f)
    {
        f(page.m_strConcrete);
    }
};

template <>
struct CMaterialKind<CBarRaw> {
    static CBarRawList& Table(CZilvanCnt& cnt) { return cnt.m_listBarRaw; }
    static int& Modified() { return g_bBarRawModified; }
    static std::string FileName() { return BarRawTableName(g_bSIUnit); }
    template <class F>
    static void ForEachName(const CZilvan& page, F&& f)
    {
        f(page.m_strWallBarMaterial);
        f(page.m_strHoopMaterial);
    }
};

template <>
struct CMaterialKind<CBar> {
    static CBarList& Table(CZilvanCnt& cnt) { return cnt.m_listBar; }
    static int& Modified() { return g_bBarModified; }
    static std::string FileName() { return BarShapeTableName(); }
    template <class F>
    static void ForEachName(const CZilvan& page, F&& f)
    {
        for (const CSharedString* p : {&page.m_strWallBar1, &page.m_strVertBar, &page.m_strHorzBar, &page.m_strDiagBar,
                                     &page.m_strHoopBar[0], &page.m_strHoopBar[1]})
            f(*p);
        // The second wall bar is optional: empty names none.
        if (!page.m_strWallBar2.empty()) f(page.m_strWallBar2);
    }
};
