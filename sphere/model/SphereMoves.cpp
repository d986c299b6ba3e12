/*
 * Computes rotations as a unit axis with cosine and sine, so that a turn found once can be applied
 * to many points.
 */
#include "sphere/model/SphereMoves.h"

#include <cmath>

#include "kernel/SphereArcs.h"
#include "kernel/Vector3.h"

bool TurnCarrying(const Point3& A, const Point3& B, SphereTurn& turn) {
  Point3 axis;
  Cross3(axis, A, B);
  if (!Normalize3(axis)) return false;
  const Real angle = AngleBetweenUnit3(A, B);
  turn = {axis, std::cos(angle), std::sin(angle)};
  return true;
}

Real TurnAboutCentre(const Point3& R, const Point3& P, const Point3& X) {
  const Point3 u = P - R * Dot3(P, R);
  const Point3 v = X - R * Dot3(X, R);
  // These are squared lengths: the limit is an arc of about 1e-16 from R or its opposite.
  if (Dot3(u, u) < 1e-32L || Dot3(v, v) < 1e-32L) return 0;
  Point3 across;
  Cross3(across, u, v);
  // Both arguments carry the factor |u||v|, which atan2 cancels: R = (0,0,1), P = (1,0,0), X =
  // (0,1,0) give atan2(1, 0), a quarter turn.
  return std::atan2(Dot3(across, R), Dot3(u, v));
}

Point3 Turned(const SphereTurn& turn, const Point3& P) {
  Point3 out;
  RotateAboutAxis3(out, turn.axis, turn.cosine, turn.sine, P);
  return out;
}

SphereTurn TurnAbout(const Point3& axis, Real angle) { return {axis, std::cos(angle), std::sin(angle)}; }
