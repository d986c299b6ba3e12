/*
 * Does plane arithmetic straight on coordinates: normalising, turning, measuring distances and
 * angles, polygon sums, size tests and complex-number text. No function keeps state, so the
 * results depend on the arguments alone. SetLength2 relies on Normalize2 to reject a vector
 * without direction, PolarToPoint2InPlace wraps PolarToPoint2, and the angle and polygon functions
 * build on Dot2, Cross2 and Distance2. EPS_ZERO is compared with squared lengths in some functions
 * and with plain sizes in others, so the same constant means different distances.
 */
#include "kernel/Vector2.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "base/RealText.h"

namespace {
// Above this size the plane cosine counts as +-1, so that nearly straight angles snap to 0 or pi.
constexpr Real COSINE_CLAMP = 0.9999999999999;

// Moves the low or the high end of one axis out to `value`; true when either moved.
bool ExtendAxis(Real& lo, Real value, Real& hi) {
  bool moved = false;
  // The two tests are independent, not an either-or: in a box that starts inverted (lo above hi)
  // the first value has to set both ends. With lo = 10, hi = -10 and value 3, both become 3.
  if (lo > value) {
    lo = value;
    moved = true;
  }
  if (value > hi) {
    hi = value;
    moved = true;
  }
  return moved;
}

}  // namespace

bool Normalize2(Point2& v) {
  Real q = v.x * v.x + v.y * v.y;
  if (std::isinf(q)) {
    // The squares overflow although the vector may be finite: its direction is that of the vector divided by its
    // larger component. An infinite component gives no direction.
    const Real larger = std::max(std::fabs(v.x), std::fabs(v.y));
    if (!std::isfinite(larger)) return false;
    // The larger component becomes +-1, so the new q lies between 1 and 2 and passes the test
    // below. v is written only after the finite check, which keeps it unchanged on failure.
    v = {v.x / larger, v.y / larger};
    q = v.x * v.x + v.y * v.y;
  }
  if (q < EPS_ZERO) {
    return false;
  }
  const Real inverse = 1.0 / std::sqrt(q);
  v.x *= inverse;
  v.y *= inverse;
  return true;
}

bool SetLength2(Point2& v, Real length) {
  if (!Normalize2(v)) {
    return false;
  }
  v.x *= length;
  v.y *= length;
  return true;
}

void Rotate2(Point2& v, Real angle) {
  const Real c = std::cos(angle);
  const Real s = std::sin(angle);
  // The old x is kept because the second formula needs it after v.x has been overwritten.
  const Real x = v.x;
  v.x = x * c - v.y * s;
  v.y = x * s + v.y * c;
}

void RotateAboutPoint2(Point2 centre, Point2 turn, Point2& p) {
  const Real dx = p.x - centre.x;
  const Real dy = p.y - centre.y;
  p.x = centre.x + turn.x * dx - turn.y * dy;
  p.y = centre.y + turn.y * dx + turn.x * dy;
}

Real Dot2(const Point2& a, const Point2& b) { return a.x * b.x + a.y * b.y; }

Real Cross2(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }

Real Distance2(const Point2& a, const Point2& b) {
  const Real dx = a.x - b.x;
  const Real dy = a.y - b.y;
  const Real q = dx * dx + dy * dy;
  return q < EPS_ZERO ? 0.0 : std::sqrt(q);
}

Real TaxicabDistance2(const Point2& a, const Point2& b) { return std::fabs(a.x - b.x) + std::fabs(a.y - b.y); }

Point2 Midpoint2(Point2& out, const Point2& a, const Point2& b) {
  const Point2 mid{(a.x + b.x) * 0.5, (a.y + b.y) * 0.5};
  out = mid;
  return mid;
}

bool PolarToPoint2(Real radius, Real angle, Point2& out) {
  if (std::fabs(angle) > BIG_SENTINEL) {
    out = ORIGIN2;
    return false;
  }
  out = {radius * std::cos(angle), radius * std::sin(angle)};
  return true;
}

Real VertexAngle(Point2 A, Point2 V, Point2 B) {
  const Point2 u = A - V;
  const Point2 w = B - V;
  const Real p = Dot2(u, u) * Dot2(w, w);
  // p is the product of both squared arm lengths, so two short arms count together: arms of 1e-5
  // each give p = 1e-20 and the angle 0.
  if (p < EPS_ZERO) {
    return 0.0;
  }
  const Real c = Dot2(u, w) / std::sqrt(p);
  // Both clamps come before the sign: a straight angle is always +pi, never -pi.
  if (c < -COSINE_CLAMP) {
    return PI;
  }
  if (c > COSINE_CLAMP) {
    return 0.0;
  }
  // The right angle is preset because the quotient below would divide by a cosine near 0. For an
  // obtuse angle atan comes out negative and PI is added: c = -0.5 gives -PI/3, then 2 PI/3.
  Real angle = HALF_PI;
  if (std::fabs(c) > EPS_ZERO) {
    angle = std::atan(std::sqrt(1.0 - c * c) / c);
    if (angle < 0) {
      angle += PI;
    }
  }
  return Cross2(u, w) < 0 ? -angle : angle;
}

