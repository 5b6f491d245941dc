// Any bytes read as the install list "Program.txt".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/install/InstallList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CInstallList list = ParseInstallList(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const CInstallFile& file : list.m_files) {
        // Tokens hold no separator, and every state is one the dialog knows.
        if (file.m_nState > kInstallFixed) __builtin_trap();
        if (file.m_strFileName.find_first_of(" \t\n") != std::string::npos) __builtin_trap();
        if (file.m_strDescription.find_first_of(" \t\n") != std::string::npos) __builtin_trap();
    }
    if (list.m_strFolder.find('\n') != std::string::npos) __builtin_trap();
    return 0;
}
