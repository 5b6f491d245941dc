/*
 * Pairs the member name of each listed field with a pointer to that member, in one constant table
 * per record class, and hands the tables out as spans. A caller chooses a table by the record
 * class alone and follows, for each entry, the one pointer that is not null. The tables have
 * static storage, so a span stays valid for the whole run.
 */
#include "core/model/RecordMembers.h"

namespace {

template <class T>
constexpr CRecordMember<T> Str(const char* name, std::string T::*p)
{
    return {name, p, nullptr, nullptr};
}
template <class T>
constexpr CRecordMember<T> Word(const char* name, int T::*p)
{
    return {name, nullptr, p, nullptr};
}
template <class T>
constexpr CRecordMember<T> Dbl(const char* name, double T::*p)
{
    return {name, nullptr, nullptr, p};
}

using C = CConcreteRaw;
// The compiler checks the pointer's type but not that the string matches it: a name beside another
// double member still compiles, and the value would then go under the wrong name.
constexpr CRecordMember<C> concreteFields[] = {
    Str("m_strName", &C::m_strName),
    Word("m_nKind", &C::m_nKind),
    Word("m_nDirect", &C::m_nDirect),
    Dbl("m_dFc", &C::m_dFc),
    Dbl("m_dCompL", &C::m_dCompL),
    Dbl("m_dCompS", &C::m_dCompS),
    Dbl("m_dShearL", &C::m_dShearL),
    Dbl("m_dShearS", &C::m_dShearS),
    Dbl("m_dBondDefTopL", &C::m_dBondDefTopL),
    Dbl("m_dBondDefTopS", &C::m_dBondDefTopS),
    Dbl("m_dBondDefL", &C::m_dBondDefL),
    Dbl("m_dBondDefS", &C::m_dBondDefS),
    Dbl("m_dBondRndTopL", &C::m_dBondRndTopL),
    Dbl("m_dBondRndTopS", &C::m_dBondRndTopS),
    Dbl("m_dBondRndL", &C::m_dBondRndL),
    Dbl("m_dBondRndS", &C::m_dBondRndS),
};
// m_strName, m_nKind, m_dShearL and m_dShearS also stand in the concrete table, so a name
// identifies a field only together with its record class.
constexpr CRecordMember<CBarRaw> barRawFields[] = {
    Str("m_strName", &CBarRaw::m_strName),   Word("m_nKind", &CBarRaw::m_nKind),
    Dbl("m_dTensL", &CBarRaw::m_dTensL),     Dbl("m_dTensS", &CBarRaw::m_dTensS),
    Dbl("m_dShearL", &CBarRaw::m_dShearL),   Dbl("m_dShearS", &CBarRaw::m_dShearS),
    Dbl("m_dTens29L", &CBarRaw::m_dTens29L),
};
constexpr CRecordMember<CBar> barFields[] = {
    Str("m_strName", &CBar::m_strName), Word("m_nKind", &CBar::m_nKind), Word("m_nOuterDia", &CBar::m_nOuterDia),
    Dbl("m_dDia", &CBar::m_dDia),       Dbl("m_dArea", &CBar::m_dArea),  Dbl("m_dPerimeter", &CBar::m_dPerimeter),
};

}  // namespace

template <>
std::span<const CRecordMember<CConcreteRaw>> RecordMembers()
{
    return concreteFields;
}
template <>
std::span<const CRecordMember<CBarRaw>> RecordMembers()
{
    return barRawFields;
}
template <>
std::span<const CRecordMember<CBar>> RecordMembers()
{
    return barFields;
}
