#pragma once
// Material records: concrete grade, bar material (steel grade), bar shape.

#include <string>

#include "core/platform/Object.h"

class CConcreteRaw : public CObject {
    DECLARE_SERIAL(CConcreteRaw)
public:
    CConcreteRaw() = default;
    void Serialize(CArchive& ar) override;

    // Allowable stresses in calculation units (per cm2; x100 under SI units).
    // nTerm: 0 long term, 1 short term. A typed-in value that is not 0 wins
    // when m_nDirect is set; otherwise the value is derived from Fc and kind.
    double GetDesignFc() const;
    double GetCompressionAllowable(int nTerm) const;
    double GetShearAllowable(int nTerm) const;
    // nPosition: 0 top bars, 1 other bars; nBarKind: 0 deformed, 1 round.
    double GetBondAllowable(int nTerm, int nPosition, int nBarKind) const;
    // The twelve stresses derived from Fc and kind (typed-in values set
    // aside), stored in the table's unit of the given unit system (kg/cm2,
    // or N/mm2 under SI units), as the editor does for an entry without
    // direct input.
    void FillDerivedAllowables(int bSIUnit);

    std::string m_strName;
    int m_nKind = 0;     // 0 normal, 1..4 lightweight types 1 to 4
    int m_nDirect = 0;   // 1: the twelve stresses were entered directly
    double m_dFc = 0;
    double m_dCompL = 0;
    double m_dCompS = 0;
    double m_dShearL = 0;
    double m_dShearS = 0;
    double m_dBondDefTopL = 0;
    double m_dBondDefTopS = 0;
    double m_dBondDefL = 0;
    double m_dBondDefS = 0;
    double m_dBondRndTopL = 0;
    double m_dBondRndTopS = 0;
    double m_dBondRndL = 0;
    double m_dBondRndS = 0;
};

class CBarRaw : public CObject {
    DECLARE_SERIAL(CBarRaw)
public:
    CBarRaw() = default;
    void Serialize(CArchive& ar) override;

    // 0 long-term tension (the D29 value for bars of 29 mm and more),
    // 1 short-term tension, 2 and 3 shear reinforcement; x100 under SI units.
    double GetTensileAllowable(int nIndex, double dDia) const;
    // Shear reinforcement: term 0 long, 1 short; x100 under SI units.
    double GetShearBarAllowable(int nTerm) const;

    std::string m_strName;
    int m_nKind = 0;     // 0 deformed, 1 round
    double m_dTensL = 0;
    double m_dTensS = 0;
    double m_dShearL = 0;
    double m_dShearS = 0;
    double m_dTens29L = 0;
};

class CBar : public CObject {
    DECLARE_SERIAL(CBar)
public:
    CBar() = default;
    CBar(std::string strName, int nKind, int nOuterDia, double dDia, double dArea, double dPerimeter)
        : m_strName(std::move(strName)), m_nKind(nKind), m_nOuterDia(nOuterDia),
          m_dDia(dDia), m_dArea(dArea), m_dPerimeter(dPerimeter) {}
    void Serialize(CArchive& ar) override;

    std::string m_strName = "D10";
    int m_nKind = 0;        // 0 deformed, 1 round
    int m_nOuterDia = 11;   // mm
    double m_dDia = 9.53;   // mm
    double m_dArea = 0.71;  // cm2
    double m_dPerimeter = 3.0;  // cm
};
