#include "kernel/PolygonTests2.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"

namespace {

// Differences of int32 coordinates take 33 bits and their products up to 66: 128 bits keep the
// products exact for vertices anywhere, where 32 bits would overflow as soon as a projected face
// reaches far off the screen.
__extension__ typedef __int128 WideInt;

}  // namespace

bool PointInIntPolygon(std::int32_t x, std::int32_t y, IntPoint2* vertices, int count) {
  if (count < 3) {
    return false;
  }
  vertices[count] = vertices[0];
  bool inside = false;
  for (int i = 0; i < count; ++i) {
    IntPoint2 left = vertices[i];
    IntPoint2 right = vertices[i + 1];
    if (right.x < left.x) {
      const IntPoint2 keep = left;
      left = right;
      right = keep;
    }
    if (x <= left.x || x > right.x) {
      continue;
    }
    const WideInt lhs = (WideInt{right.x} - left.x) * (WideInt{y} - left.y);
    const WideInt rhs = (WideInt{right.y} - left.y) * (WideInt{x} - left.x);
    if (lhs < rhs) {
      inside = !inside;
    }
  }
  return inside;
}

bool PointInConvexPolygon2(const Point2* vertices, int n, Point2 P) {
  bool firstPositive = false;
  for (int i = 0; i < n; ++i) {
    const Real c = Cross2(vertices[i] - P, vertices[i + 1] - vertices[i]);
    if (std::fabs(c) < EPS_COINCIDE) {
      return false;
    }
    const bool positive = c > 0.0;
    if (i == 0) {
      firstPositive = positive;
    } else if (positive != firstPositive) {
      return false;
    }
  }
  return true;
}

bool SegmentHitsPolyline2(Point2 A, Point2 B, short edgeCount, const Point2* vertices, Point2& hit, short& index,
                          Real& s) {
  if (TaxicabDistance2(A, B) < EPS_COINCIDE) {
    return false;
  }
  index = 0;
  while (index < edgeCount) {
    ++index;
    Real t = 0;
    if (IntersectLines(A, B, vertices[index - 1], vertices[index], t, s, hit) != ERR_MISMATCH && t > 0.0 &&
        s >= 0.0 && s <= 1.0) {
      return true;
    }
  }
  return false;
}

bool ReflectDirection2(Point2& D, Point2 m) {
  if (!Normalize2(m)) {
    return false;
  }
  // The cosine and sine of twice the mirror's angle.
  const Real c2 = m.x * m.x - m.y * m.y;
  const Real s2 = 2.0 * m.x * m.y;
  D = {c2 * D.x + s2 * D.y, s2 * D.x - c2 * D.y};
  return true;
}
