/*
 * Makes changes to the pages and settings of the document so that they can be taken back and made
 * again. Many commands hold the state the document does not have at the moment and exchange the
 * two, so one step serves both directions; others note the old values and put them back. Page
 * indexes and lists with one entry per page fit only the page list as it stood at the change, so
 * commands have to be undone and redone strictly in the order of the history. Changes that outdate
 * results mark the pages uncalculated, and the earlier marks are kept for undo.
 */
#include "core/document/EditCommands.h"

#include <utility>

#include "core/document/UnitConversion.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"

namespace {

// An estimate: of the memory a page holds outside itself, only that of its two message lists is
// counted.
std::size_t PageBytes(const CZilvan& page)
{
    return sizeof page + page.m_arrErrors.HeapBytes() + page.m_arrWarnings.HeapBytes();
}

CPageList& Pages(CZilvanDoc& doc) { return doc.m_pCnt->m_listPage; }

CUncalculatedFlags UncalculatedFlags(const CPageList& list)
{
    CUncalculatedFlags flags;
    flags.reserve(list.GetCount());
    for (const CZilvan& page : list) flags.push_back(page.m_bUncalculated);
    return flags;
}

// The flags go back by position, so the list must have the pages and the order it had when they
// were taken.
void RestoreUncalculated(CPageList& list, const CUncalculatedFlags& flags)
{
    std::size_t i = 0;
    for (CZilvan& page : list) page.m_bUncalculated = flags[i++];
}

std::size_t ResultsBytes(const std::vector<CPageResults>& results)
{
    // The capacity already covers the objects themselves, so the loop adds only what each holds
    // beyond its own size.
    std::size_t n = results.capacity() * sizeof(CPageResults);
    for (const CPageResults& r : results) n += r.GetSize() - sizeof r;
    return n;
}

}  // namespace

// ---- several changes as one ----

bool CCommandGroup::Forward(CZilvanDoc& doc, bool (CEditCommand::*make)(CZilvanDoc&))
{
    // The command that fails has left the document as it was, so only those before it are taken
    // back, last first: if the third of three fails, the second and then the first are undone.
    for (std::size_t i = 0; i < m_commands.size(); ++i) {
        if ((m_commands[i].get()->*make)(doc)) continue;
        while (i > 0) m_commands[--i]->Undo(doc);
        return false;
    }
    return true;
}

bool CCommandGroup::Undo(CZilvanDoc& doc)
{
    // Runs backwards, because a later command may build on an earlier one. If the second of three
    // cannot be undone, the third, already taken back, is made again and the group stands as done.
    for (std::size_t i = m_commands.size(); i > 0; --i) {
        if (m_commands[i - 1]->Undo(doc)) continue;
        while (i < m_commands.size()) m_commands[i++]->Redo(doc);
        return false;
    }
    return true;
}

std::size_t CCommandGroup::GetSize() const
{
    std::size_t n = sizeof *this;
    for (const auto& pCommand : m_commands) n += pCommand->GetSize();
    return n;
}

// ---- one page's inputs ----

CPageEditCommand::CPageEditCommand(std::function<void(CZilvan&)> change) : m_change(std::move(change)) {}
CPageEditCommand::~CPageEditCommand() = default;

bool CPageEditCommand::Do(CZilvanDoc& doc)
{
    CZilvan* pPage = doc.GetCurrentPage();
    if (!pPage) return false;
    m_nIndex = doc.GetCurrentIndex();
    // Copied before the change and before the mark below, so undo also brings back whether the
    // page was calculated.
    m_pOther = std::make_unique<CZilvan>(*pPage);
    m_change(*pPage);
    // Frees what the function captured. It is gone after the first time, so making the change
    // again has to go through Swap.
    m_change = nullptr;
    pPage->m_bUncalculated = true;
    return true;
}

// After Do the copy is the page as it was; each swap turns it into the other state. The page is
// found by its index, since another one may be current by now.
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

// The page belongs either to the list or to this command: Put hands it over and leaves m_pPage
// empty, Take fetches it back.
bool CPageListCommand::Put(CZilvanDoc& doc)
{
    Pages(doc).InsertAt(static_cast<std::size_t>(m_nIndex), std::move(m_pPage));
    doc.RestoreCurrentPlace({m_nIndex, true});
    return true;
}

bool CPageListCommand::Take(CZilvanDoc& doc)
{
    m_pPage = doc.DetachPage(m_nIndex);
    // The page before the removed one becomes current: removing index 3 leads to 2, and removing
    // index 0 stays at 0, where the next page now stands. An emptied list has no current page.
    if (Pages(doc).IsEmpty())
        doc.RestoreCurrentPlace({-1, false});
    else
        doc.RestoreCurrentPlace({m_nIndex > 0 ? m_nIndex - 1 : 0, true});
    return true;
}

std::size_t CPageListCommand::GetSize() const { return sizeof *this + (m_pPage ? PageBytes(*m_pPage) : 0); }

