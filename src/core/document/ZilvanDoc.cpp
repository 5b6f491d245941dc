#include "document/ZilvanDoc.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "calc/MessageText.h"
#include "document/UnitConversion.h"
#include "model/Globals.h"
#include "platform/Archive.h"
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
    try {
        LoadTables();
    } catch (const CArchiveException&) {
    }
    try {
        LoadBarShapes();
    } catch (const CArchiveException&) {
    }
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
    m_bModified = false;
    m_strBuilding.clear();
    m_strComment.clear();
    m_strDate = NowText();
    m_sheet.ClearCells();
    m_pCnt->ClearPages();
    m_pCnt->m_nRateFormula = 0;
    SetCurrent(nullptr, 0);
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

POSITION CZilvanDoc::InsertPage()
{
    auto pPage = std::make_unique<CZilvan>();
    pPage->m_bUncalculated = true;
    if (g_bSIUnit) pPage->m_strConcrete = "Fc21";
    const CZilvan* pCurrent = GetCurrentPage();
    if (pCurrent) pPage->InheritInputsFrom(*pCurrent);
    POSITION pos = m_pCnt->m_listPage.InsertAfter(m_posCurrent, std::move(pPage));
    SetCurrent(pos, pCurrent ? m_nCurrent + 1 : GetPageCount() - 1);
    return pos;
}

std::string CZilvanDoc::PageIndicatorText() const
{
    char sz[32];
    std::snprintf(sz, sizeof sz, "%d/%d", m_posCurrent ? m_nCurrent + 1 : 0, GetPageCount());
    return sz;
}

void CZilvanDoc::ShowPageIndicator() { m_pHost->ShowPageIndicator(PageIndicatorText()); }

void CZilvanDoc::ShowCurrentPage()
{
    BuildSheet(0, 0);
    ShowPageIndicator();
    m_pHost->UpdateAllViews();
}

bool CZilvanDoc::SetCurrentPage(int nIndex)
{
    POSITION pos = m_pCnt->m_listPage.FindIndex(nIndex);
    if (!pos) return false;
    SetCurrent(pos, nIndex);
    return true;
}

void CZilvanDoc::ShowPage(POSITION pos, int nIndex)
{
    if (!pos) return;
    SetCurrent(pos, nIndex);
    ShowCurrentPage();
}

void CZilvanDoc::SetCurrent(POSITION pos, int nIndex)
{
    m_posCurrent = pos;
    m_nCurrent = nIndex;
}

void CZilvanDoc::ResetCurrentPage() { SetCurrent(m_pCnt->m_listPage.GetHeadPosition(), 0); }

bool CZilvanDoc::CanGoFirst() const { return GetPageCount() > 0 && m_nCurrent != 0; }
bool CZilvanDoc::CanGoLast() const { return GetPageCount() > 0 && m_nCurrent + 1 != GetPageCount(); }
bool CZilvanDoc::CanJump() const { return GetPageCount() >= 2; }
bool CZilvanDoc::CanDeletePage() const { return GetPageCount() > 0; }

void CZilvanDoc::OnPageFirst() { ShowPage(m_pCnt->m_listPage.GetHeadPosition(), 0); }
void CZilvanDoc::OnPagePrev() { ShowPage(CPageList::PrevPosition(m_posCurrent), m_nCurrent - 1); }
void CZilvanDoc::OnPageNext() { ShowPage(CPageList::NextPosition(m_posCurrent), m_nCurrent + 1); }
void CZilvanDoc::OnPageLast() { ShowPage(m_pCnt->m_listPage.GetTailPosition(), GetPageCount() - 1); }

void CZilvanDoc::OnJumpPage(int nIndex)
{
    if (SetCurrentPage(nIndex)) ShowCurrentPage();
}

void CZilvanDoc::OnPageInsert()
{
    InsertPage();
    SetModifiedFlag();
    ShowCurrentPage();
}

