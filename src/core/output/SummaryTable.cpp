/*
 * Lays out the printed summary as lines of fixed columns, measured in cp932 bytes although the
 * strings themselves are UTF-8. The header and the page lines both go through Line, so a width
 * changed there moves the two together. The page count given to the constructor fixes the width of
 * the first column, and one table object has to serve the header and its pages for them to line
 * up. Forces are read in the input unit system and converted as each line is made.
 */
#include "core/output/SummaryTable.h"

#include "core/calc/Verdict.h"
#include "core/model/Globals.h"
#include "core/model/PageList.h"
#include "core/platform/Cp932.h"
#include "core/platform/FormatNumber.h"
#include "core/platform/IsZero.h"

namespace {

// The widths of the columns after the mark, each with the blank before it.
constexpr int kLengthWidth = 7;
constexpr int kThicknessWidth = 6;
constexpr int kNumberWidth = 7;  // r, the forces, the ratio

// A result of 0 shows "-", as on the sheet.
std::string Result(const char* pszFormat, double d) { return IsZero(d) ? "-" : FormatNumber(pszFormat, d); }

// Pads on the left up to nWidth. "検定比" is 9 bytes in UTF-8 but 6 in cp932, so in a column of 7 it
// gets one blank. A text that is too long is not cut: it pushes the rest of the line to the right.
void AppendRight(std::string& line, const std::string& text, int nWidth)
{
    const std::size_t nBytes = cp932::ByteLength(text);
    if (nBytes < static_cast<std::size_t>(nWidth)) line.append(static_cast<std::size_t>(nWidth) - nBytes, ' ');
    line += text;
}

// Cuts first and then pads by what the cut left, so the count of blanks cannot fall below zero and
// the columns after a long mark stay in place.
void AppendLeft(std::string& line, const std::string& text, std::size_t nWidth)
{
    const std::string cut = cp932::CutToBytes(text, nWidth);
    line += cut;
    line.append(nWidth - cp932::ByteLength(cut), ' ');
}

// The line of the columns' texts: No., mark, t, L, H, r, QD, Q1, Q2, Qa, ratio, verdict.
std::string Line(int nNumberWidth, const std::string (&texts)[12])
{
    std::string line;
    AppendRight(line, texts[0], nNumberWidth);
    line += ' ';
    AppendLeft(line, texts[1], CSummaryTable::kMarkBytes);
    AppendRight(line, texts[2], kThicknessWidth);
    AppendRight(line, texts[3], kLengthWidth);
    AppendRight(line, texts[4], kLengthWidth);
    for (int i = 5; i <= 10; ++i) AppendRight(line, texts[i], kNumberWidth);
    line += ' ';
    line += texts[11];
    return line;
}

}  // namespace

CSummaryTable::CSummaryTable(std::size_t nPages, int nOutputSI)
    : m_nNumberWidth(static_cast<int>(std::to_string(nPages).size())), m_nOutputSI(nOutputSI != 0 ? 1 : 0)
{
    // 8 pages need one digit but still get 3 columns; 12345 pages get 5.
    if (m_nNumberWidth < 3) m_nNumberWidth = 3;  // "No."
}

std::string CSummaryTable::Header() const
{
    const std::string force = m_nOutputSI ? "(kN)" : "(t)";
    const std::string texts[12] = {"No.",        "符号",       "t(mm)",      "L(mm)",      "H(mm)",  "r",
                                   "QD" + force, "Q1" + force, "Q2" + force, "Qa" + force, "検定比", "判定"};
    return Line(m_nNumberWidth, texts);
}

std::string CSummaryTable::PageLine(std::size_t nIndex, const CZilvan& page,
                                    const std::optional<CWallTrace>& trace) const
{
    const char* const F = m_nOutputSI ? "%.1f" : "%.2f";
    // The page's forces are in the system g_bSIUnit tells, so that must still be the one they were
    // calculated in.
    auto force = [&](double d) { return Result(F, ForceInUnits(d, g_bSIUnit, m_nOutputSI)); };
    const CWallVerdict verdict = GetWallVerdict(page);
    const std::string texts[12] = {
        std::to_string(nIndex + 1),
        page.m_strMark,
        FormatNumber("%.1f", page.m_dThickness),
        FormatNumber("%.1f", page.m_dLength),
        FormatNumber("%.1f", page.m_dHeight),
        trace && trace->m_dR ? FormatNumber("%.4f", *trace->m_dR) : "-",
        force(page.m_dQD),
        force(page.m_dQ1),
        force(page.m_dQ2),
        force(AllowableShear(page.m_dQ1, page.m_dQ2)),
        RatioText(verdict.m_dRatio),
        VerdictText(verdict.m_eVerdict),
    };
    return Line(m_nNumberWidth, texts);
}

std::string CSummaryTable::TotalsLine(const CPageList& pages)
{
    return VerdictCountsText(CountVerdicts(pages), kWithUncalculated);
}

// Up to 999 pages the part before the verdict takes 3 + 1 + 8 + 6 + 7 + 7 + 6 * 7 + 1 = 75 bytes.
std::size_t CSummaryTable::LineBytes() const
{
    // The verdict's column holds its longest text.
    return cp932::ByteLength(Header()) - cp932::ByteLength("判定") +
           cp932::ByteLength(VerdictText(EVerdict::outOfScope));
}
