/*
 * Carries out the commands on the open project and keeps its pages, sheet, texts and history in
 * step. An undoable edit goes through Execute, which runs a command, notes the current page before
 * and after it, and pushes it on the history; undo and redo come back through ShowStep. Browsing
 * goes through ShowPage and SetCurrent and leaves no history. The sheet and the views are
 * refreshed once the pages are settled. The input unit system is the global g_bSIUnit, so tables,
 * sheet and policy text have to follow together when it changes.
 */
#include "core/document/ZilvanDoc.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/calc/MessageText.h"
#include "core/document/EditCommands.h"
#include "core/model/Globals.h"
#include "core/platform/MemoryProfileStore.h"
#include "core/print/PolicyText.h"

namespace {

// The window of a document that has none: shows nothing, answers Cancel.
class CNoHost : public CDocHost {
public:
    void ShowPageIndicator(const std::string&) override {}
    void UpdateAllViews() override {}
    void ShowMessage(const std::string&) override {}
    bool AskOkCancel(const std::string&) override { return false; }
    bool AskYesNo(const std::string&) override { return false; }
};

// Stands in for a missing window, so that m_pHost can be called without a null test. It has no
// state, so several documents can share it.
CNoHost g_noHost;

// The local date and time as a new project's date text.
std::string NowText()
{
    std::time_t t = std::time(nullptr);
    std::tm tmLocal{};
    localtime_r(&t, &tmLocal);
    char sz[32];
    std::strftime(sz, sizeof sz, "%Y/%m/%d %H:%M", &tmLocal);
    return sz;
}

}  // namespace

CZilvanDoc::CZilvanDoc(CProgramFiles files, CProfileStore* pProfile, const CFontSource* pFonts)
    : m_pCnt(std::make_unique<CZilvanCnt>()), m_files(std::move(files)), m_pHost(&g_noHost), m_pProfile(pProfile)
{
    // A profile passed in is not owned and must outlive the document, which writes to it in the
    // destructor.
    if (!m_pProfile) {
        m_pOwnProfile = std::make_unique<CMemoryProfileStore>();
        m_pProfile = m_pOwnProfile.get();
    }
    // Runs first, because the default file sets the unit system by which the tables and the policy
    // text are then read.
    ReadDefaults();
    // A table that cannot be read completely keeps the records read so far.
    LoadTables();
    LoadBarShapes();
    LoadPolicyText(kScreen);
    m_lfPrint = ReadPrintFont(*m_pProfile, pFonts);
    m_printSettings.ReadProfile(*m_pProfile);
}

CZilvanDoc::~CZilvanDoc()
{
    // Needs the tables in m_pCnt, so it runs before the reset. It may ask the user about a file,
    // so the host must still exist or have been taken off with SetHost(nullptr).
    SaveTables();
    SaveBarShapes();
    // The cells point into the pages: they go first.
    m_sheet.ClearCells();
    m_pCnt.reset();
    WritePrintFont(*m_pProfile, m_lfPrint);
    m_printSettings.WriteProfile(*m_pProfile);
}

void CZilvanDoc::SetHost(CDocHost* pHost) { m_pHost = pHost ? pHost : &g_noHost; }

std::string CZilvanDoc::GetTitle() const
{
    return m_strPathName.empty() ? std::string("無題") : m_strPathName.filename().string();
}

bool CZilvanDoc::OnNewDocument()
{
    m_strPathName.clear();
    m_fileStamp = {};
    SetModifiedFlag(false);
    m_strBuilding.clear();
    m_strComment.clear();
    m_strDate = NowText();
    // Leaves no current page, so the InsertPage below makes a page of defaults that inherits
    // nothing from the old project.
    ReplacePages({});
    m_pCnt->m_carried.Clear();
    m_pCnt->m_nRateFormula = 0;
    m_carriedOutcome = {};
    m_extOthers.clear();
    m_history.Clear();
    InsertPage();
    BuildSheet(kWithLabels, kInputUnits);
    LoadPolicyText(kScreen);
    ShowPageIndicator();
    m_pHost->UpdateAllViews();
    return true;
}

void CZilvanDoc::ResetToNew() { OnNewDocument(); }

// ---- derived texts ----

void CZilvanDoc::BuildSheet(ESheetLabels eLabels, ESheetUnits eUnits)
{
    m_sheet.BuildSheet(GetCurrentPage(), *m_pCnt, eLabels, eUnits, m_printSettings.m_nOutputUnits);
}

void CZilvanDoc::LoadPolicyText(EPolicyUnits eUnits)
{
    m_arrPolicyText = MakePolicyText(eUnits == kPrint ? m_printSettings.m_nOutputUnits : g_bSIUnit);
}

