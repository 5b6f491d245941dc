#pragma once
// Process-wide values: one per program run.

// Input unit system: 0 gravity units (kg/cm2, t), 1 SI units (N/mm2, kN).
extern int g_bSIUnit;

// kN per t: the weight of one tonne under standard gravity, which turns
// gravity-unit forces into SI ones.
inline constexpr double kGravity = 9.80665;

// A force of unit system nFromSI in unit system nToSI (0 gravity t, 1 SI kN).
inline double ForceInUnits(double dForce, int nFromSI, int nToSI)
{
    if ((nFromSI != 0) == (nToSI != 0)) return dForce;
    return nFromSI ? dForce / kGravity : dForce * kGravity;
}
