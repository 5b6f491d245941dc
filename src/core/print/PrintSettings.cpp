/*
 * Carries the print settings to and from the profile through one table that pairs each integer key
 * with a pointer to its field. ReadProfile, WriteProfile and KeyKind all walk that table, so one
 * entry makes an integer setting read, written and recognised; the page format, a string, is
 * handled beside it. ReadProfile ends in ClampToRanges, while WriteProfile stores the fields as
 * they stand.
 */
#include "core/print/PrintSettings.h"

#include <algorithm>

#include "core/print/PageFormat.h"

namespace {

struct IntKey {
    std::string_view key;
    int CPrintSettings::*field;
};

// The integer keys, in the order they are written.
constexpr IntKey kIntKeys[] = {
    {"IsDescript", &CPrintSettings::m_bIsDescript}, {"IsWarning", &CPrintSettings::m_bIsWarning},
    {"IsPageNo", &CPrintSettings::m_bIsPageNo},     {"OutputColm", &CPrintSettings::m_nOutputColm},
    {"OutputRow", &CPrintSettings::m_nOutputRow},   {"LineMax", &CPrintSettings::m_nLineMax},
    {"TopWhite", &CPrintSettings::m_nTopWhite},     {"LeftWhite", &CPrintSettings::m_nLeftWhite},
    {"PageNo", &CPrintSettings::m_nPageNo},         {"PagePosX", &CPrintSettings::m_nPagePosX},
    {"PagePosY", &CPrintSettings::m_nPagePosY},     {"PageTB", &CPrintSettings::m_nPageTB},
    {"PageLCR", &CPrintSettings::m_nPageLCR},       {"SIUnitFlag", &CPrintSettings::m_nOutputUnits},
    {"IsHeader", &CPrintSettings::m_bIsHeader},     {"IsSummary", &CPrintSettings::m_bIsSummary},
    {"IsDetail", &CPrintSettings::m_bIsDetail},
};

}  // namespace

void CPrintSettings::ReadProfile(const CProfileStore& profile)
{
    // A fresh object supplies the defaults, so a missing key resets its field even when this
    // object held another value.
    const CPrintSettings defaults;
    for (const IntKey& k : kIntKeys) this->*k.field = profile.GetProfileInt(kSection, k.key, defaults.*k.field);
    m_strPageFormat = profile.GetProfileString(kSection, kPageFormatKey, defaults.m_strPageFormat);
    ClampToRanges();
}

void CPrintSettings::ClampToRanges()
{
    // Any nonzero value means on: -1 becomes 1, where a clamp to 0..1 would give 0.
    for (int* pFlag : {&m_bIsDescript, &m_bIsWarning, &m_bIsPageNo, &m_nPageTB, &m_nOutputUnits, &m_bIsHeader,
                       &m_bIsSummary, &m_bIsDetail})
        *pFlag = *pFlag != 0 ? 1 : 0;
    m_nOutputColm = std::clamp(m_nOutputColm, kMinSheets, kMaxSheets);
    m_nOutputRow = std::clamp(m_nOutputRow, kMinSheets, kMaxSheets);
    m_nLineMax = std::clamp(m_nLineMax, kMinLines, kMaxLines);
    for (int* pMillimetres : {&m_nTopWhite, &m_nLeftWhite, &m_nPagePosX, &m_nPagePosY})
        *pMillimetres = std::clamp(*pMillimetres, -kMaxMillimetres, kMaxMillimetres);
    // Not a clamp, which would turn -4 into 0 (left); here it becomes 2 (right).
    if (m_nPageLCR != 0 && m_nPageLCR != 1) m_nPageLCR = 2;
    // FormatPageNumber gives empty text for a refused format, so without this step the page number
    // would print as nothing.
    if (!IsPageFormatValid(m_strPageFormat)) m_strPageFormat = kDefaultPageFormat;
}

void CPrintSettings::WriteProfile(CProfileStore& profile) const
{
    for (const IntKey& k : kIntKeys) profile.WriteProfileInt(kSection, k.key, this->*k.field);
    profile.WriteProfileString(kSection, kPageFormatKey, m_strPageFormat);
}

std::optional<ProfileKind> CPrintSettings::KeyKind(std::string_view key)
{
    if (key == kPageFormatKey) return ProfileKind::String;
    for (const IntKey& k : kIntKeys)
        if (k.key == key) return ProfileKind::Int;
    return std::nullopt;
}
