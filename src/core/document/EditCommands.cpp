#include "document/EditCommands.h"

#include <utility>

#include "document/UnitConversion.h"
#include "document/ZilvanDoc.h"
#include "model/Globals.h"

namespace {

// The results a calculation writes, in the order CPageResults keeps them.
constexpr double CZilvan::*kResultDoubles[] = {
    &CZilvan::m_dR1, &CZilvan::m_dR2, &CZilvan::m_dR3, &CZilvan::m_dPs, &CZilvan::m_dQD,
    &CZilvan::m_dQ1, &CZilvan::m_dQw, &CZilvan::m_dQ2, &CZilvan::m_dTv, &CZilvan::m_dTh,
    &CZilvan::m_dTd, &CZilvan::m_dAtV, &CZilvan::m_dAtH, &CZilvan::m_dAtD, &CZilvan::m_dAtDPrime,
    &CZilvan::m_dOpeningWidth2, &CZilvan::m_dOpeningHeight2,
};
constexpr int CZilvan::*kResultInts[] = {
    &CZilvan::m_nJudge1, &CZilvan::m_nJudge2, &CZilvan::m_nBarCountV, &CZilvan::m_nBarCountH,
    &CZilvan::m_nBarCountD,
};

// What a message list holds beyond itself (its texts are shared).
std::size_t ListBytes(const CMessageList& list)
{
    return list.capacity() > 2 ? list.capacity() * sizeof(std::uint32_t) : 0;
}

std::size_t PageBytes(const CZilvan& page)
{
    return sizeof page + ListBytes(page.m_arrErrors) + ListBytes(page.m_arrWarnings);
}

CPageList& Pages(CZilvanDoc& doc) { return doc.m_pCnt->m_listPage; }

std::unique_ptr<CZilvan> DetachAt(CZilvanDoc& doc, int nIndex)
{
    // The cells may point into the page.
    doc.m_sheet.ClearCells();
    return Pages(doc).Detach(static_cast<std::size_t>(nIndex));
}

CUncalculatedFlags UncalculatedFlags(const CPageList& list)
{
    CUncalculatedFlags flags;
    flags.reserve(list.GetCount());
    for (const CZilvan& page : list) flags.push_back(page.m_bUncalculated);
    return flags;
}

void RestoreUncalculated(CPageList& list, const CUncalculatedFlags& flags)
{
    std::size_t i = 0;
    for (CZilvan& page : list) page.m_bUncalculated = flags[i++];
}

std::size_t ResultsBytes(const std::vector<CPageResults>& results)
{
    std::size_t n = results.capacity() * sizeof(CPageResults);
    for (const CPageResults& r : results) n += r.GetSize() - sizeof r;
    return n;
}

}  // namespace

// ---- one page's inputs ----

CPageEditCommand::CPageEditCommand(std::function<void(CZilvan&)> change) : m_change(std::move(change)) {}
CPageEditCommand::~CPageEditCommand() = default;

bool CPageEditCommand::Do(CZilvanDoc& doc)
{
    CZilvan* pPage = doc.GetCurrentPage();
    if (!pPage) return false;
    m_nIndex = doc.GetCurrentIndex();
    m_pOther = std::make_unique<CZilvan>(*pPage);
    m_change(*pPage);
    m_change = nullptr;
    pPage->m_bUncalculated = true;
    return true;
}

bool CPageEditCommand::Swap(CZilvanDoc& doc)
{
    CZilvan* pPage = Pages(doc).GetAtIndex(m_nIndex);
    if (!pPage) return false;
    std::swap(*pPage, *m_pOther);
    return true;
}

std::size_t CPageEditCommand::GetSize() const { return sizeof *this + (m_pOther ? PageBytes(*m_pOther) : 0); }

// ---- insert, copy and delete ----

CPageListCommand::CPageListCommand(std::unique_ptr<CZilvan> pPage) : m_pPage(std::move(pPage)) {}
CPageListCommand::~CPageListCommand() = default;

bool CPageListCommand::Put(CZilvanDoc& doc)
{
    Pages(doc).InsertAt(static_cast<std::size_t>(m_nIndex), std::move(m_pPage));
    doc.RestoreCurrentPlace({m_nIndex, true});
    return true;
}

