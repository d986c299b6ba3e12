/*
 * Builds frames for great circles and for smaller circles of the sphere, and measures points by
 * their angle in those frames. A projection first drops X onto the curve, then hands the result to
 * the matching on-arc test, which writes the angle even when it answers false. None of the tests
 * looks at `valid`, so the caller must do that first.
 */
#include "sphere/model/ArcFrame.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "kernel/Constants.h"
#include "kernel/GreatCircles.h"
#include "kernel/SphereArcs.h"
#include "kernel/Vector3.h"

namespace {

constexpr int kLeastPieces = 20;
constexpr Real kPiecesPerTurn = 101;

// The angle between two vectors of any length, 0..pi; 0 when one has no length.
Real AngleBetween(const Point3& a, const Point3& b) {
  Point3 u = a;
  Point3 v = b;
  if (!Normalize3(u) || !Normalize3(v)) return 0;
  return AngleBetweenUnit3(u, v);
}

int AtLeastLeast(Real pieces) {
  // Written as a negation so that a NaN also ends up at the least count.
  if (!(pieces >= kLeastPieces)) return kLeastPieces;
  // More pieces than this show nothing more on any picture.
  constexpr Real kMostPieces = 100000;
  // The cap comes before the cast, because converting a Real beyond the int range is undefined.
  return static_cast<int>(std::min(pieces, kMostPieces));
}

}  // namespace

ArcFrame GreatArcFrame(const Point3& A, const Point3& B) {
  Point3 frame[3];
  ArcFrame out;
  out.valid = GreatCircleFrame(A, B, frame, out.angle) == 0;
  out.U = frame[0];
  out.W = frame[1];
  out.N = frame[2];
  return out;
}

ArcFrame SphereCircleArcFrame(const Point3& C, const Point3& P) {
  Point3 frame[3];
  ArcFrame out;
  SmallCircleFrame(C, P, frame, out.angle);
  out.U = frame[0];
  out.W = frame[1];
  out.N = frame[2];
  out.valid = Dot3(out.W, out.W) > EPS_ZERO;
  return out;
}

Real SphericalRadius(const ArcFrame& circle) { return HALF_PI - circle.angle; }

bool PointOnGreatArc(const ArcFrame& segment, bool whole, const Point3& X, Real& t) {
  t = AngleBetween(segment.U, X);
  // AngleBetween only gives 0..pi, so the side of W supplies the sign: a point 270 degrees ahead
  // of U measures 90 and becomes -90.
  if (Dot3(X, segment.W) < 0) t = -t;
  if (whole) return true;
  // The ends belong to the arc, also where rounding puts them a hair beyond it.
  return t >= -EPS_COINCIDE && t <= segment.angle + EPS_COINCIDE;
}

bool PointOnCircleArc(const ArcFrame& circle, Real arcDegrees, const Point3& X, Real& t) {
  const Point3 d = X - circle.U;
  t = AngleBetween(circle.W, d);
  if (Dot3(d, circle.N) < 0) t = TWO_PI - t;
  return t < arcDegrees * RADIANS_PER_DEGREE;
}

bool PointOnShortArc(const Point3& O, const Point3& A, const Point3& B, const Point3& X, Real& t) {
  const Point3 a = A - O;
  const Point3 b = B - O;
  Point3 N;
  Cross3(N, a, b);
  if (!Normalize3(N)) return false;
  Point3 W;
  // Only the sign of a product with W is used, so its length does not matter.
  Cross3(W, N, a);
  const Point3 x = X - O;
  t = AngleBetween(a, x);
  if (Dot3(x, W) < 0) t = TWO_PI - t;
  return t < AngleBetween(a, b);
}

bool ProjectOntoGreatArc(const ArcFrame& segment, bool whole, const Point3& X, Point3& Y, Real& t) {
  Point3 T;
  Cross3(T, segment.N, X);
  if (!Normalize3(T)) return false;
  // T and N are perpendicular unit vectors, so Y is already of unit length: X without its part
  // along N, rescaled.
  Cross3(Y, T, segment.N);
  return PointOnGreatArc(segment, whole, Y, t);
}

bool ProjectOntoCircleArc(const ArcFrame& circle, const Point3& C, Real arcDegrees, const Point3& X, Point3& Y,
                          Real& t) {
  // Taking away the part along C leaves the direction within the circle's plane. It is stretched
  // to cos(angle), the circle's radius in space, and moved to the centre U.
  Point3 D = X - C * Dot3(X, C);
  if (!SetLength3(D, std::cos(circle.angle))) return false;
  Y = D + circle.U;
  return PointOnCircleArc(circle, arcDegrees, Y, t);
}

// At zoom 1 a whole turn gets 101 pieces; a tenth of a turn would get 10 and is raised to 20.
int GreatArcPieces(Real a0, Real a1, Real zoom) { return AtLeastLeast((a1 - a0) / TWO_PI * kPiecesPerTurn * zoom); }

int CirclePieces(Real sphericalRadius, Real arcDegrees, Real zoom) {
  return AtLeastLeast(sphericalRadius * arcDegrees * kPiecesPerTurn * zoom / 360);
}