bool CInsertPageCommand::Do(CZilvanDoc& doc)
{
    // Behind the current page, or at the end when there is none: current index 2 gives 3.
    m_nIndex = doc.GetCurrentPage() ? doc.GetCurrentIndex() + 1 : doc.GetPageCount();
    return Put(doc);
}

bool CDeletePageCommand::Do(CZilvanDoc& doc)
{
    if (!doc.GetCurrentPage()) return false;
    m_nIndex = doc.GetCurrentIndex();
    return Take(doc);
}

// ---- an import from a CSV file ----

CWallImportCommand::CWallImportCommand(std::vector<CFieldChange> changes, CPageList added)
    : m_changes(std::move(changes)), m_added(std::move(added)), m_nAdded(m_added.GetCount())
{
}

// Swaps each imported value with the one in its page, so a second run restores the first. Both
// runs go from front to back, so this holds only if a page and column occurs once in the changes.
void CWallImportCommand::Exchange(CZilvanDoc& doc)
{
    CPageList& pages = Pages(doc);
    for (CFieldChange& change : m_changes)
        ExchangeColumnValue(SheetColumns()[change.m_nColumn], *pages.GetAtIndex(change.m_nPage), change.m_value);
}

bool CWallImportCommand::Do(CZilvanDoc& doc)
{
    CPageList& pages = Pages(doc);
    Exchange(doc);
    m_marked.clear();
    for (const CFieldChange& change : m_changes) {
        CZilvan& page = *pages.GetAtIndex(change.m_nPage);
        // Only pages that were calculated are noted, and the mark set next keeps a page with
        // several changes from being noted twice.
        if (!page.m_bUncalculated) m_marked.push_back(change.m_nPage);
        page.m_bUncalculated = true;
    }
    pages.Append(std::move(m_added));
    if (!doc.GetCurrentPage() && !pages.IsEmpty()) doc.RestoreCurrentPlace({0, true});
    return true;
}

bool CWallImportCommand::Undo(CZilvanDoc& doc)
{
    CPageList& pages = Pages(doc);
    std::vector<std::unique_ptr<CZilvan>> added(m_nAdded);
    // Taking the last page each time leaves the other indexes alone, and filling from the back
    // keeps the order: 3 pages added to 10 come off as 12, 11, 10 into places 2, 1, 0.
    for (std::size_t i = m_nAdded; i > 0; --i) added[i - 1] = doc.DetachPage(static_cast<int>(pages.GetCount() - 1));
    for (std::unique_ptr<CZilvan>& pPage : added) m_added.AddTail(std::move(pPage));
    Exchange(doc);
    for (std::uint32_t nPage : m_marked) pages.GetAtIndex(nPage)->m_bUncalculated = false;
    return true;
}

std::size_t CWallImportCommand::GetSize() const
{
    std::size_t n =
        sizeof *this + m_changes.capacity() * sizeof(CFieldChange) + m_marked.capacity() * sizeof(std::uint32_t);
    for (const CZilvan& page : m_added) n += PageBytes(page);
    return n + m_nAdded * sizeof(void*);
}

// Exchanges two neighbours, so Move with index 3 and step 1 is reversed by index 4 and step -1. A
// move past either end changes nothing and returns false.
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

bool CCalcCommand::Do(CZilvanDoc& doc)
{
    CZilvan* pOne = doc.GetCurrentPage();
    if (!m_bAllPages && !pOne) return false;
    m_arrMessageText = std::move(doc.m_arrMessageText);
    // A moved-from list has no promised content, so it is emptied before the new messages are
    // appended.
    doc.m_arrMessageText.clear();
    const CZilvanCnt& cnt = *doc.m_pCnt;
    cnt.BeginCalculation();
    auto calculate = [this, &doc, &cnt](CZilvan& page, int nIndex) {
        // The old messages go aside as they are; the new ones start afresh.
        CPageResults before = CPageResults::Take(page);
        cnt.CheckPage(page);
        doc.AppendPageMessages(page);
        if (before.Matches(page)) return;
        if (before.IsOfNewPage())
            AddNewPage(nIndex, before.IsUncalculated());
        else
            m_changed.emplace_back(nIndex, std::move(before));
    };
    if (m_bAllPages) {
        int nIndex = 0;
        for (CZilvan& page : Pages(doc)) {
            Pages(doc).Prefetch(static_cast<std::size_t>(nIndex) + CPageList::kPrefetchAhead);
            calculate(page, nIndex++);
        }
    } else {
        calculate(*pOne, doc.GetCurrentIndex());
    }
    // The command may stay in the history for long, and GetSize counts capacity, not entries.
    m_changed.shrink_to_fit();
    m_newPages.shrink_to_fit();
    m_bDone = true;
    return true;
}