bool CPageListCommand::Take(CZilvanDoc& doc)
{
    m_pPage = DetachAt(doc, m_nIndex);
    if (Pages(doc).IsEmpty())
        doc.RestoreCurrentPlace({-1, false});
    else
        doc.RestoreCurrentPlace({m_nIndex > 0 ? m_nIndex - 1 : 0, true});
    return true;
}

std::size_t CPageListCommand::GetSize() const { return sizeof *this + (m_pPage ? PageBytes(*m_pPage) : 0); }

bool CInsertPageCommand::Do(CZilvanDoc& doc)
{
    m_nIndex = doc.GetCurrentPage() ? doc.GetCurrentIndex() + 1 : doc.GetPageCount();
    return Put(doc);
}

bool CDeletePageCommand::Do(CZilvanDoc& doc)
{
    if (!doc.GetCurrentPage()) return false;
    m_nIndex = doc.GetCurrentIndex();
    return Take(doc);
}

bool CMovePageCommand::Move(CZilvanDoc& doc, int nIndex, int nDelta)
{
    const int nTarget = nIndex + nDelta;
    const int nCount = doc.GetPageCount();
    if ((nDelta != -1 && nDelta != 1) || nIndex < 0 || nIndex >= nCount || nTarget < 0 || nTarget >= nCount)
        return false;
    Pages(doc).Swap(static_cast<std::size_t>(nIndex), static_cast<std::size_t>(nTarget));
    doc.RestoreCurrentPlace({nTarget, true});
    return true;
}

// ---- calculations ----

template <class F>
void CPageResults::ForEach(CZilvan& page, F f)
{
    static_assert(std::size(kResultDoubles) + 2 == std::tuple_size_v<decltype(m_dValues)>);
    static_assert(std::size(kResultInts) == std::tuple_size_v<decltype(m_nValues)>);
    std::size_t i = 0;
    for (double CZilvan::*p : kResultDoubles) f(page.*p, m_dValues[i++]);
    f(page.m_dQc[0], m_dValues[i++]);
    f(page.m_dQc[1], m_dValues[i]);
    i = 0;
    for (int CZilvan::*p : kResultInts) f(page.*p, m_nValues[i++]);
    f(page.m_arrErrors, m_arrErrors);
    f(page.m_arrWarnings, m_arrWarnings);
    f(page.m_bUncalculated, m_bUncalculated);
}

CPageResults::CPageResults(CZilvan& page)
{
    ForEach(page, [](auto& field, auto& kept) { kept = field; });
}

CPageResults CPageResults::Take(CZilvan& page)
{
    CPageResults results;
    results.ForEach(page, [](auto& field, auto& kept) { kept = std::move(field); });
    page.m_arrErrors.clear();
    page.m_arrWarnings.clear();
    return results;
}

void CPageResults::SwapWith(CZilvan& page)
{
    ForEach(page, [](auto& field, auto& kept) {
        using std::swap;
        swap(field, kept);
    });
}

std::size_t CPageResults::GetSize() const { return sizeof *this + ListBytes(m_arrErrors) + ListBytes(m_arrWarnings); }

bool CCalcCommand::Do(CZilvanDoc& doc)
{
    CPageList& list = Pages(doc);
    CZilvan* pOne = doc.GetCurrentPage();
    if (!m_bAllPages && !pOne) return false;
    m_nIndex = doc.GetCurrentIndex();
    m_arrMessageText = std::move(doc.m_arrMessageText);
    doc.m_arrMessageText.clear();
    m_results.reserve(m_bAllPages ? list.GetCount() : 1);
    auto calculate = [this, &doc](CZilvan& page) {
        // The old messages go aside as they are; the new ones start afresh.
        m_results.push_back(CPageResults::Take(page));
        doc.m_pCnt->CheckWall(page);
        page.m_bUncalculated = false;
        doc.AppendPageMessages(page);
    };
    if (m_bAllPages) {
        for (CZilvan& page : list) calculate(page);
    } else {
        calculate(*pOne);
    }
    return true;
}

