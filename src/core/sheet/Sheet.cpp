// The page sheet: cell list, converted forces and the layout of a page.

#include "core/sheet/Sheet.h"

#include <memory>

#include "core/model/Globals.h"
#include "core/model/Zilvan.h"
#include "core/model/ZilvanCnt.h"

CSheetCell& CSheet::AddCell(int nX, int nY, int nWidth, CellEdit nEdit, const char* pszFormat, CSheetCell::Value value)
{
    // Only editable cells take a number, so labels and results never shift the ids. The cell
    // stores the pointer in value and not what it points at, so the field must outlive the cell.
    const int nId = CSheetCell::IsEditable(nEdit) ? m_nNextCellId++ : -1;
    auto pCell = std::make_unique<CSheetCell>(nX, nY, nWidth, nEdit, nId, pszFormat, value);
    // The list owns the cell. The reference returned is for use during the build, since ClearCells
    // destroys the cell.
    return *CObjList<CSheetCell>::GetAt(m_listCells.AddTail(std::move(pCell)));
}

int CSheet::BeginOutputUnits(ESheetUnits eUnits, int nOutputUnits)
{
    // Cells of the previous build may still point at these copies, so BuildSheet clears the cells
    // right after this call, before anything reads them.
    m_listOutputValues.RemoveAll();
    m_eUnits = eUnits;
    m_nOutputUnits = nOutputUnits != 0 ? 1 : 0;  // any unit system but gravity is SI
    // With kInputUnits the unit system given is stored but not used: the build shows g_bSIUnit.
    // With kOutputUnits and 2, the result is 1.
    return eUnits == kOutputUnits ? m_nOutputUnits : g_bSIUnit;
}

double* CSheet::OutputValue(double* pValue, double dScale)
{
    // Without a conversion the cell is bound to the page's own field, so it follows later changes
    // and a write reaches the page. dScale is not applied on this path.
    if (m_eUnits == kInputUnits || g_bSIUnit == m_nOutputUnits) return pValue;
    auto pConverted = std::make_unique<CSheetValue>();
    // The copy is taken once. A cell bound to it does not follow the field, so converted forces
    // are current only until the next calculation, and a write through the cell changes the copy.
    const double dConverted = ForceInUnits(*pValue, g_bSIUnit, m_nOutputUnits);
    // The scale divides when the input system is SI and multiplies when it is gravity. With dScale
    // 10, a converted 50 becomes 5 in the first case and 500 in the second; BuildSheet passes 1.0,
    // which changes nothing.
    pConverted->m_dValue = g_bSIUnit ? dConverted / dScale : dScale * dConverted;
    CSheetValue* p = CObjList<CSheetValue>::GetAt(m_listOutputValues.AddTail(std::move(pConverted)));
    return &p->m_dValue;
}

