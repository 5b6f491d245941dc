// The document file: the tag, the project header, the input unit system and
// the container's formula and pages.

#include <cerrno>
#include <new>

#include "document/ZilvanDoc.h"
#include "model/Globals.h"
#include "platform/Archive.h"
#include "platform/FileLayer.h"

namespace {

const char kSignature[] = "Zilvan";
const char kOpenFailed[] = "ﾄﾞｷｭﾒﾝﾄを開くことに失敗しました。";
const char kSaveFailed[] = "ﾄﾞｷｭﾒﾝﾄの保存に失敗しました。";
const char kBadFormat[] = "予期しないﾌｧｲﾙ形式です。";

// The message for a file that could not be opened or created.
std::string FileErrorMessage(int nErrno, const std::filesystem::path& path, const char* pszOther)
{
    switch (nErrno) {
    case ENOENT:
    case ENOTDIR:
        return path.string() + " が見つかりませんでした。";
    case EACCES:
    case EPERM:
    case EROFS:
        return path.string() + " へのｱｸｾｽは拒否されました。";
    default:
        return pszOther;
    }
}

}  // namespace

std::string CZilvanDoc::SplitFileTag(std::string_view strTag)
{
    std::string tag(strTag);
    std::size_t p = tag.find(' ');
    if (p == std::string::npos || p == 0) {
        g_strFileVersion = std::move(tag);
        return {};
    }
    g_strFileVersion = tag.substr(p + 1);
    return tag.substr(0, p);
}

void CZilvanDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDocument(ar);
        return;
    }
    if (!ReadFileTag(ar)) throw CFileRefusedException("refused");
    ReadProject(ar);
}

void CZilvanDoc::WriteDocument(CArchive& ar)
{
    ar.WriteString(m_strFileTag);
    ar.WriteString(m_strBuilding);
    ar.WriteString(m_strDate);
    ar.WriteString(m_strComment);
    ar.WriteWord(static_cast<std::uint16_t>(g_bSIUnit));
    m_pCnt->Serialize(ar);
}

bool CZilvanDoc::ReadFileTag(CArchive& ar)
{
    g_strFileVersion = ar.ReadString();
    if (SplitFileTag(g_strFileVersion) != kSignature) {
        m_pHost->ShowMessage("Zilvanのデータではありません。");
        return false;
    }
    if (g_strFileVersion > std::string_view(m_strFileTag).substr(m_strFileTag.size() - 4)) {
        m_pHost->ShowMessage("データの読み込み異常です。\nプログラムをバージョンアップして下さい。");
        return false;
    }
    return true;
}

void CZilvanDoc::ReadProject(CArchive& ar)
{
    // Files before 1.01 carry no header: the texts stay as they were.
    std::string strBuilding = m_strBuilding, strDate = m_strDate, strComment = m_strComment;
    if (g_strFileVersion >= "1.01") {
        strBuilding = ar.ReadString();
        strDate = ar.ReadString();
        strComment = ar.ReadString();
    }
    // The tables changed under the old unit system go to its files first.
    SaveTables();
    g_bSIUnit = g_strFileVersion >= "1.02" ? (ar.ReadWord() != 0) : 0;
    LoadTables();

    // The pages go into a container of their own, so that a file that
    // breaks off leaves no half-read project behind.
    CZilvanCnt read;
    read.Serialize(ar);

    m_strBuilding = std::move(strBuilding);
    m_strDate = std::move(strDate);
    m_strComment = std::move(strComment);
    m_sheet.ClearCells();
    m_pCnt->ClearPages();
    m_pCnt->m_nRateFormula = read.m_nRateFormula;
    while (!read.m_listPage.IsEmpty())
        m_pCnt->m_listPage.AddTail(read.m_listPage.Detach(read.m_listPage.GetHeadPosition()));
    ResetCurrentPage();
    BuildSheet(0, 0);
    UpdateMessageText();
    LoadPolicyText(0);
}

bool CZilvanDoc::OnOpenDocument(const std::filesystem::path& path)
{
    std::uint64_t nSize = 0;
    errno = 0;
    CFilePtr fp = OpenFileForReading(path, nSize);
    if (!fp) {
        m_pHost->ShowMessage(FileErrorMessage(errno, path, kOpenFailed));
        return false;
    }
    CArchive ar(fp.get(), nSize, ZilvanClasses());
    try {
        if (!ReadFileTag(ar)) return false;
    } catch (const CArchiveException&) {
        m_pHost->ShowMessage(kBadFormat);
        return false;
    }
    // From here on the header, the unit system and the tables may change:
    // a failure leaves a new project.
    const char* pszFailure = nullptr;
    try {
        ReadProject(ar);
    } catch (const CArchiveException&) {
        pszFailure = kBadFormat;
    } catch (const std::bad_alloc&) {
        pszFailure = kOpenFailed;
    }
    if (pszFailure) {
        m_pHost->ShowMessage(pszFailure);
        ResetToNew();
        return false;
    }
    m_strPathName = path;
    m_bModified = false;
    m_history.Clear();
    ShowPageIndicator();
    m_pHost->UpdateAllViews();
    return true;
}

bool CZilvanDoc::OnSaveDocument(const std::filesystem::path& path)
{
    // Ends any cell editing, so that the value being typed is saved too.
    m_pHost->UpdateAllViews();
    CFileWriteResult result;
    try {
        result = WriteFileAtomically(path, [this](CArchive& ar) { WriteDocument(ar); });
    } catch (const CArchiveException& e) {
        // A text with no form in the file's code page.
        m_pHost->ShowMessage(std::string(e.what()) + "\n" + kSaveFailed);
        return false;
    } catch (const std::bad_alloc&) {
        result = {ENOMEM, false};
    }
    if (!result) {
        m_pHost->ShowMessage(result.m_bCreateFailed ? FileErrorMessage(result.m_nErrno, path, kSaveFailed)
                                                    : std::string(kSaveFailed));
        return false;
    }
    m_strPathName = path;
    m_bModified = false;
    m_history.MarkSaved();
    WriteDefaults();
    return true;
}
