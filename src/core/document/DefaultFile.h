#pragma once
// The default file "Zilvan.def" as bytes in memory: the unit system (and
// reduction formula) of the last document saved, for the next start.

#include <string>
#include <string_view>

#include "core/platform/FormatResult.h"

inline constexpr char kDefaultFileName[] = "Zilvan.def";

// What a default file holds; older files hold less.
struct CDefaults {
    bool m_bHasUnit = false;
    int m_bSIUnit = 0;
    bool m_bHasFormula = false;
    int m_nRateFormula = 0;
};

// Reads a default file; sets g_strFileVersion from its tag (whose signature
// is not checked; a newer version reads like this program's). A file that
// breaks off keeps in defaults what was read before the break.
CFormatResult ReadDefaultFile(std::string_view bytes, CDefaults& defaults);

// The bytes of a default file of the newest format.
std::string DefaultFileBytes(int bSIUnit, int nRateFormula);
