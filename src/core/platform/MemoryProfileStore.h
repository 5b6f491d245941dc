#pragma once
// A settings store held in memory: for the command-line tool, which keeps no
// settings between runs, and for tests.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <variant>

#include "core/platform/ProfileStore.h"

class CMemoryProfileStore : public CProfileStore {
public:
    int GetProfileInt(std::string_view section, std::string_view key, int nDefault) const override;
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view strDefault) const override;
    void WriteProfileInt(std::string_view section, std::string_view key, int nValue) override;
    void WriteProfileString(std::string_view section, std::string_view key, std::string_view value) override;

    // Whether the key holds a value of either kind.
    bool HasKey(std::string_view section, std::string_view key) const;
    // Number of keys held, over all sections.
    std::size_t GetCount() const { return m_values.size(); }

private:
    using Value = std::variant<int, std::string>;
    const Value* Find(std::string_view section, std::string_view key) const;

    std::map<std::pair<std::string, std::string>, Value> m_values;
};
