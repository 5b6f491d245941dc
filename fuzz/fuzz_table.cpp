// Any bytes read as each of the three material tables.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/ZilvanCnt.h"
#include "platform/Archive.h"

namespace {

template <class T>
void ReadAs(std::string_view bytes)
{
    CObjList<T> list;
    CArchive ar(bytes, ZilvanClasses());
    try {
        LoadObjectList<T>(ar, list);
    } catch (const CArchiveException&) {
    }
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
