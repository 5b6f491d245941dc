// Allowable stresses of concrete and steel, in the units the calculation
// works in: per cm2 (kg/cm2 under gravity units, N/cm2 under SI units, that
// is the N/mm2 of the SI tables times 100).

#include "core/model/Globals.h"
#include "core/model/Materials.h"
#include "core/platform/IsZero.h"

namespace {

double UnitFactor(int bSI) { return bSI ? 100.0 : 1.0; }

// Fc of the formulas, in the table's unit: lightweight types 3 and 4 are capped.
double FormulaFc(const CConcreteRaw& concrete, int bSI)
{
    double dFc = concrete.m_dFc;
    if (concrete.m_nKind == 3) {
        const double dCap = bSI ? 21.0 : 210.0;
        if (dFc > dCap) dFc = dCap;
    } else if (concrete.m_nKind == 4) {
        const double dCap = bSI ? 13.5 : 135.0;
        if (dFc > dCap) dFc = dCap;
    }
    return dFc;
}

// The smaller of a and b; a only when it is strictly less.
double Smaller(double a, double b) { return a < b ? a : b; }

// The value, replaced by the limit only when it is strictly greater.
double AtMost(double dValue, double dLimit) { return dValue > dLimit ? dLimit : dValue; }

// A typed-in value when the record carries them and that one is not 0;
// otherwise the derived long-term value (already in calculation units), or
// dShortFactor times it for the short term.
double TypedOrDerived(const CConcreteRaw& concrete, double dTypedL, double dTypedS, int nTerm, double dDerivedL,
                      double dShortFactor)
{
    if (concrete.m_nDirect) {
        const double dTyped = nTerm == kLongTerm ? dTypedL : dTypedS;
        if (!IsZero(dTyped)) return dTyped * UnitFactor(g_bSIUnit);
    }
    return nTerm == kLongTerm ? dDerivedL : dDerivedL * dShortFactor;
}

double DerivedCompressionL(const CConcreteRaw& concrete, int bSI)
{
    return FormulaFc(concrete, bSI) * UnitFactor(bSI) / 3.0;
}

double DerivedShearL(const CConcreteRaw& concrete, int bSI)
{
    // min(Fc/30, 5 + Fc/100) kg/cm2; in N/mm2 min(Fc/30, 0.49 + Fc/100), as
    // Notification No. 1450 of 2000 gives it.
    const double dFc = FormulaFc(concrete, bSI);
    const double dBase = bSI ? 0.49 : 5.0;
    double dFs = Smaller(dFc / 30.0, dBase + dFc / 100.0);
    if (concrete.m_nKind == 1 || concrete.m_nKind == 2)
        dFs *= 0.9;
    else if (concrete.m_nKind == 3 || concrete.m_nKind == 4)
        dFs *= 0.8;
    return dFs * UnitFactor(bSI);
}

double DerivedBondL(const CConcreteRaw& concrete, int nPosition, int nBarKind, int bSI)
{
    const double dFc = FormulaFc(concrete, bSI);
    const bool bTop = nPosition == kTopBars;
    double dBond;
    if (nBarKind == kDeformedBar) {
        if (bSI) {
            dBond = bTop ? 0.8 * (dFc / 60.0 + 0.6) : dFc / 60.0 + 0.6;
            if (concrete.m_nKind >= 1 && concrete.m_nKind <= 4) dBond *= 0.8;
        } else {
            dBond = bTop ? Smaller(dFc / 15.0, 9.0 + 2.0 * dFc / 75.0) : Smaller(dFc / 10.0, 13.5 + dFc / 25.0);
        }
    } else {
        const double dLimit = bTop ? (bSI ? 0.9 : 9.0) : (bSI ? 1.35 : 13.5);
        dBond = AtMost((bTop ? 4.0 : 6.0) * dFc / 100.0, dLimit);
    }
    return dBond * UnitFactor(bSI);
}

}  // namespace

double CConcreteRaw::GetDesignFc() const { return FormulaFc(*this, g_bSIUnit) * UnitFactor(g_bSIUnit); }

double CConcreteRaw::GetCompressionAllowable(int nTerm) const
{
    return TypedOrDerived(*this, m_dCompL, m_dCompS, nTerm, DerivedCompressionL(*this, g_bSIUnit), 2.0);
}

double CConcreteRaw::GetShearAllowable(int nTerm) const
{
    return TypedOrDerived(*this, m_dShearL, m_dShearS, nTerm, DerivedShearL(*this, g_bSIUnit), 1.5);
}

double CConcreteRaw::GetBondAllowable(int nTerm, int nPosition, int nBarKind) const
{
    const bool bTop = nPosition == kTopBars;
    double dTypedL, dTypedS;
    if (nBarKind == kDeformedBar) {
        dTypedL = bTop ? m_dBondDefTopL : m_dBondDefL;
        dTypedS = bTop ? m_dBondDefTopS : m_dBondDefS;
    } else {
        dTypedL = bTop ? m_dBondRndTopL : m_dBondRndL;
        dTypedS = bTop ? m_dBondRndTopS : m_dBondRndS;
    }
    return TypedOrDerived(*this, dTypedL, dTypedS, nTerm, DerivedBondL(*this, nPosition, nBarKind, g_bSIUnit), 1.5);
}

void CConcreteRaw::FillDerivedAllowables(int bSIUnit)
{
    // The table's unit: calculation units per cm2 are N/mm2 times 100 under SI units.
    const double dToTable = bSIUnit ? 0.01 : 1.0;
    auto put = [dToTable](double dLong, double dShortFactor, double& dL, double& dS) {
        dL = dLong * dToTable;
        dS = dLong * dShortFactor * dToTable;
    };
    put(DerivedCompressionL(*this, bSIUnit), 2.0, m_dCompL, m_dCompS);
    put(DerivedShearL(*this, bSIUnit), 1.5, m_dShearL, m_dShearS);
    put(DerivedBondL(*this, kTopBars, kDeformedBar, bSIUnit), 1.5, m_dBondDefTopL, m_dBondDefTopS);
    put(DerivedBondL(*this, kOtherBars, kDeformedBar, bSIUnit), 1.5, m_dBondDefL, m_dBondDefS);
    put(DerivedBondL(*this, kTopBars, kRoundBar, bSIUnit), 1.5, m_dBondRndTopL, m_dBondRndTopS);
    put(DerivedBondL(*this, kOtherBars, kRoundBar, bSIUnit), 1.5, m_dBondRndL, m_dBondRndS);
}

double CBarRaw::GetTensileAllowable(int nIndex, double dDia) const
{
    double dValue;
    switch (nIndex) {
    case kTensionLong:
        // Bars whose diameter rounds half up to 29 mm or more (trunc(d + 0.5) >= 29).
        dValue = dDia + 0.5 >= 29.0 ? m_dTens29L : m_dTensL;
        break;
    case kTensionShort: dValue = m_dTensS; break;
    case kShearBarLong: dValue = m_dShearL; break;
    case kShearBarShort: dValue = m_dShearS; break;
    default: return 0.0;
    }
    return dValue * UnitFactor(g_bSIUnit);
}

double CBarRaw::GetShearBarAllowable(int nTerm) const
{
    return (nTerm == kLongTerm ? m_dShearL : m_dShearS) * UnitFactor(g_bSIUnit);
}
