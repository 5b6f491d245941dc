#pragma once
// Material records: concrete grade, bar material (steel grade), bar shape.

#include <string>

#include "core/platform/Object.h"

// A bar's kind (CBarRaw::m_nKind, CBar::m_nKind), by the number the tables hold.
enum EBarKind : int { kDeformedBar = 0, kRoundBar = 1 };
// The term of an allowable stress.
enum ETerm : int { kLongTerm = 0, kShortTerm = 1 };
// Where a bar lies, for its bond stress: among the top bars or the others.
enum EBarPosition : int { kTopBars = 0, kOtherBars = 1 };
// The allowable stresses of a bar material, as GetTensileAllowable gives them.
enum EBarStress : int { kTensionLong = 0, kTensionShort = 1, kShearBarLong = 2, kShearBarShort = 3 };

class CConcreteRaw : public CObject {
    DECLARE_SERIAL(CConcreteRaw)
public:
    CConcreteRaw() = default;
    void Serialize(CArchive& ar) override;

    // Allowable stresses in calculation units (per cm2; x100 under SI units).
    // nTerm: an ETerm. A typed-in value that is not 0 wins when m_nDirect is
    // set; otherwise the value is derived from Fc and kind.
    double GetDesignFc() const;
    double GetCompressionAllowable(int nTerm) const;
    double GetShearAllowable(int nTerm) const;
    // nPosition: an EBarPosition; nBarKind: an EBarKind.
    double GetBondAllowable(int nTerm, int nPosition, int nBarKind) const;
    // The twelve stresses derived from Fc and kind (typed-in values set
    // aside), stored in the table's unit of the given unit system (kg/cm2,
    // or N/mm2 under SI units), as the editor does for an entry without
    // direct input.
    void FillDerivedAllowables(int bSIUnit);

    std::string m_strName;
    int m_nKind = 0;    // 0 normal, 1..4 lightweight types 1 to 4
    int m_nDirect = 0;  // 1: the twelve stresses were entered directly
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

    // The stress nIndex, an EBarStress (the long-term tension is the D29
    // value for bars of 29 mm and more); x100 under SI units.
    double GetTensileAllowable(int nIndex, double dDia) const;
    // Shear reinforcement of term nTerm (an ETerm); x100 under SI units.
    double GetShearBarAllowable(int nTerm) const;

    std::string m_strName;
    int m_nKind = kDeformedBar;  // EBarKind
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
        : m_strName(std::move(strName)),
          m_nKind(nKind),
          m_nOuterDia(nOuterDia),
          m_dDia(dDia),
          m_dArea(dArea),
          m_dPerimeter(dPerimeter)
    {
    }
    void Serialize(CArchive& ar) override;

    std::string m_strName = "D10";
    int m_nKind = kDeformedBar;  // EBarKind
    int m_nOuterDia = 11;        // mm
    double m_dDia = 9.53;        // mm
    double m_dArea = 0.71;       // cm2
    double m_dPerimeter = 3.0;   // cm
};
