#include "cli/Options.h"

COptions& COptions::Flag(std::string name, bool& bTarget)
{
    m_options.push_back({std::move(name), Kind::Flag, &bTarget, nullptr, nullptr, {}});
    return *this;
}

COptions& COptions::Value(std::string name, std::optional<std::string>& target, Accept accept)
{
    m_options.push_back({std::move(name), Kind::Value, nullptr, &target, nullptr, std::move(accept)});
    return *this;
}

COptions& COptions::Repeated(std::string name, std::vector<std::string>& target, Accept accept)
{
    m_options.push_back({std::move(name), Kind::Repeated, nullptr, nullptr, &target, std::move(accept)});
    return *this;
}

COptions& COptions::Operands(std::vector<std::string>& target, std::size_t nMin, std::size_t nMax)
{
    m_pOperands = &target;
    m_nMinOperands = nMin;
    m_nMaxOperands = nMax;
    return *this;
}

const COptions::Option* COptions::Find(const std::string& name) const
{
    for (const Option& option : m_options)
        if (option.name == name) return &option;
    return nullptr;
}

bool COptions::Parse(const CliArgs& args) const
{
    std::vector<std::string> operands;
    std::vector<const Option*> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("-")) {
            if (arg.empty()) return false;
            operands.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> inlineValue;
        if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const Option* pOption = Find(name);
        if (!pOption) return false;
        if (pOption->kind != Kind::Repeated) {
            for (const Option* p : seen)
                if (p == pOption) return false;
            seen.push_back(pOption);
        }
        if (pOption->kind == Kind::Flag) {
            if (inlineValue) return false;
            *pOption->pFlag = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) return false;
            value = args[++i];
        }
        if (value.empty() || (pOption->accept && !pOption->accept(value))) return false;
        if (pOption->kind == Kind::Value)
            *pOption->pValue = std::move(value);
        else
            pOption->pValues->push_back(std::move(value));
    }
    if (!m_pOperands) return operands.empty();
    if (operands.size() < m_nMinOperands || operands.size() > m_nMaxOperands) return false;
    *m_pOperands = std::move(operands);
    return true;
}