bool CZilvanDoc::OnPageDelete()
{
    if (!m_posCurrent) return false;
    if (!m_pHost->AskOkCancel("現在のページを削除します。")) return false;
    // The page before the deleted one becomes current, or the new first page.
    POSITION posPrev = CPageList::PrevPosition(m_posCurrent);
    m_sheet.ClearCells();
    m_pCnt->m_listPage.RemoveAt(m_posCurrent);
    if (m_pCnt->m_listPage.IsEmpty())
        SetCurrent(nullptr, -1);
    else if (posPrev)
        SetCurrent(posPrev, m_nCurrent - 1);
    else
        ResetCurrentPage();
    SetModifiedFlag();
    ShowCurrentPage();
    return true;
}

bool CZilvanDoc::OnCalcPage()
{
    CZilvan* pPage = GetCurrentPage();
    if (!pPage) return false;
    m_pCnt->CheckWall(*pPage);
    pPage->m_bUncalculated = false;
    m_arrMessageText.clear();
    bool bMessages = AppendPageMessages(*pPage);
    SetModifiedFlag();
    m_pHost->UpdateAllViews();
    return bMessages;
}

bool CZilvanDoc::OnCalcAll()
{
    m_arrMessageText.clear();
    bool bMessages = false;
    for (POSITION pos = m_pCnt->m_listPage.GetHeadPosition(); pos;) {
        CZilvan& page = *CPageList::GetNext(pos);
        m_pCnt->CheckWall(page);
        page.m_bUncalculated = false;
        if (AppendPageMessages(page)) bMessages = true;
    }
    SetModifiedFlag();
    m_pHost->UpdateAllViews();
    return bMessages;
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
    int nTarget = nIndex + nDelta;
    if ((nDelta != -1 && nDelta != 1) || nTarget < 0 || nTarget >= GetPageCount()) return false;
    CPageList& list = m_pCnt->m_listPage;
    POSITION pos = list.FindIndex(nIndex);
    if (!pos) return false;
    POSITION posOther = nDelta < 0 ? CPageList::PrevPosition(pos) : CPageList::NextPosition(pos);
    std::unique_ptr<CZilvan> pPage = list.Detach(pos);
    SetCurrent(nDelta < 0 ? list.InsertBefore(posOther, std::move(pPage)) : list.InsertAfter(posOther, std::move(pPage)),
               nTarget);
    SetModifiedFlag();
    return true;
}

// ---- settings commands ----

void CZilvanDoc::ApplyBuildingName(std::string strBuilding, std::string strDate, std::string strComment)
{
    m_strBuilding = std::move(strBuilding);
    m_strDate = std::move(strDate);
    m_strComment = std::move(strComment);
    SetModifiedFlag();
}

void CZilvanDoc::ApplyRateFormula(int nRateFormula)
{
    m_pCnt->m_nRateFormula = nRateFormula;
    MarkAllUncalculated();
    BuildSheet(0, 0);
    LoadPolicyText(0);
    m_pHost->UpdateAllViews();
    SetModifiedFlag();
}

bool CZilvanDoc::SwitchToSI() { return SwitchUnits(1); }
bool CZilvanDoc::SwitchToGravity() { return SwitchUnits(0); }

bool CZilvanDoc::SwitchUnits(int nSI)
{
    if (g_bSIUnit == nSI) return true;
    SaveTables();
    g_bSIUnit = nSI;
    try {
        LoadTables();
    } catch (const CArchiveException&) {
        m_pHost->ShowMessage("ｺﾏﾝﾄﾞの実行に失敗しました。");
        return false;
    }
    MarkAllUncalculated();
    BuildSheet(0, 0);
    LoadPolicyText(0);
    m_pHost->UpdateAllViews();
    SetModifiedFlag();
    return true;
}

void CZilvanDoc::ApplyUnitConversion(double dFactor, bool bRename)
{
    ConvertUnits(*m_pCnt, dFactor, bRename);
    MarkAllUncalculated();
    BuildSheet(0, 0);
    m_pHost->UpdateAllViews();
    SetModifiedFlag();
}
