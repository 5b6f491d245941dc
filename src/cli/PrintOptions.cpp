/*
 * Declares and checks the options of a print job, then hands them on as paper, settings and font.
 * The --set values stay as text after parsing; SplitSetting finds the section and kind of each
 * key, both when a value is checked and when SetProfile puts them into an in-memory profile. Parse
 * must succeed before the other results are used, since they pass over what it would have refused.
 */
#include "cli/PrintOptions.h"

#include <climits>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include "core/platform/DataExchange.h"
#include "core/platform/FileLayer.h"
#include "core/platform/FileStamp.h"
#include "core/platform/MemoryProfileStore.h"
#include "core/print/PageFormat.h"

namespace {

// Serves both the check of --paper and the lookup in Paper(). The error text below and the usage
// in Declare spell out the same names, so a new size has to be added there too. Names match
// exactly: a4 is refused.
const std::pair<const char*, CliPaper> kPapers[] = {
    {"A4", CliPaper::A4}, {"A3", CliPaper::A3},         {"B4", CliPaper::B4},
    {"B5", CliPaper::B5}, {"Letter", CliPaper::Letter},
};

std::string AcceptPaperName(const std::string& name)
{
    for (const auto& [pszName, paper] : kPapers)
        if (name == pszName) return {};
    return "--paper " + name + ": A4, A3, B4, B5, Letter のどれかを指定してください。";
}

// One --set: its key, value, section and kind.
struct CSetting {
    std::string key;
    std::string value;
    // A view that owns nothing; SplitSetting points it at the section constants.
    std::string_view section;
    ProfileKind kind = ProfileKind::Int;
};

std::optional<CSetting> SplitSetting(const std::string& text)
{
    const std::size_t eq = text.find('=');
    // An empty key is refused, but an empty value passes: KEY= splits into KEY and "". Later signs
    // belong to the value, so K=a=b gives a=b.
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    CSetting setting{text.substr(0, eq), text.substr(eq + 1), {}, ProfileKind::Int};
    if (std::optional<ProfileKind> kind = CPrintSettings::KeyKind(setting.key)) {
        setting.section = CPrintSettings::kSection;
        setting.kind = *kind;
    } else if (std::optional<ProfileKind> fontKind = PrintFontKeyKind(setting.key)) {
        setting.section = kPrintFontSection;
        setting.kind = *fontKind;
    } else {
        return std::nullopt;
    }
    return setting;
}

// The limits are those of int, although the result is long, so the cast to int in SetProfile loses
// nothing.
ddx::CRead<long> ReadIntValue(const std::string& value) { return ddx::ReadInt(value, INT_MIN, INT_MAX); }

// Why the --set is not one to take; empty when it is.
std::string AcceptSetting(const std::string& text)
{
    const std::optional<CSetting> setting = SplitSetting(text);
    if (!setting) return "--set " + text + ": 印刷の設定のキーと値を KEY=VALUE の形で指定してください。";
    if (setting->kind == ProfileKind::Int && !ReadIntValue(setting->value))
        return "--set " + text + ": " + setting->key + " には整数を指定してください。";
    if (setting->key == CPrintSettings::kPageFormatKey && !IsPageFormatValid(setting->value))
        return "--set " + text + ": " + std::string(kPageFormatRefused);
    return {};
}

// Whether the file there begins as a PDF does.
bool IsPdfFile(const std::filesystem::path& path)
{
    // A file that cannot be opened or has fewer than five bytes counts as no PDF, so an empty file
    // in the way needs --force.
    const CInputFile file = OpenFileForReading(path);
    char head[5] = {};
    return file && std::fread(head, 1, sizeof head, file.m_fp.get()) == sizeof head &&
           std::string_view(head, sizeof head) == "%PDF-";
}

// Why the PDF of the project file may not be written to out; empty when it may.
std::string OutputRefusal(const std::string& file, const std::string& out, bool bForce)
{
    // Compares the files themselves and not the spelling of their paths, and comes before bForce
    // is looked at: --force does not allow overwriting the document being printed.
    if (StampOfFile(out).IsSameFile(StampOfFile(file)))
        return "-o " + out + ": 印刷する文書のファイルには書き出せません。";
    std::error_code ec;
    // (Anything but a regular file the file layer refuses by itself.)
    if (!bForce && std::filesystem::is_regular_file(out, ec) && !IsPdfFile(out))
        return "-o " + out + ": PDF ではないファイルがあります。置き換えるには --force を付けてください。";
    return {};
}

// The --set values as the program's settings hold them.
CMemoryProfileStore SetProfile(const std::vector<std::string>& sets)
{
    CMemoryProfileStore profile;
    for (const std::string& text : sets) {
        const std::optional<CSetting> setting = SplitSetting(text);
        if (!setting) continue;  // refused while parsing
        if (setting->kind == ProfileKind::String)
            profile.WriteProfileString(setting->section, setting->key, setting->value);
        else if (const ddx::CRead<long> n = ReadIntValue(setting->value))
            profile.WriteProfileInt(setting->section, setting->key, static_cast<int>(*n.m_value));
    }
    return profile;
}

}  // namespace

COptions CPrintOptions::Declare()
{
    // The options keep pointers to the members of this object, so it must stay alive and in place
    // while they are in use.
    return doc.Declare("print")
        .Required("-o", "OUT.pdf", out)
        .Flag("--calc", bCalc)
        .Repeated("--set", "KEY=VALUE", sets, AcceptSetting)
        .Value("--paper", "A4|A3|B4|B5|Letter", paper, AcceptPaperName)
        .Flag("--landscape", bLandscape)
        .Flag("--force", bForce);
}

int CPrintOptions::Parse(const CliArgs& args)
{
    const COptions options = Declare();
    std::string strWrong = options.WhatIsWrong(args);
    // Looks at the files only once the arguments are right, because until then out may hold no
    // value to dereference. A refusal here is reported like wrong usage, with the usage line.
    if (strWrong.empty()) strWrong = OutputRefusal(doc.files.front(), *out, bForce);
    return strWrong.empty() ? 0 : UsageError(strWrong, options.Usage());
}

CliPaper CPrintOptions::Paper() const
{
    // Without --paper nothing matches and the result is A4; a name that passed Parse is always
    // found.
    for (const auto& [pszName, id] : kPapers)
        if (paper && *paper == pszName) return id;
    return CliPaper::A4;
}


CPrintSettings CPrintOptions::Settings() const
{
    CPrintSettings settings;
    // Settings and Font each build the profile anew from sets, and both kinds of key are in it
    // under their own sections.
    settings.ReadProfile(SetProfile(sets));
    return settings;
}

CPrintFont CPrintOptions::Font() const { return ReadPrintFont(SetProfile(sets), nullptr); }