// Pages that had a new page's results are kept as ranges without their end instead of one object
// each. Uncalculated pages 0, 1, 2 and 4 give {0, 3} and {4, 5}. Indexes must come in rising
// order.
void CCalcCommand::AddNewPage(int nIndex, bool bUncalculated)
{
    if (!m_newPages.empty()) {
        CNewPageRun& last = m_newPages.back();
        if (last.m_nTo == nIndex && last.m_bUncalculated == bUncalculated) {
            last.m_nTo = nIndex + 1;
            return;
        }
    }
    m_newPages.push_back({nIndex, nIndex + 1, bUncalculated});
}

// m_bDone tells the direction: true takes the calculation back, false makes it again.
bool CCalcCommand::Swap(CZilvanDoc& doc)
{
    for (auto& [nIndex, results] : m_changed) {
        CZilvan* pPage = Pages(doc).GetAtIndex(nIndex);
        if (!pPage) return false;
        results.SwapWith(*pPage);
    }
    // The pages that had a new page's results get them back, their own kept
    // aside; or get their own back.
    std::size_t nTaken = 0;
    if (m_bDone) {
        for (const CNewPageRun& run : m_newPages) nTaken += static_cast<std::size_t>(run.m_nTo - run.m_nFrom);
        m_newPageResults.reserve(nTaken);
        nTaken = 0;
    }
    for (const CNewPageRun& run : m_newPages)
        for (int nIndex = run.m_nFrom; nIndex < run.m_nTo; ++nIndex) {
            CZilvan* pPage = Pages(doc).GetAtIndex(nIndex);
            if (!pPage) return false;
            if (m_bDone) {
                CPageResults results = CPageResults::OfNewPage(run.m_bUncalculated);
                results.SwapWith(*pPage);
                m_newPageResults.push_back(std::move(results));
            } else {
                // Read in the order in which undo stored them, as both walk the same ranges.
                m_newPageResults[nTaken++].SwapWith(*pPage);
            }
        }
    // Swapping with an empty vector gives the memory back, which clear would not promise.
    if (!m_bDone) std::vector<CPageResults>().swap(m_newPageResults);
    m_bDone = !m_bDone;
    std::swap(doc.m_arrMessageText, m_arrMessageText);
    return true;
}

std::size_t CCalcCommand::GetSize() const
{
    std::size_t n = sizeof *this + m_changed.capacity() * sizeof(m_changed[0]) +
                    m_newPages.capacity() * sizeof(m_newPages[0]) + ResultsBytes(m_newPageResults) +
                    m_arrMessageText.GetSize();
    for (const auto& changed : m_changed) n += changed.second.GetSize() - sizeof changed.second;
    return n;
}

// ---- settings ----

CBuildingNameCommand::CBuildingNameCommand(std::string strBuilding, std::string strDate, std::string strComment)
    : m_strBuilding(std::move(strBuilding)), m_strDate(std::move(strDate)), m_strComment(std::move(strComment))
{
}

// Holds the new texts at first and the old ones after the first swap.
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
    // Taken before all pages are marked, or undo would find every flag set.
    m_flagsBefore = UncalculatedFlags(Pages(doc));
    doc.m_pCnt->m_nRateFormula = m_nRateFormula;
    doc.MarkAllUncalculated();
    doc.LoadPolicyText(kScreen);
    return true;
}

bool CRateFormulaCommand::Undo(CZilvanDoc& doc)
{
    doc.m_pCnt->m_nRateFormula = m_nBefore;
    RestoreUncalculated(Pages(doc), m_flagsBefore);
    doc.LoadPolicyText(kScreen);
    return true;
}

// Each flag counts as one bit: 800 flags are 100 bytes.
std::size_t CRateFormulaCommand::GetSize() const { return sizeof *this + m_flagsBefore.capacity() / 8; }

bool CUnitSwitchCommand::Do(CZilvanDoc& doc)
{
    m_nBefore = g_bSIUnit;
    if (m_nBefore == m_nSIUnit) return false;
    std::vector<CPageResults> results;
    results.reserve(Pages(doc).GetCount());
    for (CZilvan& page : Pages(doc)) results.emplace_back(page);
    // Results and messages are copied, not moved out, and reach the members only after the switch
    // succeeded: a failed switch leaves the document its own.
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
    // Put back after the switch, so that nothing it does to results or messages remains. The
    // swapped-out results are then dropped, as Do collects them afresh.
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
    // The three values are saved before the conversion and exchanged by Swap later, so undo does
    // not calculate backwards and brings no rounding.
    m_pages.reserve(Pages(doc).GetCount());
    for (const CZilvan& page : Pages(doc)) m_pages.push_back({page.m_strConcrete, page.m_dQs, page.m_bUncalculated});
    ConvertUnits(*doc.m_pCnt, m_dFactor, m_bRename);
    doc.MarkAllUncalculated();
    return true;
}

// Entries match pages by position, one for each page in list order.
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

std::size_t CUnitConversionCommand::GetSize() const { return sizeof *this + m_pages.capacity() * sizeof(CConverted); }