void CSheet::BuildSheet(CZilvan* pPage, const CZilvanCnt& cnt, ESheetLabels eLabels, ESheetUnits eUnits,
                        int nOutputUnits)
{
    // Runs before the check for a page, so that an empty sheet also frees the converted forces of
    // the last build.
    const int nUnits = BeginOutputUnits(eUnits, nOutputUnits);
    ClearCells();
    if (!pPage) return;
    // Ids start again at 0 on every build. As the inputs are added in a fixed order, a given input
    // has the same id on each page and in each label mode.
    m_nNextCellId = 0;

    CZilvan& page = *pPage;
    const bool bSI = nUnits != 0;
    // Format and headings follow the system the build shows, not g_bSIUnit, so they agree with the
    // values from force(). 12.34 is shown as 12.3 in SI and as 12.34 in gravity units, both padded
    // to seven characters.
    const char* const F = bSI ? "%7.1f" : "%7.2f";
    const char* const pszQs = bSI ? " Qs(kN)" : " Qs(t)";
    const char* const pszQc = bSI ? " Qc(kN)" : " Qc(t)";
    const char* const pszTv = bSI ? " Tv(kN)" : " Tv(t)";

    int x = 0;
    int y = 0;
    // With kValuesOnly x does not advance either, so the values move into the place of the labels:
    // the first value of a row is at x 16 with labels and at 0 without. This relies on the labels
    // of each row adding up to 16.
    auto label = [&](int nWidth, const char* pszText) {
        if (eLabels == kValuesOnly) return;
        AddCell(x, y, nWidth, CellEdit::None, "%s", pszText);
        x += nWidth;
    };
    auto value = [&](int nWidth, CellEdit nEdit, const char* pszFormat, CSheetCell::Value v) -> CSheetCell& {
        CSheetCell& cell = AddCell(x, y, nWidth, nEdit, pszFormat, v);
        x += nWidth;
        return cell;
    };
    // The cell keeps the name as a bare pointer, so pass a string literal. Results go through
    // value() and have no name.
    auto input = [&](const char* pszName, int nWidth, CellEdit nEdit, const char* pszFormat, CSheetCell::Value v) {
        value(nWidth, nEdit, pszFormat, v).m_pszName = pszName;
    };
    auto force = [&](double& d) { return OutputValue(&d, 1.0); };
    auto nextRow = [&] {
        x = 0;
        ++y;
    };
    using E = CellEdit;

    label(16, " 符号");
    input("符号", 16, E::Edit, "%s", &page.m_strMark);
    nextRow();
    label(16, " ｺﾝｸﾘｰﾄ材質");
    input("ｺﾝｸﾘｰﾄ材質", 16, E::Concrete, "%s", &page.m_strConcrete);
    nextRow();
    label(8, " 壁筋");
    label(8, " 柱帯筋");
    input("壁筋", 8, E::BarMaterial, "%s", &page.m_strWallBarMaterial);
    input("柱帯筋", 8, E::BarMaterial, "%s", &page.m_strHoopMaterial);
    nextRow();
    label(16, " 壁厚 t(mm)");
    input("壁厚", 16, E::Edit, "%7.1f", &page.m_dThickness);
    nextRow();
    label(8, " L (mm)");
    label(8, " H");
    input("L", 8, E::Edit, "%7.1f", &page.m_dLength);
    input("H", 8, E::Edit, "%7.1f", &page.m_dHeight);
    nextRow();
    label(8, " L'");
    label(8, " H'");
    input("L'", 8, E::Edit, "%7.1f", &page.m_dClearLength);
    input("H'", 8, E::Edit, "%7.1f", &page.m_dClearHeight);
    nextRow();
    label(8, " lo (1)");
    label(8, " ho (1)");
    input("lo (1)", 8, E::Edit, "%7.1f", &page.m_dOpeningWidth);
    input("ho (1)", 8, E::Edit, "%7.1f", &page.m_dOpeningHeight);
    nextRow();
    label(8, " r1");
    label(8, " r2");
    value(8, E::None, "%7.4f", &page.m_dR1);
    value(8, E::None, "%7.4f", &page.m_dR2);
    nextRow();
    // Rows below move up by one when r3 is left out: the wall reinforcement is in row 9 with it
    // and in row 8 without. Its id is 11 either way, because this row has no input.
    if (cnt.m_nRateFormula == 0) {
        label(8, " r3");
        label(8, "");
        value(8, E::None, "%7.4f", &page.m_dR3);
        value(8, E::None, "%s", "");
        nextRow();
    }
    label(16, " 壁配筋");
    // The cell below shows the text member and not the four bar fields, so the text is formatted
    // anew on each build. This is why the page cannot be const here.
    page.FormatWallBarText();
    input("壁配筋", 16, E::WallBar, "%s", &page.m_strWallBarText);
    nextRow();
    label(16, " Ps(%)");
    value(16, E::None, "%7.3f", &page.m_dPs);
    nextRow();
    label(8, pszQs);
    label(8, " 倍率 n");
    input("Qs", 8, E::Edit, F, force(page.m_dQs));
    input("倍率 n", 8, E::Edit, "%7.3f", &page.m_dFactorN);
    nextRow();
    label(16, " QD = n･Qs");
    value(16, E::None, F, force(page.m_dQD));
    nextRow();
    label(8, " Q1");
    label(8, " 判定");
    value(8, E::None, F, force(page.m_dQ1));
    // A Judge cell binds the number of the judgement. GetCellText turns it into a word and does
    // not use the format.
    value(8, E::Judge, "%s", &page.m_nJudge1);
    nextRow();
    label(16, " 柱 B(mm)");
    input("柱1 B", 8, E::Edit, "%7.1f", &page.m_dColumnB[0]);
    input("柱2 B", 8, E::Edit, "%7.1f", &page.m_dColumnB[1]);
    nextRow();
    label(16, " 柱 D");
    input("柱1 D", 8, E::Edit, "%7.1f", &page.m_dColumnD[0]);
    input("柱2 D", 8, E::Edit, "%7.1f", &page.m_dColumnD[1]);
    nextRow();
    label(16, " 柱 dt");
    input("柱1 dt", 8, E::Edit, "%7.1f", &page.m_dColumnDt[0]);
    input("柱2 dt", 8, E::Edit, "%7.1f", &page.m_dColumnDt[1]);
    nextRow();
    label(16, " 帯筋 本数");
    // Each column's half of 8 characters is split into 3 for the count and 5 for the bar shape,
    // which keeps the row as wide as the others.
    input("柱1 帯筋 本数", 3, E::Edit, "%d", &page.m_nHoopCount[0]);
    input("柱1 帯筋", 5, E::BarShape, "%s", &page.m_strHoopBar[0]);
    input("柱2 帯筋 本数", 3, E::Edit, "%d", &page.m_nHoopCount[1]);
    input("柱2 帯筋", 5, E::BarShape, "%s", &page.m_strHoopBar[1]);
    nextRow();
    label(16, " 帯筋 ﾋﾟｯﾁ(mm)");
    input("柱1 帯筋 ﾋﾟｯﾁ", 8, E::Edit, "%d", &page.m_nHoopPitch[0]);
    input("柱2 帯筋 ﾋﾟｯﾁ", 8, E::Edit, "%d", &page.m_nHoopPitch[1]);
    nextRow();
    label(16, pszQc);
    value(8, E::None, F, force(page.m_dQc[0]));
    value(8, E::None, F, force(page.m_dQc[1]));
    nextRow();
    label(16, " Qw");
    value(16, E::None, F, force(page.m_dQw));
    nextRow();
    label(8, " Q2");
    label(8, " 判定");
    value(8, E::None, F, force(page.m_dQ2));
    value(8, E::Judge, "%s", &page.m_nJudge2);
    nextRow();
    label(8, " lo (2)");
    label(8, " ho (2)");
    input("lo (2)", 8, E::Edit, "%7.1f", &page.m_dOpeningWidth2);
    input("ho (2)", 8, E::Edit, "%7.1f", &page.m_dOpeningHeight2);
    nextRow();
    label(8, pszTv);
    label(8, " at(cm2)");
    value(8, E::None, F, force(page.m_dTv));
    value(8, E::None, "%7.3f", &page.m_dAtV);
    nextRow();
    label(8, " Th");
    label(8, " at");
    value(8, E::None, F, force(page.m_dTh));
    value(8, E::None, "%7.3f", &page.m_dAtH);
    nextRow();
    label(8, " Td");
    label(8, " at");
    value(8, E::None, F, force(page.m_dTd));
    value(8, E::None, "%7.3f", &page.m_dAtD);
    nextRow();
    label(8, " 縦筋");
    label(8, " 横筋");
    value(3, E::None, "%d", &page.m_nBarCountV);
    input("縦筋", 5, E::BarShape, "%s", &page.m_strVertBar);
    value(3, E::None, "%d", &page.m_nBarCountH);
    input("横筋", 5, E::BarShape, "%s", &page.m_strHorzBar);
    nextRow();
    // The last row: y is 27 with the r3 row and 26 without, and its input has id 30 in both cases.
    label(8, " 斜筋");
    label(8, " at'");
    value(3, E::None, "%d", &page.m_nBarCountD);
    input("斜筋", 5, E::BarShape, "%s", &page.m_strDiagBar);
    value(8, E::None, "%7.3f", &page.m_dAtDPrime);
}
