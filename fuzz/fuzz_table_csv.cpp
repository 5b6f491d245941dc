// Any bytes read as the CSV form of each of the three material tables, in
// both unit systems.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/document/TableCsv.h"

namespace {

template <class T>
void ReadAs(std::string_view text, int bSIUnit)
{
    CObjList<T> list;
    try {
        ParseTableCsv(text, "fuzz.csv", bSIUnit, list);
    } catch (const CTableCsvException&) {
        return;
    }
    // What the program writes always reads back, bit for bit: the text
    // written again is the same.
    const std::string written = FormatTableCsv(list, bSIUnit);
    CObjList<T> again;
    ParseTableCsv(written, "fuzz.csv", bSIUnit, again);
    if (FormatTableCsv(again, bSIUnit) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int bSIUnit : {0, 1}) {
        ReadAs<CConcreteRaw>(text, bSIUnit);
        ReadAs<CBarRaw>(text, bSIUnit);
        ReadAs<CBar>(text, bSIUnit);
    }
    return 0;
}
