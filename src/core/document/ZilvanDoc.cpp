#include "document/ZilvanDoc.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "calc/MessageText.h"
#include "document/EditCommands.h"
#include "model/Globals.h"
#include "platform/MemoryProfileStore.h"
#include "print/PolicyText.h"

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
    : m_pCnt(std::make_unique<CZilvanCnt>()), m_files(std::move(files)), m_pHost(&g_noHost),
      m_pProfile(pProfile)
{
    if (!m_pProfile) {
        m_pOwnProfile = std::make_unique<CMemoryProfileStore>();
        m_pProfile = m_pOwnProfile.get();
    }
    ReadDefaults();
    // A table that cannot be read completely keeps the records read so far.
    LoadTables();
    LoadBarShapes();
    LoadPolicyText(0);
    m_lfPrint = ReadPrintFont(*m_pProfile, pFonts);
    m_printSettings.ReadProfile(*m_pProfile);
}

CZilvanDoc::~CZilvanDoc()
{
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
    m_sheet.ClearCells();
    m_pCnt->ClearPages();
    m_pCnt->m_nRateFormula = 0;
    m_history.Clear();
    SetCurrent(false, 0);
    InsertPage();
    BuildSheet(0, 0);
    LoadPolicyText(0);
    ShowPageIndicator();
    m_pHost->UpdateAllViews();
    return true;
}

void CZilvanDoc::ResetToNew()
{
    OnNewDocument();
}

// ---- derived texts ----

void CZilvanDoc::BuildSheet(int bValuesOnly, int bUseOutputUnits)
{
    m_sheet.BuildSheet(GetCurrentPage(), *m_pCnt, bValuesOnly, bUseOutputUnits,
                       m_printSettings.m_nOutputUnits);
}

void CZilvanDoc::LoadPolicyText(int bOutputUnits) { m_arrPolicyText = MakePolicyText(bOutputUnits); }

std::vector<std::string> CZilvanDoc::MakePolicyText(int bOutputUnits) const
{
    int nFileSI = bOutputUnits ? m_printSettings.m_nOutputUnits : g_bSIUnit;
    return ReadPolicyText(m_files.ProgDir(), nFileSI, g_bSIUnit, m_pCnt->m_nRateFormula);
}

void CZilvanDoc::UpdateMessageText() { BuildMessageText(m_pCnt->m_listPage, m_arrMessageText); }

bool CZilvanDoc::AppendPageMessages(const CZilvan& page)
{
    return ::AppendPageMessages(page, m_arrMessageText) != 0;
}

// ---- pages ----

std::unique_ptr<CZilvan> CZilvanDoc::MakeNewPage() const
{
    auto pPage = std::make_unique<CZilvan>();
    pPage->m_bUncalculated = true;
    if (g_bSIUnit) pPage->m_strConcrete = "Fc21";
    if (const CZilvan* pCurrent = GetCurrentPage()) pPage->InheritInputsFrom(*pCurrent);
    return pPage;
}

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
    BuildSheet(0, 0);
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

void CZilvanDoc::RestoreCurrentPlace(const CPagePlace& place)
{
    if (!place.m_bPage || !SetCurrentPage(place.m_nIndex)) SetCurrent(false, place.m_nIndex);
}

bool CZilvanDoc::CanGoFirst() const { return GetPageCount() > 0 && m_nCurrent != 0; }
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
    Execute(std::make_unique<CInsertPageCommand>(MakeNewPage()));
    ShowCurrentPage();
}

void CZilvanDoc::OnPageCopy()
{
    const CZilvan* pCurrent = GetCurrentPage();
    if (!pCurrent) return;
    Execute(std::make_unique<CInsertPageCommand>(std::make_unique<CZilvan>(*pCurrent)));
    ShowCurrentPage();
}

bool CZilvanDoc::OnPageDelete()
{
    if (!m_bCurrent) return false;
    if (!m_pHost->AskOkCancel("現在のページを削除します。")) return false;
    Execute(std::make_unique<CDeletePageCommand>());
    ShowCurrentPage();
    return true;
}

bool CZilvanDoc::OnCalcPage()
{
    if (!Execute(std::make_unique<CCalcCommand>(false))) return false;
    m_pHost->UpdateAllViews();
    return !m_arrMessageText.empty();
}

