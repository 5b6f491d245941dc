#include "document/TableFile.h"

#include <sys/stat.h>

#include <system_error>

CFilePtr OpenFileForReading(const std::filesystem::path& path, std::uint64_t& nSize)
{
    CFilePtr fp(std::fopen(path.c_str(), "rb"));
    if (!fp) return nullptr;
    struct stat st {};
    if (fstat(fileno(fp.get()), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    nSize = static_cast<std::uint64_t>(st.st_size);
    return fp;
}

bool WriteFileBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::path temp = path;
    temp += ".tmp";
    std::FILE* fp = std::fopen(temp.c_str(), "wb");
    if (!fp) return false;
    bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    bOk = std::fclose(fp) == 0 && bOk;
    std::error_code ec;
    if (bOk) std::filesystem::rename(temp, path, ec);
    if (!bOk || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}
