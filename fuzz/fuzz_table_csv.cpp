// Any text read as the CSV form of each of the three material tables, in
// both unit systems.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "document/TableCsv.h"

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
    // What the program writes always reads back; from the second round on
    // (once numbers carry the 15 digits written) the text stays the same.
    std::string written = FormatTableCsv(list, bSIUnit);
    for (int nRound = 0; nRound < 2; ++nRound) {
        CObjList<T> again;
        ParseTableCsv(written, "fuzz.csv", bSIUnit, again);
        std::string rewritten = FormatTableCsv(again, bSIUnit);
        if (nRound == 1 && rewritten != written) __builtin_trap();
        written = std::move(rewritten);
    }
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
