/*
 * Describes each material record as a table of fields, and reads, writes and checks any record
 * through that table. A field holds a member pointer for its type, so FieldText and ReadFieldText
 * switch on the type and use only the pointer that belongs to it. RecordRefusal runs the two back
 * to back to test a whole record. The templates are defined here and instantiated at the end for
 * the three record types.
 */
#include "core/document/MaterialFields.h"

#include <algorithm>

#include "core/platform/Cp932.h"
#include "core/platform/DataExchange.h"

namespace {

constexpr const char* kConcreteKinds[] = {"普通", "第１種軽量", "第２種軽量", "第３種軽量", "第４種軽量"};
constexpr const char* kBarKinds[] = {"異形", "丸鋼"};

template <class T>
constexpr CMaterialField<T> Name(std::string T::*p)
{
    return {"名称", EFieldType::Name, p};
}
// The span keeps no copy of the entries, so choices must outlive the table; the arrays above are
// static.
template <class T>
constexpr CMaterialField<T> Kind(int T::*p, std::span<const char* const> choices)
{
    return {"種類", EFieldType::Choice, nullptr, p, nullptr, choices};
}
// Without pEnabledBy the edit is enabled for every record.
template <class T>
constexpr CMaterialField<T> Real(const char* label, double T::*p, int T::*pEnabledBy = nullptr)
{
    return {label, EFieldType::Real, nullptr, nullptr, p, {}, pEnabledBy};
}

using C = CConcreteRaw;
constexpr int C::*kDirect = &C::m_nDirect;
// Each stress from the fifth field on depends on the direct input flag. ReadFieldText does not
// look at that flag, so it fills these fields even while their edits are disabled.
const CMaterialField<C> kConcreteFields[] = {
    Name(&C::m_strName),
    Kind(&C::m_nKind, kConcreteKinds),
    Real("基準強度", &C::m_dFc),
    {"直接入力", EFieldType::Flag, nullptr, &C::m_nDirect},
    Real("長期 圧縮", &C::m_dCompL, kDirect),
    Real("長期 せん断", &C::m_dShearL, kDirect),
    Real("長期 異形付着 上端", &C::m_dBondDefTopL, kDirect),
    Real("長期 異形付着 その他", &C::m_dBondDefL, kDirect),
    Real("長期 丸鋼付着 上端", &C::m_dBondRndTopL, kDirect),
    Real("長期 丸鋼付着 その他", &C::m_dBondRndL, kDirect),
    Real("短期 圧縮", &C::m_dCompS, kDirect),
    Real("短期 せん断", &C::m_dShearS, kDirect),
    Real("短期 異形付着 上端", &C::m_dBondDefTopS, kDirect),
    Real("短期 異形付着 その他", &C::m_dBondDefS, kDirect),
    Real("短期 丸鋼付着 上端", &C::m_dBondRndTopS, kDirect),
    Real("短期 丸鋼付着 その他", &C::m_dBondRndS, kDirect),
};

using R = CBarRaw;
const CMaterialField<R> kBarRawFields[] = {
    Name(&R::m_strName),
    Kind(&R::m_nKind, kBarKinds),
    Real("長期 引張", &R::m_dTensL),
    Real("長期 せん断", &R::m_dShearL),
    Real("長期 引張(D≧29)", &R::m_dTens29L),
    Real("短期 引張", &R::m_dTensS),
    Real("短期 せん断", &R::m_dShearS),
};

const CMaterialField<CBar> kBarFields[] = {
    Name(&CBar::m_strName),
    Kind(&CBar::m_nKind, kBarKinds),
    Real("断面積(cm2)", &CBar::m_dArea),
    Real("周長(cm)", &CBar::m_dPerimeter),
    Real("公称直径(mm)", &CBar::m_dDia),
    {"最外径(mm)", EFieldType::Integer, nullptr, &CBar::m_nOuterDia},
};

}  // namespace

template <>
std::span<const CMaterialField<CConcreteRaw>> MaterialFields()
{
    return kConcreteFields;
}
template <>
std::span<const CMaterialField<CBarRaw>> MaterialFields()
{
    return kBarRawFields;
}
template <>
std::span<const CMaterialField<CBar>> MaterialFields()
{
    return kBarFields;
}

template <>
CConcreteRaw EmptyRecord()
{
    return {};
}
template <>
CBarRaw EmptyRecord()
{
    return {};
}
template <>
CBar EmptyRecord()
{
    return CBar("", 0, 0, 0, 0, 0);
}

template <class T>
std::string FieldText(const CMaterialField<T>& field, const T& rec, ERealForm form)
{
    switch (field.type) {
    case EFieldType::Name: return rec.*field.pStr;
    case EFieldType::Choice: {
        const int n = rec.*field.pInt;
        // An index outside the list becomes its number: for the two bar kinds, 1 gives the second
        // entry and 5 gives "5". ReadFieldText finds no such entry and refuses it, which is how
        // RecordRefusal catches a bad index.
        return n >= 0 && static_cast<std::size_t>(n) < field.choices.size() ? field.choices[n] : ddx::FormatInt(n);
    }
    // Any nonzero value is written as "1", so a flag of 2 reads back as 1 and is not refused.
    case EFieldType::Flag: return rec.*field.pInt ? "1" : "0";
    case EFieldType::Real:
        return form == ERealForm::Exact ? ddx::FormatRealExactly(rec.*field.pDouble)
                                        : ddx::FormatReal(rec.*field.pDouble);
    case EFieldType::Integer: return ddx::FormatInt(rec.*field.pInt);
    }
    return {};
}