std::vector<std::string> CZilvanDoc::MakePolicyText(int nSI) const
{
    return ReadPolicyText(m_files.ProgDir(), nSI, g_bSIUnit, m_pCnt->m_nRateFormula);
}

void CZilvanDoc::UpdateMessageText() { BuildMessageText(m_pCnt->m_listPage, m_arrMessageText); }

bool CZilvanDoc::AppendPageMessages(const CZilvan& page) { return ::AppendPageMessages(page, m_arrMessageText) != 0; }

// ---- pages ----

std::unique_ptr<CZilvan> CZilvanDoc::MakeNewPage() const
{
    auto pPage = std::make_unique<CZilvan>(g_bSIUnit);
    if (const CZilvan* pCurrent = GetCurrentPage()) pPage->InheritInputsFrom(*pCurrent);
    return pPage;
}

// Runs the command directly instead of through Execute, so the history gets no entry to undo.
void CZilvanDoc::InsertPage() { CInsertPageCommand(MakeNewPage()).Do(*this); }

std::string CZilvanDoc::PageIndicatorText() const
{
    char sz[32];
    std::snprintf(sz, sizeof sz, "%d/%d", m_bCurrent ? m_nCurrent + 1 : 0, GetPageCount());
    return sz;
}

void CZilvanDoc::ShowPageIndicator() { m_pHost->ShowPageIndicator(PageIndicatorText()); }

void CZilvanDoc::ShowCurrentPage()
{
    BuildSheet(kWithLabels, kInputUnits);
    ShowPageIndicator();
    m_pHost->UpdateAllViews();
}

int CZilvanDoc::FindPage(std::string_view mark) const
{
    int nIndex = 0;
    for (const CZilvan& page : m_pCnt->m_listPage) {
        if (page.m_strMark == mark) return nIndex;
        ++nIndex;
    }
    return -1;
}

bool CZilvanDoc::SetCurrentPage(int nIndex)
{
    // This lookup is the range check of the browsing commands: OnPagePrev on the first page asks
    // for -1, OnPageNext on the last one for the page count, and both end here without a change.
    if (!m_pCnt->m_listPage.GetAtIndex(nIndex)) return false;
    SetCurrent(true, nIndex);
    return true;
}

void CZilvanDoc::ShowPage(int nIndex)
{
    if (SetCurrentPage(nIndex)) ShowCurrentPage();
}

void CZilvanDoc::SetCurrent(bool bPage, int nIndex)
{
    m_bCurrent = bPage;
    m_nCurrent = nIndex;
}

void CZilvanDoc::ResetCurrentPage() { SetCurrent(!m_pCnt->m_listPage.IsEmpty(), 0); }

void CZilvanDoc::ReplacePages(CPageList&& pages)
{
    m_sheet.ClearCells();
    m_pCnt->ClearPages();
    m_pCnt->m_listPage.Append(std::move(pages));
    ResetCurrentPage();
}

std::unique_ptr<CZilvan> CZilvanDoc::DetachPage(int nIndex)
{
    m_sheet.ClearCells();
    // The current index is not adjusted. When page 2 of five is current and taken out, index 2
    // names the former page 3; when the page at the tail goes, it names none.
    return m_pCnt->m_listPage.Detach(static_cast<std::size_t>(nIndex));
}

void CZilvanDoc::RestoreCurrentPlace(const CPagePlace& place)
{
    // A place that had no page, or whose page does not exist now, ends as no current page with its
    // index kept: index 3 in a project of three pages does so.
    if (!place.m_bPage || !SetCurrentPage(place.m_nIndex)) SetCurrent(false, place.m_nIndex);
}

bool CZilvanDoc::CanGoFirst() const { return GetPageCount() > 0 && m_nCurrent != 0; }
// The count is tested because in an empty project index 0 gives 0 + 1 != 0, which would enable the
// command.
bool CZilvanDoc::CanGoLast() const { return GetPageCount() > 0 && m_nCurrent + 1 != GetPageCount(); }
bool CZilvanDoc::CanJump() const { return GetPageCount() >= 2; }
bool CZilvanDoc::CanDeletePage() const { return GetPageCount() > 0; }

void CZilvanDoc::OnPageFirst() { ShowPage(0); }
void CZilvanDoc::OnPagePrev()
{
    if (m_bCurrent) ShowPage(m_nCurrent - 1);
}
void CZilvanDoc::OnPageNext()
{
    if (m_bCurrent) ShowPage(m_nCurrent + 1);
}
void CZilvanDoc::OnPageLast() { ShowPage(GetPageCount() - 1); }
void CZilvanDoc::OnJumpPage(int nIndex) { ShowPage(nIndex); }

