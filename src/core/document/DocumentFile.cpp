// The document's open and save around the document file format: choosing
// the file, putting the tables of the file's unit system in place, swapping
// the project in, and the messages.

#include <new>

#include "core/calc/MessageText.h"
#include "core/document/CarriedMaterials.h"
#include "core/document/PageDigest.h"
#include "core/document/ZilvanDoc.h"
#include "core/model/Globals.h"
#include "core/platform/FileLayer.h"

namespace {

const char kOpenFailed[] = "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。";
const char kSaveFailed[] = "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。";

// Whether path names the project's own file, through whatever links.
bool IsOwnFile(const std::filesystem::path& path, const std::filesystem::path& own)
{
    if (own.empty()) return false;
    std::error_code ec;
    const std::filesystem::path a = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    const std::filesystem::path b = std::filesystem::weakly_canonical(own, ec);
    return !ec && a == b;
}

}  // namespace

bool CZilvanDoc::OnOpenDocument(const std::filesystem::path& path)
{
    const CInputFile file = OpenFileForReading(path);
    if (!file) {
        m_pHost->ShowMessage(file.m_result.Message(kOpenFailed));
        return false;
    }
    return OpenProject(
        [&file](CProjectFile& project) {
            // Parsed in place where the file is mapped.
            CFileBytes bytes;
            // A file that could not be read is no damaged file: nothing is reset.
            if (!bytes.Open(file)) return CFormatResult{CFormatResult::refused, kOpenFailed};
            return ReadProjectFile(bytes.View(), project, [&bytes](const char* p) { bytes.ReleaseBefore(p); });
        },
        path, false, StampOfFile(file.m_fp.get()));
}

bool CZilvanDoc::OpenDocumentBytes(std::string_view bytes, const std::filesystem::path& pathName, bool bModified)
{
    // The file of that name from now on is the one this project replaces.
    const CFileStamp stamp = pathName.empty() ? CFileStamp{} : StampOfFile(pathName);
    return OpenProject([bytes](CProjectFile& project) { return ReadProjectFile(bytes, project); }, pathName, bModified,
                       stamp);
}

bool CZilvanDoc::OpenProject(const std::function<CFormatResult(CProjectFile&)>& read,
                             const std::filesystem::path& pathName, bool bModified, const CFileStamp& stamp)
{
    // Everything is read aside first: what fails before the swap changes nothing.
    std::string strFailure;
    std::vector<std::string> notices;  // the boxes of a project that opened
    bool bReset = false;
    try {
        CProjectFile project;
        CFormatResult result = read(project);
        if (!result) {
            strFailure = result.m_strMessage;
            // A file that breaks off after its tag leaves no half-read project.
            bReset = result.m_status == CFormatResult::broken && project.m_bTagAccepted;
        } else {
            CMessageLines messages;
            BuildMessageText(project.m_cnt.m_listPage, messages);
            strFailure = SwitchTables(project.m_bSIUnit);
            if (strFailure.empty()) {
                if (project.m_bHasHeader) {
                    m_strBuilding = std::move(project.m_strBuilding);
                    m_strDate = std::move(project.m_strDate);
                    m_strComment = std::move(project.m_strComment);
                }
                ReplacePages(std::move(project.m_cnt.m_listPage));
                m_pCnt->m_nRateFormula = project.m_cnt.m_nRateFormula;
                m_arrMessageText = std::move(messages);
                TakeExtras(project.m_extras, project.m_bSIUnit);
                if (!project.m_strExtrasFailure.empty()) notices.push_back(project.m_strExtrasFailure);
                if (std::string strDiffer = m_carriedOutcome.DifferenceMessage(); !strDiffer.empty())
                    notices.push_back(std::move(strDiffer));
            }
        }
    } catch (const std::bad_alloc&) {
        strFailure = kNoMemoryMessage;
    }
    if (!strFailure.empty()) {
        m_pHost->ShowMessage(strFailure);
        if (bReset) ResetToNew();
        return false;
    }
    BuildSheet(kWithLabels, kInputUnits);
    LoadPolicyText(kScreen);
    m_strPathName = pathName;
    m_fileStamp = stamp;
    SetModifiedFlag(bModified);
    m_history.Clear();
    if (bModified) m_history.MarkNotSaved();
    ShowPageIndicator();
    m_pHost->UpdateAllViews();
    for (const std::string& strNotice : notices) m_pHost->ShowMessage(strNotice);
    return true;
}

void CZilvanDoc::TakeExtras(CProjectExtras& extras, int bSIUnit)
{
    m_carriedOutcome = TakeCarriedMaterials(extras.m_materials, bSIUnit, *m_pCnt);
    MarkChangedPages(*m_pCnt, extras.m_digests);
    m_extOthers = std::move(extras.m_others);
    if (!m_carriedOutcome.HasNotice()) return;
    // The message lines begin with what the project brought.
    CMessageLines lines;
    for (const std::string& line : m_carriedOutcome.NoticeLines()) lines.push_back(line);
    for (const CZilvan& page : m_pCnt->m_listPage) lines.AppendPage(page);
    m_arrMessageText = std::move(lines);
}

CFormatResult CZilvanDoc::DocumentBytes(std::string& bytes) const
{
    CProjectExtras extras;
    CollectUsedMaterials(*m_pCnt, extras.m_materials);
    extras.m_digests = CalculatedDigests(*m_pCnt);
    extras.m_others = m_extOthers;
    return ProjectFileBytes(m_strBuilding, m_strDate, m_strComment, g_bSIUnit, *m_pCnt, bytes, extras);
}

bool CZilvanDoc::OnSaveDocument(const std::filesystem::path& path)
{
    // Ends any cell editing, so that the value being typed is saved too.
    m_pHost->UpdateAllViews();
    // A file there that is not the one this program read or wrote last.
    const CFileStamp there = StampOfFile(path);
    if (IsOwnFile(path, m_strPathName) && there.m_bExists && there != m_fileStamp &&
        !m_pHost->AskYesNo(path.string() + " は他で変更されています。上書きしますか？"))
        return false;
    std::string bytes;
    CFormatResult format = DocumentBytes(bytes);
    if (!format) {
        // A text with no form in the file's code page, or no memory for the bytes.
        m_pHost->ShowMessage(format.m_strMessage + "\n" + kSaveFailed);
        return false;
    }
    const CFileResult result = WriteFileAtomically(path, bytes);
    if (!result) {
        m_pHost->ShowMessage(result.Message(kSaveFailed));
        return false;
    }
    m_strPathName = path;
    m_fileStamp = StampOfFile(path);
    SetModifiedFlag(false);
    m_history.MarkSaved();
    WriteDefaults();
    return true;
}
