#pragma once
// The values a wall check used on its way, for checking one page by hand:
// filled by the check itself when asked for (CZilvanCnt::CheckWall with a
// trace), so every value is the one the formulas used. A value the check
// did not reach (it stopped before, or a column was not evaluated) is empty.
//
// Units are those the calculation works in, under the input unit system of
// its run (TraceUnits names them): lengths cm, areas cm2, stresses per cm2
// (kg/cm2 under gravity units, N/cm2 under SI units, that is N/mm2 x 100),
// forces t or kN. Ratios (ps, pw, r, QD/Qa) are plain numbers, not percent.

#include <array>
#include <optional>

// The reduction factor that gives r.
enum class EReductionFactor { r1, r2, r3 };
// Where the design force Q0 of the opening reinforcement comes from.
enum class EOpeningForce {
    QD,   // Q1 is OK: the design shear, with L and H
    rQw,  // Q1 is NG and r Qw is larger: r Qw, with L' and H'
    Q1,   // Q1 is NG and r Qw is not larger: Q1, with L and H
};

struct CColumnTrace {
    std::optional<double> m_dB;       // width b
    std::optional<double> m_dD;       // depth D
    std::optional<double> m_dDepth;   // effective depth d = D - dt
    std::optional<double> m_dJ;       // j = 7/8 d
    std::optional<double> m_dPw;      // hoop ratio as computed
    std::optional<double> m_dPwUsed;  // as used: at most 0.012, 0 below 0.002
    std::optional<double> m_dQc;
};

struct CWallTrace {
    // Materials, short term.
    std::optional<double> m_dFc;       // design strength of the concrete
    std::optional<double> m_dFs;       // concrete shear
    std::optional<double> m_dFt;       // wall bar material's tension (opening bars)
    std::optional<double> m_dWft;      // wall bar material's shear reinforcement (Qw)
    std::optional<double> m_dHoopWft;  // hoop material's shear reinforcement (Qc)
    // Reduction for the opening.
    std::optional<double> m_dR;
    std::optional<EReductionFactor> m_eGoverning;
    // Wall bars.
    std::optional<double> m_dAw;      // area per pitch, doubled for double and staggered bars
    std::optional<double> m_dPs;      // ratio as computed
    std::optional<double> m_dPsUsed;  // as used: at most 0.012
    std::array<CColumnTrace, 2> m_columns;
    // The wall's allowable short-term shear Qa = max(Q1, Q2) and QD/Qa.
    std::optional<double> m_dQa;
    std::optional<double> m_dRatio;  // also empty when Qa is 0
    // The opening reinforcement.
    std::optional<double> m_dQ0;
    std::optional<EOpeningForce> m_eQ0From;
    std::optional<double> m_dL;    // the length l used with Q0
    std::optional<double> m_dH;    // the height h used with Q0
    std::optional<double> m_dLo2;  // the opening sizes used: lo (2), ho (2), or lo (1), ho (1) when 0
    std::optional<double> m_dHo2;
    std::optional<double> m_dAV;  // bar areas of the vertical, horizontal and diagonal opening bars
    std::optional<double> m_dAH;
    std::optional<double> m_dAD;
};

// The unit texts of a trace made under the unit system bSI.
struct CTraceUnits {
    const char* pszLength;
    const char* pszArea;
    const char* pszStress;
    const char* pszForce;
};
inline CTraceUnits TraceUnits(int bSI) { return {"cm", "cm2", bSI ? "N/cm2" : "kg/cm2", bSI ? "kN" : "t"}; }

// The texts of the two choices, as the formulas write them.
inline const char* ReductionFactorText(EReductionFactor e)
{
    return e == EReductionFactor::r1 ? "r1" : e == EReductionFactor::r2 ? "r2" : "r3";
}
inline const char* OpeningForceText(EOpeningForce e)
{
    return e == EOpeningForce::QD ? "QD" : e == EOpeningForce::rQw ? "r*Qw" : "Q1";
}
