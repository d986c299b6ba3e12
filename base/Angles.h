#pragma once
// The angle constants of the workbench, for every layer. Like every literal constant of the program they are
// double values widened to the extended real: results are defined with pi = 3.141592653589793, not with the full
// extended pi, and a degree is that pi / 180 rounded to a double.
#include "base/Real.h"

inline constexpr Real PI = 3.141592653589793;
inline constexpr Real HALF_PI = 1.5707963267948966;
inline constexpr Real TWO_PI = 6.283185307179586;
inline constexpr Real RADIANS_PER_DEGREE = 0.017453292519943295;  // pi / 180
inline constexpr Real DEGREES_PER_RADIAN = 57.29577951308232;     // 180 / pi