bool CZilvanDoc::OnCalcAll()
{
    Execute(std::make_unique<CCalcCommand>(true));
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

bool CZilvanDoc::MovePage(int nIndex, int nDelta)
{
    return Execute(std::make_unique<CMovePageCommand>(nIndex, nDelta));
}

// ---- the undo history ----

bool CZilvanDoc::Execute(std::unique_ptr<CEditCommand> pCommand)
{
    pCommand->m_placeBefore = GetCurrentPlace();
    if (!pCommand->Do(*this)) return false;
    pCommand->m_placeAfter = GetCurrentPlace();
    m_history.Push(std::move(pCommand));
    SetModifiedFlag();
    return true;
}

bool CZilvanDoc::OnEditUndo()
{
    const CEditCommand* pCommand = m_history.Undo(*this);
    if (pCommand) ShowStep(pCommand->m_placeBefore);
    return pCommand != nullptr;
}

bool CZilvanDoc::OnEditRedo()
{
    const CEditCommand* pCommand = m_history.Redo(*this);
    if (pCommand) ShowStep(pCommand->m_placeAfter);
    return pCommand != nullptr;
}

void CZilvanDoc::ShowStep(const CPagePlace& place)
{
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
    Execute(std::make_unique<CPageEditCommand>([&cell, &value](CZilvan&) { WriteCell(cell, value); }));
}

void CZilvanDoc::StoreWallBar(const CWallBarInput& bars)
{
    CZilvan* pPage = GetCurrentPage();
    if (!pPage) return;
    if (CWallBarInput{pPage->m_strWallBar1, pPage->m_strWallBar2, pPage->m_nArrangement, pPage->m_nWallBarPitch} == bars) {
        SetModifiedFlag();
        return;
    }
    Execute(std::make_unique<CPageEditCommand>([&bars](CZilvan& page) {
        page.m_strWallBar1 = bars.m_strWallBar1;
        page.m_strWallBar2 = bars.m_strWallBar2;
        page.m_nArrangement = bars.m_nArrangement;
        page.m_nWallBarPitch = bars.m_nWallBarPitch;
        page.FormatWallBarText();
    }));
}

// ---- settings commands ----

void CZilvanDoc::ApplyBuildingName(std::string strBuilding, std::string strDate, std::string strComment)
{
    if (strBuilding == m_strBuilding && strDate == m_strDate && strComment == m_strComment)
        SetModifiedFlag();
    else
        Execute(std::make_unique<CBuildingNameCommand>(std::move(strBuilding), std::move(strDate), std::move(strComment)));
}

void CZilvanDoc::ApplyRateFormula(int nRateFormula)
{
    if (nRateFormula == m_pCnt->m_nRateFormula) {
        LoadPolicyText(0);
        SetModifiedFlag();
    } else {
        Execute(std::make_unique<CRateFormulaCommand>(nRateFormula));
    }
    BuildSheet(0, 0);
    m_pHost->UpdateAllViews();
}

bool CZilvanDoc::SwitchToSI() { return SwitchUnitsStep(1); }
bool CZilvanDoc::SwitchToGravity() { return SwitchUnitsStep(0); }

bool CZilvanDoc::SwitchUnitsStep(int nSI)
{
    return g_bSIUnit == nSI || Execute(std::make_unique<CUnitSwitchCommand>(nSI));
}

bool CZilvanDoc::SwitchUnits(int nSI)
{
    if (g_bSIUnit == nSI) return true;
    std::string strFailure = SwitchTables(nSI);
    if (!strFailure.empty()) {
        m_pHost->ShowMessage(strFailure + "\nｺﾏﾝﾄﾞの実行に失敗しました。");
        return false;
    }
    // The results were in the other units: only a new calculation gives them.
    for (CZilvan& page : m_pCnt->m_listPage) page.ClearResults();
    m_arrMessageText.clear();   // no page has a message now
    MarkAllUncalculated();
    BuildSheet(0, 0);
    LoadPolicyText(0);
    m_pHost->UpdateAllViews();
    SetModifiedFlag();
    return true;
}

void CZilvanDoc::ApplyUnitConversion(double dFactor, bool bRename)
{
    Execute(std::make_unique<CUnitConversionCommand>(dFactor, bRename));
    BuildSheet(0, 0);
    m_pHost->UpdateAllViews();
}