void Centroid2(Point2& out, const Point2* points, short n) {
  Point2 sum;
  for (short i = 0; i < n; ++i) {
    sum = sum + points[i];
  }
  out = sum * (Real(1.0) / n);
}

Point2 PolygonCentroid2(Point2& out, const Point2* points, short n) {
  // Fan triangles from the first vertex; the offsets from it keep the sums small and exact.
  const Point2 origin = points[0];
  Real doubledArea = 0;
  Point2 weighted;
  // c is twice the signed area of one fan triangle and (a + b) / 3 its centroid offset, hence the
  // factor 3 in d. Parts counted outside a concave polygon cancel by sign. The unit square from
  // (0, 0) gives weighted = (3, 3) and d = 6, so the centroid is (0.5, 0.5).
  for (short i = 2; i < n; ++i) {
    const Point2 a = points[i - 1] - origin;
    const Point2 b = points[i] - origin;
    const Real c = Cross2(a, b);
    doubledArea += c;
    weighted = weighted + c * (a + b);
  }
  const Real d = 3.0 * doubledArea;
  out = std::fabs(d) < EPS_ZERO ? origin : origin + weighted * (1.0 / d);
  return out;
}

void PolygonAreaPerimeter2(Point2* points, short last, Point2& out) {
  points[last + 1] = points[0];
  Real area = 0;
  Real perimeter = 0;
  for (short i = 0; i <= last; ++i) {
    area += Cross2(points[i], points[i + 1]);
    perimeter += Distance2(points[i], points[i + 1]);
  }
  // The sum is twice the signed area; its size is taken so that clockwise polygons also give a
  // positive area.
  out = {std::fabs(area) * 0.5, perimeter};
}

bool ExtendBounds2(Point2& lo, Point2 p, Point2& hi) {
  // Both axes are widened before the results are joined; calling inside the || would skip y
  // whenever x moved.
  const bool movedX = ExtendAxis(lo.x, p.x, hi.x);
  const bool movedY = ExtendAxis(lo.y, p.y, hi.y);
  return movedX || movedY;
}

bool PointInRect2(Point2 p, Real xmin, Real xmax, Real ymin, Real ymax) {
  return xmin <= p.x && p.x <= xmax && ymin <= p.y && p.y <= ymax;
}

bool PolarToPoint2InPlace(Point2& v) {
  // PolarToPoint2 writes the origin on failure, so a separate result is needed to keep v
  // unchanged.
  Point2 result;
  if (!PolarToPoint2(v.x, v.y, result)) {
    return false;
  }
  v = result;
  return true;
}

int MagnitudeClass2(const Point2& v) {
  const Real s = std::fabs(v.x) + std::fabs(v.y);
  if (s < EXP_TINY) {
    return 1;
  }
  if (s < EPS_ZERO) {
    return 2;
  }
  if (s > EXP_HUGE) {
    return 5;
  }
  if (s > INFINITE_DISTANCE) {
    return 4;
  }
  return 3;
}

Real Argument2(Point2 z) {
  if (std::fabs(z.x) < EPS_ZERO) {
    return z.y >= 0 ? HALF_PI : -HALF_PI;
  }
  Real angle = std::atan(z.y / z.x);
  // atan covers only the right half-plane, so points on the left are moved by half a turn: (-1, 1)
  // gives -PI/4 + PI = 3 PI/4, and (-1, -1) gives PI/4 - PI = -3 PI/4.
  if (z.x < 0) {
    angle += z.y >= 0 ? PI : -PI;
  }
  return angle;
}

bool IsRealInteger2(Point2 z, int& n) {
  n = RoundToInt(z.x);
  return std::fabs(z.x) < 2147483647.0 && std::fabs(n - z.x) < 1e-9 && std::fabs(z.y) < 1e-9;
}

void FormatComplex2(Point2 z, std::string& text, int limit, int decimals, bool imaginary) {
  FormatReal(z.x, decimals + 2, decimals, text);
  if (imaginary) {
    std::string part;
    // The size alone is formatted because the sign goes into the separator; otherwise a negative
    // part would read "+ -".
    FormatReal(std::fabs(z.y), decimals + 2, decimals, part);
    text += z.y >= 0 ? " + " : " - ";
    text += part;
    text += 'i';
  }
  // A negative limit means no cut. The cut ignores the number's structure, so it can remove the
  // final "i" or some digits.
  if (limit >= 0 && text.size() > static_cast<std::size_t>(limit)) {
    text.resize(static_cast<std::size_t>(limit));
  }
}
