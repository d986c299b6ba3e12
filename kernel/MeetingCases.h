#pragma once
// Case codes of the meeting of a line AB (points A + t (B - A)) with a circle, a sphere or a conic, and
// their choice from the meeting parameters.
#include "base/Real.h"

// Case codes of the meeting of a line AB with a circle (and, in space, with a sphere). Callers that
// only count points read the code modulo 32: 30 none, below 3 one point, the rest two.
inline constexpr short MEET_NONE = 30;                // no meeting, or A and B coincide
inline constexpr short MEET_TOUCH_BEFORE_A = 1;       // tangent, t < 0
inline constexpr short MEET_TOUCH_ON_AB = 2;          // tangent, 0 <= t <= 1
inline constexpr short MEET_TOUCH_BEYOND_B = 33;      // tangent, t > 1
inline constexpr short MEET_BOTH_BEFORE_A = 3;        // larger parameter <= 0
inline constexpr short MEET_BOTH_BEYOND_B = 67;       // smaller parameter >= 1
inline constexpr short MEET_AROUND_SEGMENT = 35;      // smaller <= 0 and larger >= 1: A, B inside
inline constexpr short MEET_ON_AB_AND_BEYOND_B = 4;   // out[1] strictly inside AB, out[0] at or beyond B
inline constexpr short MEET_BEFORE_A_AND_ON_AB = 5;   // out[0] strictly inside AB, out[1] at or before A
inline constexpr short MEET_BOTH_ON_AB = 6;           // both strictly inside AB

// The code of a touching point at parameter t.
inline short TouchingCase(Real t) {
  if (t < 0) return MEET_TOUCH_BEFORE_A;
  return t > 1 ? MEET_TOUCH_BEYOND_B : MEET_TOUCH_ON_AB;
}

// The code of two meeting points at parameters t1 <= t2.
inline short TwoPointCase(Real t1, Real t2) {
  if (t2 <= 0) return MEET_BOTH_BEFORE_A;
  if (t1 >= 1) return MEET_BOTH_BEYOND_B;
  if (t1 <= 0 && t2 >= 1) return MEET_AROUND_SEGMENT;
  if (t2 >= 1) return MEET_ON_AB_AND_BEYOND_B;
  return t1 > 0 ? MEET_BOTH_ON_AB : MEET_BEFORE_A_AND_ON_AB;
}
