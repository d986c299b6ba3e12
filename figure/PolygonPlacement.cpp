/*
 * Computes vertex positions from lengths and angles without touching any figure. A triangle is
 * first laid out about the origin, and KeepPlace can then turn and shift it to its former place;
 * the quadrilateral takes its position and direction as arguments.
 */
#include "figure/PolygonPlacement.h"

#include <cmath>

#include "base/StatusCodes.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"

namespace {

constexpr Real kTiny = 1e-16L;
// The first layouts start from the direction of 1 radian.
constexpr Real kFirstDirection = 1;

Point2 Turned(Point2 v, Real angle) {
  Rotate2(v, angle);
  return v;
}

Point2 WithLength(Point2 v, Real length) {
  SetLength2(v, length);
  return v;
}

}  // namespace

short EuclideanTriangleFromAsa(Real angleA, Real sideC, Real angleB, Point2 out[3]) {
  const Real gamma = PI - angleA - angleB;
  if (angleA < kTiny || angleB < kTiny || gamma < kTiny) return ERR_UNINTELLIGIBLE;
  // By the law of sines the circumradius is c / (2 sin gamma). An arc spans twice the angle facing
  // it, hence the turns by 2A and 2 gamma; three angles of 60 degrees give turns of 120 and 240.
  const Real radius = sideC * 0.5L / std::sin(gamma);
  const Point2 v{radius * std::cos(kFirstDirection), radius * std::sin(kFirstDirection)};
  out[0] = v;
  out[1] = Turned(v, 2 * angleA);
  out[2] = Turned(v, 2 * angleA + 2 * gamma);
  return 0;
}

void KeepPlace(Point2* vertices, int n, Point2 first, Point2 previousFirst, Point2 previousSecond) {
  if (n < 1) return;
  // A copy is needed because the loop overwrites vertices[0] in its first pass.
  const Point2 origin = vertices[0];
  Real turn = 0;
  const Point2 was = previousSecond - previousFirst;
  const Point2 now = n > 1 ? vertices[1] - origin : Point2{0, 0};
  if (Dot2(was, was) > kTiny && Dot2(now, now) > kTiny) {
    turn = std::atan2(was.y, was.x) - std::atan2(now.y, now.x);
  }
  for (int k = 0; k < n; ++k) vertices[k] = first + Turned(vertices[k] - origin, turn);
}

bool EuclideanQuadrilateralFromSas(QuadrilateralKind kind, Real a, Real angle, Real b, Point2 first,
                                   Point2 direction, Point2 out[4]) {
  Point2 u{a, 0};
  if (Dot2(direction, direction) > kTiny) u = WithLength(direction, a);
  const Point2 w = WithLength(Turned(u, angle), b);
  const Point2 v2 = first + u;
  const Point2 v4 = first + w;
  Point2 v3 = v2 + w;
  if (kind == QuadrilateralKind::Kite) {
    const Point2 d = u - w;
    const Real length2 = Dot2(d, d);
    if (length2 < kTiny) return false;
    // Twice the step from the first vertex to the diagonal mirrors it: u = (1, 0) and w = (0, 2)
    // put the third vertex at first + (1.6, 0.8).
    v3 = first + (2 * Cross2(u, w) / length2) * Point2{-d.y, d.x};
  } else if (kind == QuadrilateralKind::IsoscelesTrapezoid) {
    // The top side is what is left of the base after the two legs' shadows on it.
    if (a - 2 * b * std::cos(angle) < kTiny) return false;
    const Point2 along = WithLength(u, 1);
    // With a = 4, b = 2 and 60 degrees the top side is 4 - 2 * 1 = 2.
    v3 = v4 + (a - 2 * Dot2(w, along)) * along;
  }
  out[0] = first;
  out[1] = v2;
  out[2] = v3;
  out[3] = v4;
  return true;
}
