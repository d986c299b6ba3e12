/*
 * Turns arcs into points close enough together to look round. The flat and the space version both
 * take one sine and cosine for the step and turn by them repeatedly, which saves computing them
 * for each point. Both give only the count when out is null, so a caller can ask for the size
 * first.
 */
#include "draw/ArcSampling.h"

#include <cmath>

#include "base/RealText.h"
#include "kernel/Constants.h"
#include "kernel/Vector3.h"

namespace {

constexpr int kMostArcPoints = 98;
constexpr int kFewestArcPoints = 5;
constexpr int kFewestScreenChords = 10;
constexpr Real kOneOverPi = 0.3183098861837907;
constexpr int kSpacePointsPerHalfTurn = 50;

// The number of chords of an arc whose sagitta is half a pixel.
Real HalfPixelChords(Real radius, Real unitsPerPixel, Real angle) {
  // A chord that spans 2h has a sagitta of r(1 - cos h); setting that to half a pixel gives h. A
  // full turn of radius 100 at one unit a pixel has h of about 0.1 and about 31 chords.
  return (std::fabs(angle) / 2) / std::acos(1 - unitsPerPixel / (2 * radius));
}

}  // namespace

Real ArcRadius(Point2 v) {
  const Real squared = v.x * v.x + v.y * v.y;
  return squared < EPS_ZERO ? 0 : std::sqrt(squared);
}

int SampleArc(const View& view, Point2 Z, Point2 V, Real angle, Point2* out) {
  const Real r = ArcRadius(V);
  const Real u = view.UnitsPerPixel().x;
  int n = 2;
  if (!(r < u + EPS_COINCIDE)) {
    const Real chords = HalfPixelChords(r, u, angle);
    // A huge radius can round the acos argument to 1, and the division by zero is then not finite;
    // the most points are used.
    n = std::isfinite(chords) ? RoundToInt(chords) : kMostArcPoints;
    if (n < kFewestArcPoints) n = kFewestArcPoints;
    if (n + 2 > 100) n = kMostArcPoints;
  }
  if (out == nullptr) return n;
  // n points have n - 1 steps between them, and n is at least 2, so the divisor is never zero.
  const Real step = angle / (n - 1);
  const Real c = std::cos(step);
  const Real s = std::sin(step);
  bool leftView = false;
  for (int i = 0; i < n; ++i) {
    out[i] = Z + V;
    if (!view.InView(out[i])) leftView = true;
    // Both parts are computed from the old V before it is assigned.
    V = {c * V.x - s * V.y, s * V.x + c * V.y};
  }
  // A negative count means that at least one point fell outside the view; all n points are written
  // all the same.
  return leftView ? -n : n;
}

int SampleSpaceArc(Point3 Z, Point3 A, Point3 B, Point3* out) {
  const Point3 U = A - Z;
  const Point3 W = B - Z;
  const Real angle = VertexAngle3(A, Z, B);
  // 50 points a half turn, cut to a whole number: an angle of 1 radian gives 15.
  int n = static_cast<int>(std::fabs(angle) * kSpacePointsPerHalfTurn * kOneOverPi);
  if (n < 2) n = 2;
  if (out == nullptr) return n;
  out[0] = A;
  const Real step = angle / (n - 1);
  Point3 N;
  Cross3(N, U, W);
  // When A, Z and B lie on one line they fix no plane, so only the first point is valid.
  if (!Normalize3(N)) return 1;
  Point3 M;
  // N is a unit vector at right angles to U, so M is as long as U and the points keep the distance
  // of A from Z.
  Cross3(M, N, U);
  const Real turnC = std::cos(step);
  const Real turnS = std::sin(step);
  Real c = 1;
  Real s = 0;
  for (int i = 0; i < n; ++i) {
    out[i] = Z + U * c + M * s;
    // Held apart because the next line still needs the old c.
    const Real nextC = c * turnC - s * turnS;
    s = s * turnC + c * turnS;
    c = nextC;
  }
  return n;
}

int ScreenArcChordCount(Real radius, Real unitsPerPixel, Real angle) {
  // An arc with a radius below one pixel gets no chords.
  if (radius < unitsPerPixel) return 0;
  const Real chords = HalfPixelChords(radius, unitsPerPixel, angle);
  if (!std::isfinite(chords)) return kFewestScreenChords;
  const int count = RoundToInt(chords);
  return count < kFewestScreenChords ? kFewestScreenChords : count;
}
