#pragma once
// What the editors need to know of each material table in the document:
// its list in the container, its modified flag, its file, and which fields
// of a page name one of its records.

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
    static bool Names(const CZilvan& page, std::string_view name) { return page.m_strConcrete == name; }
};

template <>
struct CMaterialKind<CBarRaw> {
    static CBarRawList& Table(CZilvanCnt& cnt) { return cnt.m_listBarRaw; }
    static int& Modified() { return g_bBarRawModified; }
    static std::string FileName() { return BarRawTableName(g_bSIUnit); }
    static bool Names(const CZilvan& page, std::string_view name)
    {
        return page.m_strWallBarMaterial == name || page.m_strHoopMaterial == name;
    }
};

template <>
struct CMaterialKind<CBar> {
    static CBarList& Table(CZilvanCnt& cnt) { return cnt.m_listBar; }
    static int& Modified() { return g_bBarModified; }
    static std::string FileName() { return BarShapeTableName(); }
    static bool Names(const CZilvan& page, std::string_view name)
    {
        for (const CSharedString* p : {&page.m_strWallBar1, &page.m_strVertBar, &page.m_strHorzBar, &page.m_strDiagBar,
                                     &page.m_strHoopBar[0], &page.m_strHoopBar[1]})
            if (*p == name) return true;
        // The second wall bar is optional: empty names none.
        return !page.m_strWallBar2.empty() && page.m_strWallBar2 == name;
    }
};
