#include "kernel/HyperbolicLines.h"

#include <cmath>
#include <utility>

#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Vector2.h"

namespace {

// A disk line is drawn straight once its circle's centre lies farther than 1000 from the origin,
// but such a line can pass the centre at up to 1/2000: the constructions keep computing with the
// circle and take the line as a diameter only when its centre is so far that the line passes the
// centre within rounding (1 / (2 * 1e12)).
constexpr Real DIAMETER_CENTRE_SQUARED = 1e24;

bool IsDiameter(bool straight, Point2 centre) {
  return straight && Dot2(centre, centre) > DIAMETER_CENTRE_SQUARED;
}

Real Norm(Point2 z) { return z.x * z.x + z.y * z.y; }

Real GuardedLength(Point2 z) {
  const Real q = Norm(z);
  return q < EPS_ZERO ? 0.0 : std::sqrt(q);
}

Point2 WithLength(Point2 v, Real length) {
  SetLength2(v, length);
  return v;
}

// The centre of the circle that carries the disk line through P and Q (straight: the line is drawn as a chord
// and the centre lies far out); false when P and Q coincide.
bool CarryingCentre(Point2 P, Point2 Q, Point2& centre, bool& straight) {
  Point2 ends[2];
  return DiskLineThroughPoints(P, Q, ends, centre, straight) == 0;
}

// The Euclidean circle (centre E, radius R) of the hyperbolic circle about the disk point Z through
// the disk point P.
void DiskCircle(Point2 Z, Point2 P, Point2& E, Real& R) {
  HyperbolicCircleCentre(HyperbolicModel::Disk, Z, P, E);
  R = Distance2(E, P);
}

}  // namespace

short HyperbolicPerpendicularPoint(HyperbolicModel model, Point2 A, Point2 B, Point2 P, Point2& out, short kind) {
  if (kind == PERPENDICULAR_FOOT) {
    MoveToOrigin(model, A, B, false);
    MoveToOrigin(model, A, P, false);
    const Real b = GuardedLength(B);
    const Real p = GuardedLength(P);
    out = A;
    if (b < EPS_ZERO || p < EPS_ZERO) return ERR_COINCIDENT_POINTS;
    const Point2 u = B * (1.0 / b);
    const Real c = Dot2(P, u) / p;
    if (std::fabs(c) <= EPS_ZERO) return 0;  // the perpendicular from P meets the line at A
    // The perpendicular from P to the diameter along u is carried by the circle orthogonal to the
    // unit circle with centre k u through P; its meet with the diameter inside the disk is the foot.
    const Real k = (p * p + 1.0) / (2.0 * p * c);
    // sqrt(k^2 - 1) and the smaller root k -+ sqrt(k^2 - 1) = 1 / (k +- sqrt(k^2 - 1)) in forms that
    // do not cancel: for P on the line near the boundary k^2 - 1 rounds below zero (no number) and
    // k - sqrt(k^2 - 1) to the boundary instead of P. Here k^2 - 1 = ((1 - p^2)^2 + 4 (P x u)^2) /
    // (2 p c)^2.
    const Real across = Cross2(P, u);
    const Real inside = 1.0 - Norm(P);
    const Real root = std::sqrt(inside * inside + 4.0 * across * across) / std::fabs(2.0 * p * c);
    Point2 foot = u * (k >= 0 ? 1.0 / (k + root) : 1.0 / (k - root));
    MoveFromOrigin(model, A, foot, false);
    out = foot;
    return 0;
  }
  if (kind == PERPENDICULAR_AT_POINT) {
    MoveToOrigin(model, P, A, false);
    MoveToOrigin(model, P, B, false);
    Point2 centre;
    bool straight = false;
    if (!CarryingCentre(A, B, centre, straight)) return ERR_COINCIDENT_POINTS;
    // P sits at the centre on the line AB; the perpendicular there is the diameter along the
    // carrying circle's radius (or across a diameter).
    const Point2 D = B - A;
    Point2 N = centre;
    if (IsDiameter(straight, centre)) {
      N = {-D.y, D.x};
    } else if (Cross2(D, N) < 0) {
      N = N * -1.0;
    }
    SetLength2(N, RAY_POINT_RADIUS);
    MoveFromOrigin(model, P, N, false);
    out = N;
    return 0;
  }
  return ERR_UNKNOWN_KIND;
}

