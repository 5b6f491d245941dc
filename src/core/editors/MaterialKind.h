#pragma once
// What the editors need to know of each material table in the document:
// its list in the container, its modified flag and its file.

#include <string>
#include <string_view>

#include "core/document/TableFile.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"

template <class T>
struct CMaterialKind;

template <>
struct CMaterialKind<CConcreteRaw> {
    static CConcreteList& Table(CZilvanCnt& cnt) { return cnt.m_listConcrete; }
    static int& Modified() { return g_bConcModified; }
    static std::string FileName() { return ConcreteTableName(g_bSIUnit); }
};

template <>
struct CMaterialKind<CBarRaw> {
    static CBarRawList& Table(CZilvanCnt& cnt) { return cnt.m_listBarRaw; }
    static int& Modified() { return g_bBarRawModified; }
    static std::string FileName() { return BarRawTableName(g_bSIUnit); }
};

template <>
struct CMaterialKind<CBar> {
    static CBarList& Table(CZilvanCnt& cnt) { return cnt.m_listBar; }
    static int& Modified() { return g_bBarModified; }
    static std::string FileName() { return BarShapeTableName(); }
};