template <class T>
std::vector<std::string> FieldTexts(const T& rec, ERealForm form)
{
    std::vector<std::string> texts;
    for (const CMaterialField<T>& field : MaterialFields<T>()) texts.push_back(FieldText(field, rec, form));
    return texts;
}

template <class T>
std::string ReadFieldText(const CMaterialField<T>& field, std::string_view text, T& rec)
{
    switch (field.type) {
    case EFieldType::Name: rec.*field.pStr = std::string(text); return {};
    case EFieldType::Choice: {
        // The text must equal an entry byte for byte; the position found is the index stored. A
        // number is not accepted in its place.
        auto it = std::find(field.choices.begin(), field.choices.end(), text);
        if (it == field.choices.end()) {
            std::string list;
            for (const char* choice : field.choices) list += std::string(list.empty() ? "" : "、") + choice;
            return std::string(field.pszLabel) + "は " + list + " のどれかです。";
        }
        rec.*field.pInt = static_cast<int>(it - field.choices.begin());
        return {};
    }
    case EFieldType::Flag:
        if (text != "0" && text != "1") return std::string(field.pszLabel) + "は 1 (する) か 0 (しない) です。";
        rec.*field.pInt = text == "1";
        return {};
    case EFieldType::Real: {
        // The record is written only after the read succeeds, so a refused text leaves the old
        // value.
        ddx::CRead<double> read = ddx::ReadReal(text, kMaterialRealMin, kMaterialRealMax);
        if (!read) return read.m_strMessage;
        rec.*field.pDouble = *read.m_value;
        return {};
    }
    case EFieldType::Integer: {
        // The field is a 16-bit word in the table file.
        ddx::CRead<long> read = ddx::ReadInt(text, ddx::kWordMin, ddx::kWordMax);
        if (!read) return read.m_strMessage;
        rec.*field.pInt = static_cast<int>(*read.m_value);
        return {};
    }
    }
    return {};
}

void CompleteRecord(CConcreteRaw& rec, int bSIUnit)
{
    // With direct input on, the stresses stay as they were entered. Call this after all fields are
    // read, since it depends on the flag.
    if (!rec.m_nDirect) rec.FillDerivedAllowables(bSIUnit);
}

ddx::CRead<std::string> ReadMaterialName(std::string_view text)
{
    constexpr std::string_view kWideBlank = "\u3000";
    // One blank goes per pass, so mixed kinds at either end are removed in any order, while blanks
    // inside the name stay. A name of blanks alone ends up empty and is refused below.
    for (;;) {
        if (text.starts_with(' ') || text.starts_with('\t')) {
            text.remove_prefix(1);
        } else if (text.ends_with(' ') || text.ends_with('\t')) {
            text.remove_suffix(1);
        } else if (text.starts_with(kWideBlank)) {
            // The full-width space takes several bytes; removing fewer would leave a broken
            // character behind.
            text.remove_prefix(kWideBlank.size());
        } else if (text.ends_with(kWideBlank)) {
            text.remove_suffix(kWideBlank.size());
        } else {
            break;
        }
    }
    using CRead = ddx::CRead<std::string>;
    if (text.empty()) return CRead::Refused("名称を入力して下さい。");
    // The cast matters where char is signed: bytes from 0x80 up, as in Japanese text, would be
    // negative and count as control characters.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return CRead::Refused("名称にタブや改行などの制御文字は使えません。");
    // The limit counts cp932 bytes, not the bytes of text. A name that breaks both this rule and
    // the next gets the length message.
    if (cp932::ByteLength(text) > kMaterialNameMax) return CRead::Refused(ddx::MaxCharsMessage(kMaterialNameMax));
    if (!cp932::IsEncodable(text)) return CRead::Refused("名称にファイルに書けない文字があります。");
    return {std::string(text), {}};
}

template <class T>
std::string RecordRefusal(const T& rec)
{
    for (const CMaterialField<T>& field : MaterialFields<T>()) {
        // rec is const and only being tested, so the value read goes into a copy that is dropped
        // after each field.
        T typed = rec;
        // ReadFieldText takes any name, so names go through the name rule instead. That rule trims
        // blanks before it checks, so a name with blanks at its ends passes, and the record keeps
        // them.
        std::string refusal = field.type == EFieldType::Name ? ReadMaterialName(rec.*field.pStr).m_strMessage
                                                             : ReadFieldText(field, FieldText(field, rec), typed);
        // The first refused field in table order decides the message; later ones are not looked
        // at.
        if (refusal.empty()) continue;
        // The messages of a choice and a flag name their field already.
        return refusal.starts_with(field.pszLabel) ? refusal : std::string(field.pszLabel) + ": " + refusal;
    }
    return {};
}

const char* StressUnitLabel(int bSIUnit) { return bSIUnit ? "N/mm2" : "kg/cm2"; }

// The empty second argument makes these definitions, where the header's extern lines only declare
// them. A further record type needs a line in both places, and its own MaterialFields and
// EmptyRecord.
ZILVAN_MATERIAL_FIELD_FUNCTIONS(CConcreteRaw, )
ZILVAN_MATERIAL_FIELD_FUNCTIONS(CBarRaw, )
ZILVAN_MATERIAL_FIELD_FUNCTIONS(CBar, )
