#pragma once
// Process-wide values: one per program run.

// Input unit system: 0 gravity units (kg/cm2, t), 1 SI units (N/mm2, kN).
extern int g_bSIUnit;

// kN per t: the weight of one tonne under standard gravity, which turns
// gravity-unit forces into SI ones.
inline constexpr double kGravity = 9.80665;
