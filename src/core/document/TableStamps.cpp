// The table files as this program read them: a table is written over a file
// that another program changed since only when the user says so.

#include "core/document/TableFile.h"
#include "core/document/ZilvanDoc.h"

template <class T>
std::optional<CFormatResult> CZilvanDoc::ReadTable(std::string_view name, CObjList<T>& list)
{
    CTableStamp& read = m_tableStamps[std::string(name)];
    read.m_path = ProgFileForReading(name);
    return ReadTableFile(read.m_path, list, &read.m_stamp);
}

template <class T>
void CZilvanDoc::WriteTable(std::string_view name, const CObjList<T>& list, int& bModified)
{
    if (!bModified) return;
    const std::filesystem::path path = ProgFileForWriting(name);
    // A file where none was read (a new copy in the user's folder) should not be there.
    auto it = m_tableStamps.find(name);
    const CFileStamp expected =
        it != m_tableStamps.end() && it->second.m_path == path ? it->second.m_stamp : CFileStamp{};
    if (StampOfFile(path) != expected &&
        !m_pHost->AskYesNo(path.string() + " は他で変更されています。上書きしますか？")) {
        m_pHost->ShowMessage(path.string() + " には書き込みません。この表の変更は、この実行の間だけ使われます。");
        bModified = 0;
        return;
    }
    if (!WriteTableFile(path, list)) return;
    bModified = 0;
    m_tableStamps[std::string(name)] = {path, StampOfFile(path)};
}

template std::optional<CFormatResult> CZilvanDoc::ReadTable(std::string_view, CObjList<CConcreteRaw>&);
template std::optional<CFormatResult> CZilvanDoc::ReadTable(std::string_view, CObjList<CBarRaw>&);
template std::optional<CFormatResult> CZilvanDoc::ReadTable(std::string_view, CObjList<CBar>&);
template void CZilvanDoc::WriteTable(std::string_view, const CObjList<CConcreteRaw>&, int&);
template void CZilvanDoc::WriteTable(std::string_view, const CObjList<CBarRaw>&, int&);
template void CZilvanDoc::WriteTable(std::string_view, const CObjList<CBar>&, int&);
