/*
 * Keeps integers and strings in one map under section and key together, so a key holds one value
 * of one kind at a time. Reads look the key up and then check the kind; a write replaces what was
 * there, of either kind.
 */
#include "core/platform/MemoryProfileStore.h"

const CMemoryProfileStore::Value* CMemoryProfileStore::Find(std::string_view section, std::string_view key) const
{
    auto it = m_values.find(std::pair<std::string, std::string>(section, key));
    return it == m_values.end() ? nullptr : &it->second;
}

int CMemoryProfileStore::GetProfileInt(std::string_view section, std::string_view key, int nDefault) const
{
    const Value* pValue = Find(section, key);
    // Null for a value of the other kind as well: a key written as the string "5" reads here as
    // nDefault, with no conversion.
    const int* pInt = pValue ? std::get_if<int>(pValue) : nullptr;
    return pInt ? *pInt : nDefault;
}

std::string CMemoryProfileStore::GetProfileString(std::string_view section, std::string_view key,
                                                  std::string_view strDefault) const
{
    const Value* pValue = Find(section, key);
    const std::string* pString = pValue ? std::get_if<std::string>(pValue) : nullptr;
    return pString ? *pString : std::string(strDefault);
}

void CMemoryProfileStore::WriteProfileInt(std::string_view section, std::string_view key, int nValue)
{
    m_values[{std::string(section), std::string(key)}] = nValue;
}

void CMemoryProfileStore::WriteProfileString(std::string_view section, std::string_view key, std::string_view value)
{
    m_values[{std::string(section), std::string(key)}] = std::string(value);
}

bool CMemoryProfileStore::HasKey(std::string_view section, std::string_view key) const
{
    return Find(section, key) != nullptr;
}
