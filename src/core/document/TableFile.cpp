/*
 * Opens regular files for reading and replaces files with given bytes.
 */
#include "document/TableFile.h"

#include <sys/stat.h>

CFilePtr OpenFileForReading(const std::filesystem::path& path, std::uint64_t& nSize)
{
    CFilePtr fp(std::fopen(path.c_str(), "rb"));
    if (!fp) return nullptr;
    struct stat st {};
    // Tested on the open descriptor, not the path, so check and size belong to the file actually
    // read.
    if (fstat(fileno(fp.get()), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    nSize = static_cast<std::uint64_t>(st.st_size);
    return fp;
}

bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes)
{
    return static_cast<bool>(WriteFileAtomically(path, [&](CArchive& ar) { ar.WriteRaw(bytes); }));
}
