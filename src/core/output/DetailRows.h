#pragma once
// The rows printed under a page's sheet, in the sheet's grid and by its
// column rule (labels on the first sheet of a row, values only on the
// others):
//   - with the detail setting, the working values of the calculation (the
//     trace of the stored results, forces and stresses in the output unit
//     system), the verdict, the ratio and the first error, in kRows rows;
//   - then a note row when there is one: "未計算" for a page changed since
//     it was calculated in this run, whatever the settings, or, with the
//     detail setting, "再計算と不一致" for a page whose stored results are
//     not those the check gives now (its working values then show "-").

#include <deque>
#include <optional>
#include <string>

#include "core/calc/WallTrace.h"
#include "core/sheet/Sheet.h"

class CZilvan;

class CDetailRows {
public:
    // The rows of the working values.
    static constexpr int kRows = 12;
    // At most one note row follows them.
    static constexpr int kNoteRows = 1;

    // The note under the page's sheet, or nullptr. bTraced: the stored
    // results have a trace (only asked for with bDetail).
    static const char* Note(const CZilvan& page, bool bDetail, bool bTraced);

    // The cells under a sheet whose last row is nFirstRow - 1: the working
    // values when bDetail (the trace in output unit system nOutputSI, none
    // when the stored results have none), then the note. The label part is
    // left out with kValuesOnly.
    void Build(const CZilvan& page, const std::optional<CWallTrace>& trace, int nOutputSI, bool bDetail,
               ESheetLabels eLabels, int nFirstRow);

    CSheetCellList m_listCells;

private:
    std::deque<double> m_values;      // what the value cells show
    std::deque<std::string> m_texts;  // the texts the cells show
};
