/*
 * Does space vector arithmetic on components: lengths, products, bounds, rotations, angles,
 * polygon sums, frames and random points on the unit sphere. The functions share no state; only
 * RandomSpherePoint has an effect beyond its outputs, as it advances the caller's generator. It
 * shows how the pieces combine: the axis is normalised, PerpBasis3 builds a frame with Cross3 and
 * SetLength3, and two draws place the point in that frame.
 */
#include "kernel/Vector3.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "base/RandomSource.h"

bool Normalize3(Point3& v) {
  Real length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (std::isinf(length)) {
    // The squares overflow although the vector may be finite: its direction is that of the vector divided by its
    // largest component. An infinite component gives no direction.
    const Real largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    if (!std::isfinite(largest)) return false;
    v = {v.x / largest, v.y / largest, v.z / largest};
    // The largest component is now +-1, so the length lies between 1 and sqrt(3) and passes the
    // test below.
    length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  }
  if (length < EPS_ZERO) {
    return false;
  }
  const Real inverse = 1.0 / length;
  v.x *= inverse;
  v.y *= inverse;
  v.z *= inverse;
  return true;
}

bool SetLength3(Point3& v, Real length) {
  if (!Normalize3(v)) {
    return false;
  }
  v = v * length;
  return true;
}

Real Dot3(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Point3 Cross3(Point3& out, const Point3& a, const Point3& b) {
  const Point3 product{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  out = product;
  return product;
}

Real Triple3(const Point3& a, const Point3& b, const Point3& c) {
  return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
}

Real Distance3(const Point3& a, const Point3& b) {
  const Point3 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

Real TaxicabDistance3(const Point3& a, const Point3& b) {
  return std::fabs(a.x - b.x) + std::fabs(a.y - b.y) + std::fabs(a.z - b.z);
}

Point3 Midpoint3(Point3& out, Point3 a, Point3 b) {
  // a and b are copies, so out may be the same object as either of them.
  out = (a + b) * 0.5;
  return out;
}

void ExtendBounds3(Point3& lo, Point3 p, Point3& hi) {
  // Low and high are tested independently, so an inverted starting box takes both ends of each
  // axis from its first point.
  if (lo.x > p.x) lo.x = p.x;
  if (p.x > hi.x) hi.x = p.x;
  if (lo.y > p.y) lo.y = p.y;
  if (p.y > hi.y) hi.y = p.y;
  if (lo.z > p.z) lo.z = p.z;
  if (p.z > hi.z) hi.z = p.z;
}

void RotateAboutAxis3(Point3& out, Point3 k, Real c, Real s, Point3 v) {
  // Split v along and across the axis; only the part across it turns.
  const Point3 along = Dot3(v, k) * k;
  const Point3 across = v - along;
  Point3 side;
  // k is a unit vector perpendicular to `across`, so `side` has the same length as `across` and
  // lies a quarter turn ahead of it. For k = (0, 0, 1), v = (1, 0, 2), c = 0, s = 1: along = (0,
  // 0, 2), side = (0, 1, 0), out = (0, 1, 2).
  Cross3(side, k, across);
  out = along + c * across + s * side;
}

Real VertexAngle3(Point3 A, Point3 V, Point3 B) {
  const Point3 u = A - V;
  const Point3 w = B - V;
  const Real p = Dot3(u, u) * Dot3(w, w);
  if (p < EPS_ZERO) {
    return 0.0;
  }
  const Real c = Dot3(u, w) / std::sqrt(p);
  // Cosines close to +-1 are settled first, so rounding that pushes c slightly past 1 cannot put a
  // negative number under the root below.
  if (c < -1.0 + EPS_COINCIDE) {
    return PI;
  }
  if (c + EPS_COINCIDE > 1.0) {
    return 0.0;
  }
  // Returning here keeps the division by c away from zero.
  if (std::fabs(c) < EPS_COINCIDE) {
    return HALF_PI;
  }
  Real angle = std::atan(std::sqrt(1.0 - c * c) / c);
  // An obtuse angle has c < 0 and a negative arctangent; adding PI brings it into (PI/2, PI).
  if (angle < 0) {
    angle += PI;
  }
  return angle;
}

void PolygonAreaPerimeter3(Point3* points, int last, Point2& out) {
  points[last + 1] = points[0];
  Real perimeter = 0;
  Point3 normal;
  // The cross products add up to a vector along the polygon's normal, twice its area in length.
  // Because the edges close, the sum does not depend on where the origin lies.
  for (int i = 0; i <= last; ++i) {
    perimeter += Distance3(points[i + 1], points[i]);
    Point3 c;
    Cross3(c, points[i], points[i + 1]);
    normal = normal + c;
  }
  out = {0.5 * std::sqrt(Dot3(normal, normal)), perimeter};
}

void PerpBasis3(Point3 v, Point3& u, Point3& w, bool scale) {
  // On the z axis (-v.y, v.x, 0) would vanish, so the x axis stands in. v = (0, 0, 2) gives u =
  // (1, 0, 0) and w = (0, 2, 0); scaling then makes u = (2, 0, 0).
  if (std::fabs(v.x) <= EPS_ZERO && std::fabs(v.y) <= EPS_ZERO) {
    u = {1.0, 0.0, 0.0};
  } else {
    u = {-v.y, v.x, 0.0};
  }
  Cross3(w, v, u);
  if (scale) {
    const Real length = std::sqrt(Dot3(v, v));
    SetLength3(u, length);
    SetLength3(w, length);
  }
}

void RandomSpherePoint(Real s0, Real s1, Real a0, Real a1, Point3 axis, Point3& out, RandomRealSource& random) {
  Point3 k = axis;
  Normalize3(k);
  Point3 u;
  Point3 w;
  // k has length 1 here, so the scale flag makes u and w unit vectors too, which the sum below
  // needs to land on the unit sphere.
  PerpBasis3(k, u, w, true);
  // The two draws in this order, so that a replayed figure sees the same sequence.
  const Real s = random.RandomReal(s0, s1);
  const Real phi = random.RandomReal(a0, a1);
  // s is the distance from the axis and the root the height along it: s = 0.6 gives height 0.8.
  // The test for a positive value keeps the root defined if s * s exceeds 1.
  const Real height = 1.0 - s * s;
  out = (s * std::cos(phi)) * u + (s * std::sin(phi)) * w + std::sqrt(height > 0 ? height : 0.0) * k;
}

void ComponentMax3(Point3 a, Point3 b, Point3& out) {
  out = {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
}

void ComponentMin3(Point3 a, Point3 b, Point3& out) {
  out = {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
}

void ScaleBySmallestComponent3(Point3& v) {
  const Real components[3] = {v.x, v.y, v.z};
  Real smallest = 0;
  bool found = false;
  for (const Real c : components) {
    // `found` is needed because smallest starts at 0, which no size can undercut. The sign is
    // kept: (4, -2, 0) picks -2 and becomes (-2, 1, 0).
    if (std::fabs(c) > EPS_ZERO && (!found || std::fabs(c) < std::fabs(smallest))) {
      smallest = c;
      found = true;
    }
  }
  if (found) {
    v = v * (1.0 / smallest);
  }
}

bool SphericalToPoint3InPlace(Point3& v) {
  const Real r = v.x;
  const Real phi = v.y;
  const Real theta = v.z;
  if (std::fabs(phi) > BIG_SENTINEL || std::fabs(theta) > BIG_SENTINEL) {
    return false;
  }
  v = {r * std::sin(theta) * std::cos(phi), r * std::sin(theta) * std::sin(phi), r * std::cos(theta)};
  return true;
}
