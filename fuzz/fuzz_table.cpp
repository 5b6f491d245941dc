// Any bytes read as each of the three material tables, in memory; what reads
// whole is written back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/document/TableFile.h"

namespace {

template <class T>
void ReadAs(std::string_view bytes)
{
    CObjList<T> list;
    if (!ReadTable(bytes, list)) return;
    std::string written;
    if (!TableBytes(list, written)) return;
    CObjList<T> again;
    std::string rewritten;
    if (!ReadTable(written, again) || !TableBytes(again, rewritten) || rewritten != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAs<CConcreteRaw>(bytes);
    ReadAs<CBarRaw>(bytes);
    ReadAs<CBar>(bytes);
    return 0;
}
