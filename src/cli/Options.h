#pragma once
// The one option parser of zilvan-cli. A command declares its operands and
// options, then parses its arguments; anything else is wrong usage, and the
// parser says what was wrong. The usage line comes from the same
// declarations, so the two cannot drift apart.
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
    // The options of the command of that name, which begins its usage line.
    explicit COptions(std::string strCommand);

    // The operands, in order: between nMin and nMax of them; usage names
    // them ("FILE.zlv", "export|import DIR").
    COptions& Operands(std::string usage, std::vector<std::string>& target, std::size_t nMin, std::size_t nMax);
    COptions& Flag(std::string name, bool& bTarget);
    // A flag that excludes the one declared just before it; the usage shows
    // them as one choice, "[--csv | --trace]". The command tells the user
    // when both are given.
    COptions& OrFlag(std::string name, bool& bTarget);
    // accept, when given, says what is wrong with a value it refuses, and
    // returns "" for one it takes.
    using Accept = std::function<std::string(const std::string& value)>;
    // An option with a value; the usage shows it with valueName ("-o OUT.zlv").
    COptions& Value(std::string name, std::string valueName, std::optional<std::string>& target, Accept accept = {});
    // The same, which must be given.
    COptions& Required(std::string name, std::string valueName, std::optional<std::string>& target, Accept accept = {});
    // The same, which may be given again and again.
    COptions& Repeated(std::string name, std::string valueName, std::vector<std::string>& target, Accept accept = {});
    // --data-dir DIR, the program directory every command may be given.
    COptions& DataDir(std::optional<std::string>& target, std::string valueName = "DIR")
    {
        return Value("--data-dir", std::move(valueName), target);
    }

    // Parses the arguments into the targets: what is wrong with them, for
    // the user, or empty when they are right. On wrong usage the targets
    // hold nothing to rely on.
    std::string WhatIsWrong(const CliArgs& args) const;
    // The same as an exit code: 0 when the arguments are right, else 2 with
    // what was wrong and the usage line on standard error.
    int Parse(const CliArgs& args) const;

    // The usage line: the command, its operands, the options that must be
    // given, then the others in the order declared, such as
    // "calc FILE.zlv [--data-dir DIR] [-o OUT.zlv] [--csv | --trace]".
    std::string Usage() const;

private:
    enum class Kind { Flag, Value, Repeated };
    struct Option {
        std::string name;
        Kind kind;
        std::string valueName;
        bool bRequired = false;
        bool bOrPrevious = false;  // shown as one choice with the option before it
        bool* pFlag = nullptr;
        std::optional<std::string>* pValue = nullptr;
        std::vector<std::string>* pValues = nullptr;
        Accept accept;
    };
    const Option* Find(const std::string& name) const;

    std::string m_strCommand;
    std::vector<Option> m_options;
    std::string m_strOperands;
    std::vector<std::string>* m_pOperands = nullptr;
    std::size_t m_nMinOperands = 0;
    std::size_t m_nMaxOperands = 0;
};
