// Any text read as the readable form of each of the three material tables.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/document/TableText.h"

namespace {

template <class T>
void ReadAs(std::string_view text)
{
    std::string written;
    try {
        CObjList<T> list;
        ParseTableText(text, "fuzz.tsv", list);
        written = FormatTableText(list);
    } catch (const CTableTextException&) {
        return;
    }
    // What the program writes reads back to the same text.
    CObjList<T> again;
    ParseTableText(written, "fuzz.tsv", again);
    if (FormatTableText(again) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<CConcreteRaw>(text);
    ReadAs<CBarRaw>(text);
    ReadAs<CBar>(text);
    return 0;
}
