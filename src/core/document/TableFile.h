#pragma once
// A material table file: one counted object list of the archive and nothing
// else (no signature, no version).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "model/ZilvanCnt.h"
#include "platform/Archive.h"
#include "platform/FileLayer.h"
#include "platform/FileStamp.h"
#include "platform/ObjList.h"

// The file names of the tables in the program directory.
inline const char* ConcreteTableName(int bSIUnit) { return bSIUnit ? "ConcRawSI.tbl" : "ConcRaw.tbl"; }
inline const char* BarRawTableName(int bSIUnit) { return bSIUnit ? "BarRawSI.tbl" : "BarRaw.tbl"; }
inline const char* BarShapeTableName() { return "BarShape.tbl"; }

// Reads a table file into the list. When the file cannot be opened, returns
// false and leaves the list as it is. Otherwise the list is cleared and each
// record is appended in file order; a file that cannot be read completely
// throws CArchiveException with the records read so far in the list.
// pStamp, when given, gets the stamp of the file read (none when none was).
template <class T>
bool ReadTableFile(const std::filesystem::path& path, CObjList<T>& list, CFileStamp* pStamp = nullptr)
{
    std::uint64_t nSize = 0;
    CFilePtr fp = OpenFileForReading(path, nSize);
    if (pStamp) *pStamp = StampOfFile(fp.get());
    if (!fp) return false;
    list.RemoveAll();
    CArchive ar(fp.get(), nSize, ZilvanClasses());
    LoadObjectList<T>(ar, list);
    return true;
}

// The bytes of a table file holding the list. Throws CArchiveException
// (notEncodable) for a name with no cp932 form.
template <class T>
std::string TableFileBytes(const CObjList<T>& list)
{
    CArchive ar;
    StoreObjectList(ar, list);
    return ar.Bytes();
}

// Writes the list as a table file, replacing any previous one atomically.
// False when the file could not be written (nor a name encoded); the
// previous file then stays as it was.
template <class T>
bool WriteTableFile(const std::filesystem::path& path, const CObjList<T>& list)
{
    try {
        return static_cast<bool>(WriteFileAtomically(path, [&](CArchive& ar) { StoreObjectList(ar, list); }));
    } catch (const CArchiveException&) {
        return false;
    }
}
