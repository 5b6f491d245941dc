#pragma once
// The zero test for doubles used throughout the program: an input of 0
// means "not given" in several places, and a result of 0 shows as "-".

inline bool IsZero(double x) { return -1e-10 < x && x < 1e-10; }