bool CCalcCommand::Swap(CZilvanDoc& doc)
{
    if (m_bAllPages) {
        std::size_t i = 0;
        for (CZilvan& page : Pages(doc)) m_results[i++].SwapWith(page);
    } else {
        CZilvan* pPage = Pages(doc).GetAtIndex(m_nIndex);
        if (!pPage) return false;
        m_results[0].SwapWith(*pPage);
    }
    std::swap(doc.m_arrMessageText, m_arrMessageText);
    return true;
}

std::size_t CCalcCommand::GetSize() const { return sizeof *this + ResultsBytes(m_results) + m_arrMessageText.GetSize(); }

// ---- settings ----

CBuildingNameCommand::CBuildingNameCommand(std::string strBuilding, std::string strDate, std::string strComment)
    : m_strBuilding(std::move(strBuilding)), m_strDate(std::move(strDate)), m_strComment(std::move(strComment))
{
}

bool CBuildingNameCommand::Swap(CZilvanDoc& doc)
{
    std::swap(doc.m_strBuilding, m_strBuilding);
    std::swap(doc.m_strDate, m_strDate);
    std::swap(doc.m_strComment, m_strComment);
    return true;
}

std::size_t CBuildingNameCommand::GetSize() const
{
    return sizeof *this + m_strBuilding.size() + m_strDate.size() + m_strComment.size();
}

bool CRateFormulaCommand::Do(CZilvanDoc& doc)
{
    m_nBefore = doc.m_pCnt->m_nRateFormula;
    m_flagsBefore = UncalculatedFlags(Pages(doc));
    doc.m_pCnt->m_nRateFormula = m_nRateFormula;
    doc.MarkAllUncalculated();
    doc.LoadPolicyText(0);
    return true;
}

bool CRateFormulaCommand::Undo(CZilvanDoc& doc)
{
    doc.m_pCnt->m_nRateFormula = m_nBefore;
    RestoreUncalculated(Pages(doc), m_flagsBefore);
    doc.LoadPolicyText(0);
    return true;
}

std::size_t CRateFormulaCommand::GetSize() const { return sizeof *this + m_flagsBefore.capacity() / 8; }

bool CUnitSwitchCommand::Do(CZilvanDoc& doc)
{
    m_nBefore = g_bSIUnit;
    if (m_nBefore == m_nSIUnit) return false;
    std::vector<CPageResults> results;
    results.reserve(Pages(doc).GetCount());
    for (CZilvan& page : Pages(doc)) results.emplace_back(page);
    CMessageLines messages = doc.m_arrMessageText;
    if (!doc.SwitchUnits(m_nSIUnit)) return false;
    m_resultsBefore = std::move(results);
    m_arrMessageTextBefore = std::move(messages);
    return true;
}

bool CUnitSwitchCommand::Undo(CZilvanDoc& doc)
{
    if (!doc.SwitchUnits(m_nBefore)) return false;
    std::size_t i = 0;
    for (CZilvan& page : Pages(doc)) m_resultsBefore[i++].SwapWith(page);
    m_resultsBefore.clear();
    doc.m_arrMessageText = std::move(m_arrMessageTextBefore);
    m_arrMessageTextBefore.clear();
    return true;
}

std::size_t CUnitSwitchCommand::GetSize() const
{
    return sizeof *this + ResultsBytes(m_resultsBefore) + m_arrMessageTextBefore.GetSize();
}

bool CUnitConversionCommand::Do(CZilvanDoc& doc)
{
    m_pages.reserve(Pages(doc).GetCount());
    for (const CZilvan& page : Pages(doc)) m_pages.push_back({page.m_strConcrete, page.m_dQs, page.m_bUncalculated});
    ConvertUnits(*doc.m_pCnt, m_dFactor, m_bRename);
    doc.MarkAllUncalculated();
    return true;
}

bool CUnitConversionCommand::Swap(CZilvanDoc& doc)
{
    std::size_t i = 0;
    for (CZilvan& page : Pages(doc)) {
        CConverted& other = m_pages[i++];
        std::swap(page.m_strConcrete, other.m_strConcrete);
        std::swap(page.m_dQs, other.m_dQs);
        std::swap(page.m_bUncalculated, other.m_bUncalculated);
    }
    return true;
}

std::size_t CUnitConversionCommand::GetSize() const
{
    return sizeof *this + m_pages.capacity() * sizeof(CConverted);
}
