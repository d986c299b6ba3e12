#include "kernel/HyperbolicTriangles.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "kernel/HyperbolicLines.h"
#include "kernel/Vector2.h"

namespace {

constexpr Real TWO_THIRDS = 0.6666666666666666;

}  // namespace

bool HyperbolicCircumcentre(HyperbolicModel model, Point2 A, Point2 B, Point2 C, Point2& out) {
  Point2 M1, Q1, M2, Q2;
  HyperbolicPointAtRatio(model, A, B, 0.5, M1);
  if (HyperbolicPerpendicularPoint(model, A, B, M1, Q1, PERPENDICULAR_AT_POINT) != 0) return false;
  HyperbolicPointAtRatio(model, B, C, 0.5, M2);
  if (HyperbolicPerpendicularPoint(model, B, C, M2, Q2, PERPENDICULAR_AT_POINT) != 0) return false;
  return IntersectHyperbolicLines(model, M1, Q1, M2, Q2, out) == 0;
}

bool HyperbolicIncentre(HyperbolicModel model, const Point2 triangle[3], Point2 out[4], bool touch) {
  const Point2 A = triangle[0], B = triangle[1], C = triangle[2];
  Point2 D1, D2;
  if (!HyperbolicBisectorPoint(model, B, A, C, D1) || !HyperbolicBisectorPoint(model, C, B, A, D2)) return false;
  if (IntersectHyperbolicLines(model, A, D1, B, D2, out[0]) != 0) return false;
  if (!touch) return true;
  return HyperbolicPerpendicularPoint(model, A, B, out[0], out[1], PERPENDICULAR_FOOT) == 0 &&
         HyperbolicPerpendicularPoint(model, B, C, out[0], out[2], PERPENDICULAR_FOOT) == 0 &&
         HyperbolicPerpendicularPoint(model, C, A, out[0], out[3], PERPENDICULAR_FOOT) == 0;
}

bool HyperbolicOrthocentre(HyperbolicModel model, Point2 triangle[3]) {
  const Point2 A = triangle[0], B = triangle[1], C = triangle[2];
  Point2 F1, F2, H;
  if (HyperbolicPerpendicularPoint(model, A, B, C, F1, PERPENDICULAR_FOOT) != 0) return false;
  if (HyperbolicPerpendicularPoint(model, C, A, B, F2, PERPENDICULAR_FOOT) != 0) return false;
  if (IntersectHyperbolicLines(model, B, F2, C, F1, H) != 0) return false;
  triangle[0] = H;
  return true;
}

void HyperbolicCentroid(HyperbolicModel model, Point2 A, Point2 B, Point2 C, Point2& out) {
  Point2 M1, M2;
  HyperbolicPointAtRatio(model, A, B, 0.5, M1);
  HyperbolicPointAtRatio(model, B, C, 0.5, M2);
  if (Distance2(C, M1) < EPS_COINCIDE) {
    out = C;
  } else if (Distance2(A, M2) < EPS_COINCIDE) {
    out = A;
  } else if (IntersectHyperbolicLines(model, A, M2, C, M1, out) != 0) {
    HyperbolicPointAtRatio(model, A, M2, TWO_THIRDS, out);
  }
}

void WalkRegularPolygonHyperbolic(HyperbolicModel model, Point2* vertices, int n, Real alpha) {
  const Real theta = PI - alpha;
  const Real c = std::cos(theta);
  const Real s = std::sin(theta);
  for (int i = 2; i < n; ++i) {
    Point2 Q = vertices[i - 2];
    MoveToOrigin(model, vertices[i - 1], Q, false);
    // Q turned by theta + pi, that is by -alpha.
    Point2 R{Q.y * s - Q.x * c, -(Q.x * s + Q.y * c)};
    MoveFromOrigin(model, vertices[i - 1], R, false);
    vertices[i] = R;
  }
}

void HyperbolicPolygonArea(HyperbolicModel model, Point2* vertices, int last, Point2& out) {
  const int N = last + 1;
  vertices[N] = vertices[0];
  vertices[N + 1] = vertices[1];
  // Interior angles taken as if the polygon ran counter-clockwise: at a convex corner the directed
  // angle from the way back to the way on is minus the interior angle, at a reflex corner it is
  // 2 pi minus it. Read the other way round every angle becomes 2 pi minus itself, so the sum for
  // the true sense is the smaller of the two (the angles of a simple polygon sum to less than
  // (N - 2) pi, those of the wrong sense to more than (N + 2) pi).
  Real counterClockwise = 0;
  Real perimeter = 0;
  for (int l = 1; l <= N; ++l) {
    const Real directed = HyperbolicVertexAngle(model, vertices[l - 1], vertices[l], vertices[l + 1]);
    counterClockwise += directed <= 0 ? -directed : 2.0 * PI - directed;
    perimeter += HyperbolicDistance(model, vertices[l - 1], vertices[l]);
  }
  const Real clockwise = 2.0 * PI * N - counterClockwise;
  out = {(N - 2) * PI - std::min(counterClockwise, clockwise), perimeter};
}

Real AngleOfParallelism(HyperbolicModel model, Point2 A, Point2 B) {
  MoveToOrigin(model, A, B, false);
  const Real q = B.x * B.x + B.y * B.y;
  const Real r = q < EPS_ZERO ? 0.0 : std::sqrt(q);
  return 2.0 * std::atan((1.0 - r) / (1.0 + r)) * DEGREES_PER_RADIAN;
}
