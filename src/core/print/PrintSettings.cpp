#include "print/PrintSettings.h"

#include <string_view>

#include "platform/ProfileStore.h"

namespace {

constexpr std::string_view kSection = "Print";

struct IntKey {
    std::string_view key;
    int CPrintSettings::*field;
};

// The integer keys, in the order they are written.
constexpr IntKey kIntKeys[] = {
    {"IsDescript", &CPrintSettings::m_bIsDescript},
    {"IsWarning", &CPrintSettings::m_bIsWarning},
    {"IsPageNo", &CPrintSettings::m_bIsPageNo},
    {"OutputColm", &CPrintSettings::m_nOutputColm},
    {"OutputRow", &CPrintSettings::m_nOutputRow},
    {"LineMax", &CPrintSettings::m_nLineMax},
    {"TopWhite", &CPrintSettings::m_nTopWhite},
    {"LeftWhite", &CPrintSettings::m_nLeftWhite},
    {"PageNo", &CPrintSettings::m_nPageNo},
    {"PagePosX", &CPrintSettings::m_nPagePosX},
    {"PagePosY", &CPrintSettings::m_nPagePosY},
    {"PageTB", &CPrintSettings::m_nPageTB},
    {"PageLCR", &CPrintSettings::m_nPageLCR},
    {"SIUnitFlag", &CPrintSettings::m_nOutputUnits},
};

constexpr std::string_view kPageFormatKey = "PageFormat";

}  // namespace

void CPrintSettings::ReadProfile(const CProfileStore& profile)
{
    const CPrintSettings defaults;
    for (const IntKey& k : kIntKeys) this->*k.field = profile.GetProfileInt(kSection, k.key, defaults.*k.field);
    m_strPageFormat = profile.GetProfileString(kSection, kPageFormatKey, defaults.m_strPageFormat);
}

void CPrintSettings::WriteProfile(CProfileStore& profile) const
{
    for (const IntKey& k : kIntKeys) profile.WriteProfileInt(kSection, k.key, this->*k.field);
    profile.WriteProfileString(kSection, kPageFormatKey, m_strPageFormat);
}
