#include "kernel/LinesCircles2.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/LineFoot.h"
#include "kernel/Vector2.h"

bool FootOnLine(Point2 P, Point2 A, Point2 B, Point2& foot, Real& t) {
  return FootOnLineOf<PlaneMetric>(P, A, B, foot, t);
}

bool DistanceToLine2(Point2 P, Point2 A, Point2 B, Point2& foot, Real& dist, Real& along, Real& t) {
  return DistanceToLineOf<PlaneMetric>(P, A, B, foot, dist, along, t);
}

short IntersectLineCircle2(Point2 A, Point2 B, Point2 centre, Real r, Point2 out[2]) {
  return MeetLineRound<PlaneMetric>(A, B, centre, r, out[0], out[1]);
}

short IntersectCircles2(Point2 O1, Point2 Q1, Point2 O2, Point2 Q2, Point2 out[2]) {
  const Real r1 = Distance2(O1, Q1);
  const Real r2 = Distance2(O2, Q2);
  const Point2 d = O2 - O1;
  const Real dd = Dot2(d, d);
  const Real D = dd < EPS_ZERO ? 0.0 : std::sqrt(dd);
  if (D < EPS_ZERO) {
    return CIRCLES_APART;
  }
  // Both kinds of touching are tested symmetrically in r1 and r2, so that the answer does not depend
  // on which circle comes first.
  const Real sum = r1 + r2;
  const Real gap = std::fabs(r1 - r2);
  if (D > sum + EPS_ZERO || D < gap - EPS_ZERO) {
    return CIRCLES_APART;
  }
  // M, the foot of the radical line on the line of centres, is the touching point when the circles
  // touch, and the same point whichever circle it is computed from.
  const Real k = (r1 * r1 + dd - r2 * r2) * 0.5 / dd;
  const Point2 M = O1 + k * d;
  if (D >= sum - EPS_ZERO || D <= gap + EPS_ZERO) {
    out[0] = M;
    out[1] = M;
    return CIRCLES_TOUCH;
  }
  // The radical line, from the left of the direction O1 -> O2 towards its right.
  const Point2 n{-d.y, d.x};
  const short code = IntersectLineCircle2(M + n, M - n, O1, r1, out);
  switch (code) {
    case MEET_NONE:
      return CIRCLES_APART;
    case MEET_TOUCH_BEFORE_A:
    case MEET_TOUCH_ON_AB:
    case MEET_TOUCH_BEYOND_B:
      return CIRCLES_TOUCH;
    case MEET_BOTH_BEFORE_A:
    case MEET_AROUND_SEGMENT:
    case MEET_BOTH_BEYOND_B:
      return CIRCLES_CROSS;
    default:
      return code;
  }
}

bool Circumcentre2(Point2 A, Point2 B, Point2 C, Point2& out) {
  const Point2 u = B - A;
  const Point2 v = C - A;
  const Real D = 2.0 * Cross2(u, v);
  if (std::fabs(D) < EPS_ZERO) {
    out = {INFINITE_DISTANCE, INFINITE_DISTANCE};
    return false;
  }
  const Real inverse = 1.0 / D;
  const Real uu = Dot2(u, u);
  const Real vv = Dot2(v, v);
  out = A + Point2{(uu * v.y - vv * u.y) * inverse, (vv * u.x - uu * v.x) * inverse};
  return true;
}
