#pragma once
// Program-wide constants and kernel tolerances.
// Literal constants are double values widened to the extended real on purpose: every result of the
// kernel is defined with pi = 3.141592653589793, not with the full extended pi.
#include "base/Angles.h"       // PI, HALF_PI and the degree factors
#include "base/StatusCodes.h"  // the kernel returns the program's status codes
#include "kernel/Point.h"

// Tolerances of the kernel.
inline constexpr Real EPS_ZERO = 1e-16;      // squared lengths, lengths, determinants, doubled areas
inline constexpr Real EPS_COINCIDE = 1e-13;  // taxicab distance below which two points are one
inline constexpr Real BIG_SENTINEL = 5e18;   // largest angle handed to sine and cosine

// Computed once at load (Constants.cpp), never changed afterwards.
extern const Real SQRT2;
extern const Real SQRT3;
extern const Real HALF_SQRT3;
extern const Real TWO_OVER_SQRT3;
extern const Real GOLDEN_RATIO;
extern const Real LN10;
extern const Real EXP_LIMIT;
extern const Real EXP_HUGE;
extern const Real EXP_TINY;
extern const Real INFINITE_DISTANCE;
extern const Point2 UNIT_X2;
extern const Point2 ORIGIN2;
extern const Point3 ORIGIN3;
