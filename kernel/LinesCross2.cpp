/*
 * Solves small plane constructions with cross products, distances and scaled vectors; the
 * functions share no state and do not call one another. Near-zero divisors are caught before
 * dividing. Degenerate input yields an error code, a huge substitute value, false or a circle
 * shrunk to a point.
 */
#include "kernel/LinesCross2.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Vector2.h"

namespace {
// Beyond this many line lengths a meeting of nearly parallel lines is of no use to anyone.
constexpr Real FARTHEST_MEETING = 1e12;
// The far point that stands for the external division point at infinity.
constexpr Real FAR_DIVISION = 1e13;
}  // namespace

short IntersectLines(Point2 A, Point2 B, Point2 C, Point2 D, Real& t, Real& s, Point2& P) {
  P = ORIGIN2;
  const Point2 u = B - A;
  const Point2 v = D - C;
  const Point2 w = C - A;
  const Real den = Cross2(u, v);
  if (std::fabs(den) < EPS_ZERO) {
    return ERR_MISMATCH;
  }
  // From t u - s v = w, crossing with v removes s and crossing with u removes t. For (0,0)-(2,0)
  // and (1,-1)-(1,1), den is 4 and both come out as 2 / 4 = 0.5.
  t = Cross2(w, v) / den;
  s = Cross2(w, u) / den;
  if (std::fabs(t) > FARTHEST_MEETING || std::fabs(s) > FARTHEST_MEETING) {
    return ERR_MISMATCH;
  }
  P = A + t * u;
  return 0;
}

Real CrossRatio2(Point2 A, Point2 B, Point2 C, Point2 D) {
  const Real divisor = Distance2(B, D) * Distance2(C, A);
  if (divisor < EPS_ZERO) {
    return INFINITE_DISTANCE;
  }
  return Distance2(A, B) * Distance2(C, D) / divisor;
}

bool PointAtDistanceToward2(const Point2& A, Point2& P, Real d) {
  Point2 v = P - A;
  if (!SetLength2(v, d)) {
    return false;
  }
  P = A + v;
  return true;
}

bool SameSideOfLine2(Point2 A, Point2 B, Point2 C, Point2 D) {
  const Point2 u = B - A;
  return Cross2(u, C - A) * Cross2(u, D - A) > 0;
}

void ApolloniusCircle(Point2 A, Point2 B, Real k, Point2& centre, Point2& inner, Point2& outer, Real& radius) {
  radius = 0;
  if (k < EPS_ZERO) {
    centre = inner = outer = A;
    return;
  }
  if (k > INFINITE_DISTANCE) {
    centre = inner = outer = B;
    return;
  }
  const Point2 d = B - A;
  inner = A + (k / (k + 1.0)) * d;
  if (std::fabs(1.0 - k) < EPS_COINCIDE) {
    outer = A + (k < 1.0 ? 1.0 - FAR_DIVISION : 1.0 + FAR_DIVISION) * d;
  } else {
    // For k = 2, inner lies at 2/3 and outer at 2, so the radius is 2/3 of |AB|.
    outer = A + (k / (k - 1.0)) * d;
  }
  Midpoint2(centre, inner, outer);
  radius = Distance2(centre, inner);
}
