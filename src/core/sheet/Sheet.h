#pragma once
// The sheet of the current page: its cells and the converted forces they
// show. The document owns one and rebuilds it whenever the page shown or its
// layout may have changed; edits and calculations need no rebuild, since the
// cells point at the page's fields.

#include "core/platform/ObjList.h"
#include "core/sheet/SheetCell.h"

class CZilvan;
class CZilvanCnt;

using CSheetCellList = CObjList<CSheetCell>;

// What a build of the sheet shows: every cell, or the values without the
// label part (the second and later sheets of a printed row).
enum ESheetLabels { kWithLabels, kValuesOnly };
// The unit system of the forces a build shows: the input unit system, or the
// output unit system given.
enum ESheetUnits { kInputUnits, kOutputUnits };

// A force of the page converted into another unit system for one build.
class CSheetValue {
public:
    double m_dValue = 0;
};

class CSheet {
public:
    CSheet() = default;
    CSheet(const CSheet&) = delete;
    CSheet& operator=(const CSheet&) = delete;

    // Rebuilds the cells of pPage (none: an empty sheet), with or without the
    // label part; kOutputUnits shows the forces in nOutputUnits (0 gravity,
    // 1 SI) instead of the input unit system.
    void BuildSheet(CZilvan* pPage, const CZilvanCnt& cnt, ESheetLabels eLabels, ESheetUnits eUnits, int nOutputUnits);

    // Appends a cell; editable cells get the next id, the others -1.
    CSheetCell& AddCell(int nX, int nY, int nWidth, CellEdit nEdit, const char* pszFormat, CSheetCell::Value value);
    // Every clear counts, so that an editor knows whether its cell still exists.
    void ClearCells()
    {
        m_listCells.RemoveAll();
        ++m_nGeneration;
    }

    // Frees the converted forces of the last build and returns the unit
    // system the new build shows.
    int BeginOutputUnits(ESheetUnits eUnits, int nOutputUnits);
    // The value a cell shows for the force: the field itself, or a copy
    // converted into the output unit system taken now.
    double* OutputValue(double* pValue, double dScale);

    CSheetCellList m_listCells;
    int m_nNextCellId = 0;
    ESheetUnits m_eUnits = kInputUnits;
    int m_nOutputUnits = 0;  // unit system of the current build's output units
    CObjList<CSheetValue> m_listOutputValues;
    unsigned m_nGeneration = 0;  // how often the cells were cleared
};