void CZilvanDoc::OnPageInsert()
{
    Execute(std::make_unique<CInsertPageCommand>(MakeNewPage()), "ページの挿入");
    ShowCurrentPage();
}

void CZilvanDoc::OnPageCopy()
{
    const CZilvan* pCurrent = GetCurrentPage();
    if (!pCurrent) return;
    Execute(std::make_unique<CInsertPageCommand>(std::make_unique<CZilvan>(*pCurrent)), "ページの複写");
    ShowCurrentPage();
}

bool CZilvanDoc::OnPageDelete()
{
    if (!m_bCurrent) return false;
    if (!m_pHost->AskOkCancel("現在のページを削除します。")) return false;
    Execute(std::make_unique<CDeletePageCommand>(), "ページの削除");
    ShowCurrentPage();
    return true;
}

bool CZilvanDoc::OnCalcPage()
{
    if (!Execute(std::make_unique<CCalcCommand>(false), "このページの計算")) return false;
    m_pHost->UpdateAllViews();
    return !m_arrMessageText.empty();
}

bool CZilvanDoc::OnCalcAll()
{
    Execute(std::make_unique<CCalcCommand>(true), "全ページの計算");
    m_pHost->UpdateAllViews();
    return !m_arrMessageText.empty();
}

bool CZilvanDoc::HasUncalculatedPages() const
{
    for (const CZilvan& page : m_pCnt->m_listPage)
        if (page.m_bUncalculated) return true;
    return false;
}

void CZilvanDoc::MarkAllUncalculated()
{
    for (CZilvan& page : m_pCnt->m_listPage) page.m_bUncalculated = true;
}

void CZilvanDoc::OnTableChanged()
{
    ++m_nTableChanges;
    MarkAllUncalculated();
}

bool CZilvanDoc::MovePage(int nIndex, int nDelta)
{
    return Execute(std::make_unique<CMovePageCommand>(nIndex, nDelta), "ページの移動");
}

// ---- the undo history ----

bool CZilvanDoc::Execute(std::unique_ptr<CEditCommand> pCommand, std::string strName)
{
    pCommand->m_strName = std::move(strName);
    // The two places are taken around Do, which may change the current page; undo goes back to the
    // first and redo to the second.
    pCommand->m_placeBefore = GetCurrentPlace();
    // Lets ShowStep notice a table edit made since: a command stamped 2 and undone when the count
    // is 3 has every page marked uncalculated.
    pCommand->m_nTableChanges = m_nTableChanges;
    if (!pCommand->Do(*this)) return false;
    pCommand->m_placeAfter = GetCurrentPlace();
    m_history.Push(std::move(pCommand));
    SetModifiedFlag();
    return true;
}

bool CZilvanDoc::OnEditUndo()
{
    const CEditCommand* pCommand = m_history.Undo(*this);
    if (pCommand) ShowStep(*pCommand, pCommand->m_placeBefore);
    return pCommand != nullptr;
}

bool CZilvanDoc::OnEditRedo()
{
    const CEditCommand* pCommand = m_history.Redo(*this);
    if (pCommand) ShowStep(*pCommand, pCommand->m_placeAfter);
    return pCommand != nullptr;
}

std::string CZilvanDoc::GetUndoName() const
{
    const CEditCommand* pCommand = m_history.NextUndo();
    return pCommand ? pCommand->m_strName : std::string();
}

std::string CZilvanDoc::GetRedoName() const
{
    const CEditCommand* pCommand = m_history.NextRedo();
    return pCommand ? pCommand->m_strName : std::string();
}

void CZilvanDoc::ShowStep(const CEditCommand& command, const CPagePlace& place)
{
    // What it brought back was calculated with tables that have changed since.
    if (command.m_nTableChanges != m_nTableChanges) MarkAllUncalculated();
    // The history has already put the pages back, so the stored index fits the list again.
    // ShowCurrentPage has to come after it, as it builds the sheet from the current page.
    RestoreCurrentPlace(place);
    SetModifiedFlag(!m_history.IsAtSaved());
    ShowCurrentPage();
}

void CZilvanDoc::StoreCellValue(const CSheetCell& cell, const CCellInput& value)
{
    if (CellHolds(cell, value)) {
        SetModifiedFlag();
        return;
    }
    // The lambda holds references to this call's arguments, so it may run only before this call
    // returns. Its page argument is unused because the cell itself points into the current page.
    Execute(std::make_unique<CPageEditCommand>([&cell, &value](CZilvan&) { WriteCell(cell, value); }),
            CellChangeName(cell));
}

// Writes straight into the page without a history entry; EndCellChoice has to follow to keep the
// name as a change or take it back.
void CZilvanDoc::ChooseCellName(const CSheetCell& cell, const std::string& strName) { cell.SetString(strName); }