bool HyperbolicBisectorPoint(HyperbolicModel model, Point2 A, Point2 V, Point2 B, Point2& out) {
  MoveToOrigin(model, V, A, false);
  MoveToOrigin(model, V, B, false);
  if (!Normalize2(A) || !Normalize2(B)) return false;
  Point2 mid;
  Midpoint2(mid, A, B);
  MoveFromOrigin(model, V, mid, false);
  out = mid;
  return true;
}

short IntersectHyperbolicLines(HyperbolicModel model, Point2 A, Point2 B, Point2 C, Point2 D, Point2& out) {
  MoveToOrigin(model, A, B, false);
  MoveToOrigin(model, A, C, false);
  MoveToOrigin(model, A, D, false);
  Point2 centre;
  bool straight = false;
  if (!CarryingCentre(C, D, centre, straight)) return ERR_COINCIDENT_POINTS;
  if (IsDiameter(straight, centre)) {
    out = A;  // both lines are diameters: they meet at the centre, which is A
    return 0;
  }
  const Real r = Distance2(centre, C);
  Point2 meets[2];
  const short code = IntersectLineCircle2(ORIGIN2, B, centre, r, meets);
  if (code % 32 >= 7) return ERR_LINES_DO_NOT_MEET;
  // The two meets are inverse to each other in the unit circle, so one lies inside.
  Point2 meet = Norm(meets[0]) >= 1.0 ? meets[1] : meets[0];
  MoveFromOrigin(model, A, meet, false);
  out = meet;
  return 0;
}

short IntersectHyperbolicLineCircle(HyperbolicModel model, Point2 A, Point2 B, Point2 Z, Point2 P, Point2 out[2]) {
  MoveToOrigin(model, A, B, false);
  MoveToOrigin(model, A, Z, false);
  MoveToOrigin(model, A, P, false);
  Point2 E;
  Real R = 0;
  DiskCircle(Z, P, E, R);
  const short code = IntersectLineCircle2(ORIGIN2, B, E, R, out);
  if (code == MEET_NONE) return code;
  // Ordered along the line's direction in the moved frame, where A is the centre: both points and
  // the direction are measured in the same coordinates.
  if (Dot2(B, out[0] - out[1]) < 0) std::swap(out[0], out[1]);
  MoveFromOrigin(model, A, out[0], false);
  MoveFromOrigin(model, A, out[1], false);
  return code;
}

bool HyperbolicCommonPerpendicular(HyperbolicModel model, Point2 A, Point2 B, Point2 C, Point2 D, Point2& out1,
                                   Point2& out2) {
  MoveToOrigin(model, A, B, false);
  MoveToOrigin(model, A, C, false);
  MoveToOrigin(model, A, D, false);
  Point2 K;
  bool straight = false;
  if (!CarryingCentre(C, D, K, straight) || IsDiameter(straight, K)) return false;
  Point2 F;
  Real t = 0;
  if (!FootOnLine(K, ORIGIN2, B, F, t)) return false;
  const Real b = std::sqrt(Norm(B));
  const Real V = b * t;  // signed distance of K's foot from the centre along u = B / |B|
  if (std::fabs(V) + EPS_ZERO > 1.0) return false;  // the lines meet or are asymptotic
  Point2 foot1;
  Point2 foot2;
  if (std::fabs(V) < EPS_ZERO) {
    foot1 = ORIGIN2;
    foot2 = K + WithLength(K * -1.0, Distance2(K, C));
  } else {
    // The common perpendicular is carried by the circle about X = u / V, orthogonal to the unit
    // circle, to the diameter and to the second line's circle.
    const Point2 X = B * (1.0 / (b * V));
    const Real rho = std::sqrt(Norm(X) - 1.0);
    foot1 = X - WithLength(X, rho);
    Point2 meets[2];
    if (IntersectCircles2(X, foot1, K, C, meets) < 3) return false;
    foot2 = Norm(meets[0]) > 1.0 ? meets[1] : meets[0];
  }
  MoveFromOrigin(model, A, foot1, false);
  MoveFromOrigin(model, A, foot2, false);
  out1 = foot1;
  out2 = foot2;
  return true;
}

