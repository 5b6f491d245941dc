#pragma once
// A material table file: one counted object list of the archive and nothing
// else (no signature, no version).

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "core/document/ProgramFiles.h"
#include "core/model/ZilvanCnt.h"
#include "core/platform/Archive.h"
#include "core/platform/FileLayer.h"
#include "core/platform/FileStamp.h"
#include "core/platform/FormatResult.h"
#include "core/platform/ObjList.h"

// The file names of the tables in the program directory.
inline const char* ConcreteTableName(int bSIUnit) { return bSIUnit ? "ConcRawSI.tbl" : "ConcRaw.tbl"; }
inline const char* BarRawTableName(int bSIUnit) { return bSIUnit ? "BarRawSI.tbl" : "BarRaw.tbl"; }
inline const char* BarShapeTableName() { return "BarShape.tbl"; }

// Whether any of the five table files is there to read.
inline bool FindsTableFile(const CProgramFiles& files)
{
    std::error_code ec;
    for (const char* name :
         {ConcreteTableName(0), ConcreteTableName(1), BarRawTableName(0), BarRawTableName(1), BarShapeTableName()})
        if (std::filesystem::exists(files.ForReading(name), ec)) return true;
    return false;
}

// Reads the bytes of a table file, appending each record to the list in file
// order; a file that cannot be read completely leaves the records before the
// break in the list.
template <class T>
CFormatResult ReadTable(std::string_view bytes, CObjList<T>& list)
{
    return RunFormat([&] {
        CArchive ar(bytes, ZilvanClasses());
        LoadObjectList<T>(ar, list);
    });
}

// The bytes of a table file holding the list (notEncodable for a name with
// no cp932 form).
template <class T>
CFormatResult TableBytes(const CObjList<T>& list, std::string& bytes)
{
    return RunFormat([&] {
        CArchive ar;
        StoreObjectList(ar, list);
        bytes = ar.TakeBytes();
    });
}

// Reads a table file into the list. None when the file cannot be opened (or
// is no regular file): the list stays as it is. Otherwise the list is
// cleared and holds what ReadTable read. pStamp, when given, gets the stamp
// of the file read (none when none was).
template <class T>
std::optional<CFormatResult> ReadTableFile(const std::filesystem::path& path, CObjList<T>& list,
                                           CFileStamp* pStamp = nullptr)
{
    const CInputFile file = OpenFileForReading(path);
    if (pStamp) *pStamp = StampOfFile(file.m_fp.get());
    if (!file) return std::nullopt;
    std::string bytes;
    try {
        if (!ReadFileBytes(file, bytes)) return std::nullopt;
    } catch (const std::bad_alloc&) {
        return CFormatResult{CFormatResult::noMemory, kNoMemoryMessage};
    }
    list.RemoveAll();
    return ReadTable(bytes, list);
}

// What the user is told about a table file that could not be read
// completely: its name ("ConcRaw.tbl を読み込めませんでした。").
std::string TableReadFailure(const std::filesystem::path& path, const CFormatResult& result);

// Writes the list as a table file, replacing any previous one atomically.
// False when the file could not be written (nor a name encoded); the
// previous file then stays as it was.
template <class T>
bool WriteTableFile(const std::filesystem::path& path, const CObjList<T>& list)
{
    std::string bytes;
    return TableBytes(list, bytes) && static_cast<bool>(WriteFileAtomically(path, bytes));
}
