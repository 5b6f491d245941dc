#include "core/output/ResultCsv.h"

#include <variant>

#include "core/calc/Verdict.h"
#include "core/model/Globals.h"
#include "core/model/ZilvanCnt.h"
#include "core/platform/Csv.h"
#include "core/sheet/Sheet.h"

namespace {

// One value column: its header and the field of the page whose sheet cell
// it shows. bForce adds the input unit of forces to the header.
struct CColumn {
    const char* pszHeader;
    const void* (*field)(const CZilvan& page);
    bool bForce = false;
};

#define ZILVAN_FIELD(member) [](const CZilvan& p) -> const void* { return &p.member; }

const CColumn kColumns[] = {
    {"符号", ZILVAN_FIELD(m_strMark)},
    {"ｺﾝｸﾘｰﾄ材質", ZILVAN_FIELD(m_strConcrete)},
    {"壁筋", ZILVAN_FIELD(m_strWallBarMaterial)},
    {"柱帯筋", ZILVAN_FIELD(m_strHoopMaterial)},
    {"壁厚 t(mm)", ZILVAN_FIELD(m_dThickness)},
    {"L (mm)", ZILVAN_FIELD(m_dLength)},
    {"H", ZILVAN_FIELD(m_dHeight)},
    {"L'", ZILVAN_FIELD(m_dClearLength)},
    {"H'", ZILVAN_FIELD(m_dClearHeight)},
    {"lo (1)", ZILVAN_FIELD(m_dOpeningWidth)},
    {"ho (1)", ZILVAN_FIELD(m_dOpeningHeight)},
    {"r1", ZILVAN_FIELD(m_dR1)},
    {"r2", ZILVAN_FIELD(m_dR2)},
    {"r3", ZILVAN_FIELD(m_dR3)},
    {"壁配筋", ZILVAN_FIELD(m_strWallBarText)},
    {"Ps(%)", ZILVAN_FIELD(m_dPs)},
    {"Qs", ZILVAN_FIELD(m_dQs), true},
    {"倍率 n", ZILVAN_FIELD(m_dFactorN)},
    {"QD = n･Qs", ZILVAN_FIELD(m_dQD)},
    {"Q1", ZILVAN_FIELD(m_dQ1)},
    {"Q1 判定", ZILVAN_FIELD(m_nJudge1)},
    {"柱1 B(mm)", ZILVAN_FIELD(m_dColumnB[0])},
    {"柱2 B(mm)", ZILVAN_FIELD(m_dColumnB[1])},
    {"柱1 D", ZILVAN_FIELD(m_dColumnD[0])},
    {"柱2 D", ZILVAN_FIELD(m_dColumnD[1])},
    {"柱1 dt", ZILVAN_FIELD(m_dColumnDt[0])},
    {"柱2 dt", ZILVAN_FIELD(m_dColumnDt[1])},
    {"柱1 帯筋 本数", ZILVAN_FIELD(m_nHoopCount[0])},
    {"柱1 帯筋", ZILVAN_FIELD(m_strHoopBar[0])},
    {"柱2 帯筋 本数", ZILVAN_FIELD(m_nHoopCount[1])},
    {"柱2 帯筋", ZILVAN_FIELD(m_strHoopBar[1])},
    {"柱1 帯筋 ﾋﾟｯﾁ(mm)", ZILVAN_FIELD(m_nHoopPitch[0])},
    {"柱2 帯筋 ﾋﾟｯﾁ(mm)", ZILVAN_FIELD(m_nHoopPitch[1])},
    {"柱1 Qc", ZILVAN_FIELD(m_dQc[0]), true},
    {"柱2 Qc", ZILVAN_FIELD(m_dQc[1]), true},
    {"Qw", ZILVAN_FIELD(m_dQw)},
    {"Q2", ZILVAN_FIELD(m_dQ2)},
    {"Q2 判定", ZILVAN_FIELD(m_nJudge2)},
    {"lo (2)", ZILVAN_FIELD(m_dOpeningWidth2)},
    {"ho (2)", ZILVAN_FIELD(m_dOpeningHeight2)},
    {"Tv", ZILVAN_FIELD(m_dTv), true},
    {"Tv at(cm2)", ZILVAN_FIELD(m_dAtV)},
    {"Th", ZILVAN_FIELD(m_dTh)},
    {"Th at", ZILVAN_FIELD(m_dAtH)},
    {"Td", ZILVAN_FIELD(m_dTd)},
    {"Td at", ZILVAN_FIELD(m_dAtD)},
    {"縦筋 本数", ZILVAN_FIELD(m_nBarCountV)},
    {"縦筋", ZILVAN_FIELD(m_strVertBar)},
    {"横筋 本数", ZILVAN_FIELD(m_nBarCountH)},
    {"横筋", ZILVAN_FIELD(m_strHorzBar)},
    {"斜筋 本数", ZILVAN_FIELD(m_nBarCountD)},
    {"斜筋", ZILVAN_FIELD(m_strDiagBar)},
    {"at'", ZILVAN_FIELD(m_dAtDPrime)},
};

#undef ZILVAN_FIELD

const void* BoundValue(const CSheetCell& cell)
{
    return std::visit([](auto* p) -> const void* { return p; }, cell.m_value);
}

// The text without the blanks the sheet's formats pad it with.
std::string Trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string Joined(const CMessageList& texts)
{
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) joined += " / ";
        joined += text;
    }
    return joined;
}

}  // namespace

std::vector<std::string> ResultCsvHeader()
{
    const char* const pszForceUnit = g_bSIUnit ? "(kN)" : "(t)";
    std::vector<std::string> header;
    for (const CColumn& column : kColumns)
        header.push_back(std::string(column.pszHeader) + (column.bForce ? pszForceUnit : ""));
    header.emplace_back("ｴﾗｰ");
    header.emplace_back("ﾜｰﾆﾝｸﾞ");
    header.emplace_back("判定");
    header.emplace_back("QD/Qa");
    return header;
}

std::string MakeResultCsv(CZilvanCnt& cnt)
{
    std::string out(csv::kBom);
    csv::AppendLine(out, ResultCsvHeader());
    CSheet sheet;
    std::vector<std::string> fields;
    for (CZilvan& page : cnt.m_listPage) {
        sheet.BuildSheet(&page, cnt, kWithLabels, kInputUnits, 0);
        fields.clear();
        for (const CColumn& column : kColumns) {
            const void* pField = column.field(page);
            std::string text;
            for (const CSheetCell& cell : sheet.m_listCells) {
                if (BoundValue(cell) == pField) {
                    text = Trimmed(cell.GetCellText());
                    break;
                }
            }
            fields.push_back(std::move(text));
        }
        fields.push_back(Joined(page.m_arrErrors));
        fields.push_back(Joined(page.m_arrWarnings));
        const CWallVerdict verdict = GetWallVerdict(page);
        fields.emplace_back(VerdictText(verdict.m_eVerdict));
        fields.push_back(RatioText(verdict.m_dRatio));
        csv::AppendLine(out, fields);
    }
    return out;
}