short HyperbolicTangentsFromPoint(HyperbolicModel model, Point2 Z, Point2 P, Point2 Q, Point2 out[2]) {
  MoveToOrigin(model, Q, Z, false);
  MoveToOrigin(model, Q, P, false);
  Point2 E;
  if (!HyperbolicCircleCentre(HyperbolicModel::Disk, Z, P, E)) return ERR_COINCIDENT_POINTS;
  const Real R = Distance2(E, P);
  const Real e = GuardedLength(E);
  if (e < R + EPS_COINCIDE) return ERR_POINT_INSIDE_CIRCLE;
  // Through the centre the tangent lines are diameters, so the Euclidean tangents from the centre
  // are the hyperbolic ones.
  const Real a = std::acos(R / e);
  Point2 W = E * (-R / e);
  Rotate2(W, a);
  Point2 touch0 = E + W;
  Rotate2(W, -2.0 * a);
  Point2 touch1 = E + W;
  MoveFromOrigin(model, Q, touch0, false);
  MoveFromOrigin(model, Q, touch1, false);
  out[0] = touch0;
  out[1] = touch1;
  return 0;
}

short HyperbolicCommonTangents(HyperbolicModel model, Point2 Z1, Point2 P1, Point2 Z2, Point2 P2, bool internal,
                               Point2 out1[2], Point2 out2[2]) {
  Point2 moved1 = P1;
  MoveToOrigin(model, Z1, moved1, false);
  const Real r1 = GuardedLength(moved1);
  if (r1 < EPS_COINCIDE) {
    out1[0] = out1[1] = Z1;
    return HyperbolicTangentsFromPoint(model, Z2, P2, Z1, out2);
  }
  Point2 Z2m = Z2;
  Point2 P2m = P2;
  MoveToOrigin(model, Z1, Z2m, false);
  MoveToOrigin(model, Z1, P2m, false);
  Point2 E2;
  Real R2 = 0;
  DiskCircle(Z2m, P2m, E2, R2);
  if (R2 < EPS_COINCIDE) {
    out2[0] = out2[1] = Z2;
    return HyperbolicTangentsFromPoint(model, Z1, P1, Z2, out1);
  }
  // Circle 1 is now the Euclidean circle of radius r1 about the centre; every hyperbolic line
  // tangent to it is carried by a circle of radius rho whose centre lies at distance D from the
  // centre. The carrying circles of the common tangents also touch circle 2.
  const Real rho = (1.0 / r1 - r1) / 2.0;
  const Real D = (1.0 / r1 + r1) / 2.0;
  const Point2 through{E2.x, E2.y + (internal ? rho - R2 : rho + R2)};
  Point2 X[2];
  if (IntersectCircles2(ORIGIN2, {D, 0.0}, E2, through, X) == CIRCLES_APART) return ERR_NO_COMMON_TANGENT;
  if (Cross2(E2, X[0]) < 0) std::swap(X[0], X[1]);
  Point2 touch1[2];
  Point2 touch2[2];
  for (int k = 0; k < 2; ++k) {
    touch1[k] = X[k] - WithLength(X[k], rho);
    touch2[k] = X[k] - WithLength(X[k] - E2, rho);
    MoveFromOrigin(model, Z1, touch1[k], false);
    MoveFromOrigin(model, Z1, touch2[k], false);
  }
  for (int k = 0; k < 2; ++k) {
    out1[k] = touch1[k];
    out2[k] = touch2[k];
  }
  return 0;
}
