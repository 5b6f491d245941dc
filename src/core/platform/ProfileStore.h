#pragma once
// The per-user settings store: integers and strings by section and key, each
// read with a default. The desktop program puts its settings file behind it.

#include <string>
#include <string_view>

// The two kinds of value a key holds.
enum class ProfileKind { Int, String };

class CProfileStore {
public:
    virtual ~CProfileStore() = default;

    // The stored value, or nDefault / strDefault when the section or key is
    // missing or holds no value of that kind.
    virtual int GetProfileInt(std::string_view section, std::string_view key, int nDefault) const = 0;
    virtual std::string GetProfileString(std::string_view section, std::string_view key,
                                         std::string_view strDefault) const = 0;

    virtual void WriteProfileInt(std::string_view section, std::string_view key, int nValue) = 0;
    virtual void WriteProfileString(std::string_view section, std::string_view key, std::string_view value) = 0;

    // Writes what was written to the store's file now; a store without a
    // file has nothing to do.
    virtual void Flush() {}
};
