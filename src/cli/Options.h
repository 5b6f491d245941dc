#pragma once
// The one option parser of zilvan-cli. A command declares its options and
// operands, then parses its arguments; anything else is wrong usage.
//   --name          a flag, at most once
//   --name VALUE    a value, at most once unless repeated; also --name=VALUE
//   -o VALUE        short names work the same way
// Values are never empty. An argument that begins with '-' is never an operand.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/Commands.h"

class COptions {
public:
    COptions& Flag(std::string name, bool& bTarget);
    // accept, when given, tells the values the option takes; any other is
    // wrong usage.
    using Accept = std::function<bool(const std::string& value)>;
    COptions& Value(std::string name, std::optional<std::string>& target, Accept accept = {});
    COptions& Repeated(std::string name, std::vector<std::string>& target, Accept accept = {});
    // The operands, in order: between nMin and nMax of them.
    COptions& Operands(std::vector<std::string>& target, std::size_t nMin, std::size_t nMax);
    // --data-dir DIR, the program directory every command may be given.
    COptions& DataDir(std::optional<std::string>& target) { return Value("--data-dir", target); }

    // False on wrong usage; the targets then hold nothing to rely on.
    bool Parse(const CliArgs& args) const;

private:
    enum class Kind { Flag, Value, Repeated };
    struct Option {
        std::string name;
        Kind kind;
        bool* pFlag = nullptr;
        std::optional<std::string>* pValue = nullptr;
        std::vector<std::string>* pValues = nullptr;
        Accept accept;
    };
    const Option* Find(const std::string& name) const;

    std::vector<Option> m_options;
    std::vector<std::string>* m_pOperands = nullptr;
    std::size_t m_nMinOperands = 0;
    std::size_t m_nMaxOperands = 0;
};
