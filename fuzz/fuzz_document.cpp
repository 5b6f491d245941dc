// Any bytes opened as a document file, and read as the default file at start-up.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "document/ZilvanDoc.h"
#include "model/Globals.h"
#include "platform/Archive.h"

namespace {

std::filesystem::path ScratchDir()
{
    static const std::filesystem::path dir = [] {
        std::filesystem::path p = std::filesystem::temp_directory_path() / ("zilvan-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return dir;
}

void WriteFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* fp = std::fopen(path.c_str(), "wb");
    if (!fp) return;
    std::fwrite(data, 1, size, fp);
    std::fclose(fp);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path dir = ScratchDir();
    WriteFile(dir / "Zilvan.def", data, size);
    WriteFile(dir / "input.zlv", data, size);
    g_bSIUnit = 0;
    g_strFileVersion.clear();
    {
        CZilvanDoc doc(dir);
        doc.OnNewDocument();
        doc.OnOpenDocument(dir / "input.zlv");
        // Whatever was read must be a project the program can work on.
        doc.UpdateMessageText();
        doc.BuildSheet(0, 0);
    }
    std::filesystem::remove(dir / "Zilvan.def");
    return 0;
}