void CZilvanDoc::EndCellChoice(const CSheetCell& cell, const std::string& strOpened, bool bKeep)
{
    const std::string strChosen = cell.GetString();
    if (strChosen == strOpened) return;
    // The opening name has to be back in the cell first. Otherwise StoreCellValue would find the
    // chosen name there already and keep no change. Opened with A, then B and C chosen: the one
    // change kept is A to C, and undo gives A.
    cell.SetString(strOpened);
    if (bKeep) StoreCellValue(cell, strChosen);
}

void CZilvanDoc::StoreWallBar(const CWallBarInput& bars)
{
    CZilvan* pPage = GetCurrentPage();
    if (!pPage) return;
    if (WallBarOf(*pPage) == bars) {
        SetModifiedFlag();
        return;
    }
    Execute(std::make_unique<CPageEditCommand>([&bars](CZilvan& page) { SetWallBar(page, bars); }), "壁配筋の変更");
}

// ---- printing ----

void CZilvanDoc::SetPrintFont(const CPrintFont& font)
{
    // The font is no part of the project: there is no history entry and no modified flag, and the
    // destructor writes it to the profile.
    m_lfPrint = font;
    m_pHost->UpdateAllViews();
}

// ---- settings commands ----

void CZilvanDoc::ApplyBuildingName(std::string strBuilding, std::string strDate, std::string strComment)
{
    if (strBuilding == m_strBuilding && strDate == m_strDate && strComment == m_strComment)
        SetModifiedFlag();
    else
        Execute(std::make_unique<CBuildingNameCommand>(std::move(strBuilding), std::move(strDate),
                                                       std::move(strComment)),
                "建物名称の変更");
}

void CZilvanDoc::ApplyRateFormula(int nRateFormula)
{
    if (nRateFormula == m_pCnt->m_nRateFormula) {
        LoadPolicyText(kScreen);
        SetModifiedFlag();
    } else {
        Execute(std::make_unique<CRateFormulaCommand>(nRateFormula), "基本条件の変更");
    }
    BuildSheet(kWithLabels, kInputUnits);
    m_pHost->UpdateAllViews();
}

bool CZilvanDoc::SwitchToSI() { return SwitchUnitsStep(1); }
bool CZilvanDoc::SwitchToGravity() { return SwitchUnitsStep(0); }

bool CZilvanDoc::SwitchUnitsStep(int nSI)
{
    // When the wanted system is already in force, this gives true without running a command, so
    // the history and the modified flag stay as they are.
    return g_bSIUnit == nSI || Execute(std::make_unique<CUnitSwitchCommand>(nSI), "入力単位の切り替え");
}

bool CZilvanDoc::SwitchUnits(int nSI)
{
    if (g_bSIUnit == nSI) return true;
    // The step that can fail comes first, so that after a failure no page has lost its results.
    std::string strFailure = SwitchTables(nSI);
    if (!strFailure.empty()) {
        m_pHost->ShowMessage(strFailure + "\nｺﾏﾝﾄﾞの実行に失敗しました。");
        return false;
    }
    // The results were in the other units: only a new calculation gives them.
    for (CZilvan& page : m_pCnt->m_listPage) page.ClearResults();
    m_arrMessageText.clear();  // no page has a message now
    MarkAllUncalculated();
    BuildSheet(kWithLabels, kInputUnits);
    LoadPolicyText(kScreen);
    m_pHost->UpdateAllViews();
    SetModifiedFlag();
    return true;
}

bool CZilvanDoc::ApplyWallImport(CWallImport&& import)
{
    if (import.m_changes.empty() && import.m_added.IsEmpty()) return false;
    // The changes name their pages by index, so a page inserted or moved since the file was read
    // would send values to another page.
    Execute(std::make_unique<CWallImportCommand>(std::move(import.m_changes), std::move(import.m_added)),
            "CSVからの取込");
    ShowCurrentPage();
    return true;
}

void CZilvanDoc::ApplyUnitConversion(double dFactor, bool bRename, bool bSwitchToSI)
{
    // The group makes one undo take back both steps. With dFactor 9.8 a shear force of 10 first
    // becomes 98, and only then are the units switched.
    auto pSteps = std::make_unique<CCommandGroup>();
    pSteps->Add(std::make_unique<CUnitConversionCommand>(dFactor, bRename));
    if (bSwitchToSI) pSteps->Add(std::make_unique<CUnitSwitchCommand>(1));
    Execute(std::move(pSteps), "単位変換");
    BuildSheet(kWithLabels, kInputUnits);
    m_pHost->UpdateAllViews();
}
