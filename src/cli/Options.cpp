/*
 * Holds a command's declared options as a list of records that point at the caller's own
 * variables, and uses that list both to parse and to build the usage line. The declaring calls
 * return the object so that they can be chained; WhatIsWrong then walks the arguments once and
 * writes through the stored pointers, which is why it can be const. The variables must therefore
 * outlive the COptions. Parse adds the exit code and the error output.
 */
#include "cli/Options.h"

#include <algorithm>

COptions::COptions(std::string strCommand) : m_strCommand(std::move(strCommand)) {}

// A command that never calls this keeps the limits 0 and 0, so its first operand is reported as
// one too many.
COptions& COptions::Operands(std::string usage, std::vector<std::string>& target, std::size_t nMin, std::size_t nMax)
{
    m_strOperands = std::move(usage);
    m_pOperands = &target;
    m_nMinOperands = nMin;
    m_nMaxOperands = nMax;
    return *this;
}

COptions& COptions::Flag(std::string name, bool& bTarget)
{
    // The values are matched to the members of Option by position; a member added in the middle of
    // that struct shifts them here, in Value and in Repeated.
    m_options.push_back({std::move(name), Kind::Flag, {}, false, false, &bTarget, nullptr, nullptr, {}});
    return *this;
}

COptions& COptions::OrFlag(std::string name, bool& bTarget)
{
    Flag(std::move(name), bTarget);
    // Only Usage reads this mark; parsing accepts both flags together.
    m_options.back().bOrPrevious = true;
    return *this;
}

COptions& COptions::Value(std::string name, std::string valueName, std::optional<std::string>& target, Accept accept)
{
    m_options.push_back({std::move(name), Kind::Value, std::move(valueName), false, false, nullptr, &target, nullptr,
                         std::move(accept)});
    return *this;
}

COptions& COptions::Required(std::string name, std::string valueName, std::optional<std::string>& target, Accept accept)
{
    Value(std::move(name), std::move(valueName), target, std::move(accept));
    m_options.back().bRequired = true;
    return *this;
}

COptions& COptions::Repeated(std::string name, std::string valueName, std::vector<std::string>& target, Accept accept)
{
    m_options.push_back({std::move(name), Kind::Repeated, std::move(valueName), false, false, nullptr, nullptr, &target,
                         std::move(accept)});
    return *this;
}

const COptions::Option* COptions::Find(const std::string& name) const
{
    for (const Option& option : m_options)
        if (option.name == name) return &option;
    return nullptr;
}

std::string COptions::WhatIsWrong(const CliArgs& args) const
{
    std::vector<std::string> operands;
    std::vector<const Option*> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as an option too, and is refused below as an unknown one.
        if (!arg.starts_with("-")) {
            if (arg.empty()) return "空の引数は指定できません。";
            operands.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only long names are split, and at the first '=': --set=KEY=VALUE gives the name --set
        // and the value KEY=VALUE, while -o=X is looked up whole.
        if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Option* pOption = Find(name);
        if (!pOption) return name + " というオプションはありません。";
        if (pOption->kind != Kind::Repeated) {
            if (std::find(seen.begin(), seen.end(), pOption) != seen.end()) return name + " は一度だけ指定できます。";
            seen.push_back(pOption);
        }
        if (pOption->kind == Kind::Flag) {
            // Tests whether a value was given, not what it holds, so --name= is refused for a flag
            // as well.
            if (inlineValue) return name + " に値は指定できません。";
            *pOption->pFlag = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) return name + " の後に " + pOption->valueName + " を指定してください。";
            // The next argument is the value whatever it begins with, and the increment keeps the
            // loop from reading it again as an option or operand.
            value = args[++i];
        }
        // Comes before accept, so a check never has to deal with an empty value.
        if (value.empty()) return name + " の値が空です。";
        if (pOption->accept) {
            if (std::string strWhy = pOption->accept(value); !strWhy.empty()) return strWhy;
        }
        if (pOption->kind == Kind::Value)
            *pOption->pValue = std::move(value);
        else
            pOption->pValues->push_back(std::move(value));
    }
    for (const Option& option : m_options)
        if (option.bRequired && std::find(seen.begin(), seen.end(), &option) == seen.end())
            return option.name + " " + option.valueName + " を指定してください。";
    if (operands.size() < m_nMinOperands) return m_strOperands + " を指定してください。";
    // The index is that of the first operand beyond the limit: with a maximum of 1 and operands a
    // b, it names b.
    if (operands.size() > m_nMaxOperands) return operands[m_nMaxOperands] + " は余分です。";
    // Operands reach their target only when everything is right, whereas option targets are filled
    // during the walk.
    if (m_pOperands) *m_pOperands = std::move(operands);
    return {};
}

int COptions::Parse(const CliArgs& args) const
{
    const std::string strWrong = WhatIsWrong(args);
    return strWrong.empty() ? 0 : UsageError(strWrong, Usage());
}

std::string COptions::Usage() const
{
    std::string line = m_strCommand;
    if (!m_strOperands.empty()) line += " " + m_strOperands;
    for (const Option& option : m_options)
        if (option.bRequired) line += " " + option.name + " " + option.valueName;
    // The others, each in brackets; a choice of flags in one pair.
    std::string group;
    auto endGroup = [&line, &group](const char* pszAfter) {
        if (group.empty()) return;
        line += " [" + group + "]" + pszAfter;
        group.clear();
    };
    for (const Option& option : m_options) {
        if (option.bRequired) continue;
        const std::string item = option.kind == Kind::Flag ? option.name : option.name + " " + option.valueName;
        // Joins the group still open from the option before: --csv, then --trace as OrFlag, makes
        // "--csv | --trace", bracketed once the next option or the end closes it.
        if (option.bOrPrevious) {
            group += " | " + item;
            continue;
        }
        endGroup("");
        group = item;
        // Closed at once so that the dots follow the bracket, as in [--set KEY=VALUE]...
        if (option.kind == Kind::Repeated) endGroup("...");
    }
    endGroup("");
    return line;
}
