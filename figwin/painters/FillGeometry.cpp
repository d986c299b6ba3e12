/*
 * Computes the point lists and weights that fills need, from a view and plain coordinates, without
 * drawing. Both outline functions run SampleArc twice, first without a buffer to learn the number
 * of points, then into storage of that size. The weights come from three triangle areas.
 */
#include "figwin/painters/FillGeometry.h"

#include <cmath>
#include <cstdlib>

#include "base/Angles.h"
#include "draw/ArcSampling.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"

namespace {

constexpr Real kFullDiskDegrees = 359.9999L;

Real TriangleArea(Point2 a, Point2 b, Point2 c) {
  Point2 corners[4] = {a, b, c, {}};
  Point2 areaPerimeter;
  PolygonAreaPerimeter2(corners, 2, areaPerimeter);
  return areaPerimeter.x;
}

}  // namespace

std::vector<Point2> HyperbolicPolygonOutline(const View& view, HyperbolicModel model,
                                             std::span<const Point2> vertices) {
  const std::size_t n = vertices.size();
  std::vector<Point2> outline;
  for (std::size_t k = 0; k < n; ++k) {
    const Point2 P = vertices[k];
    const Point2 Q = vertices[(k + 1) % n];
    Point2 ends[2];
    Point2 centre;
    bool straight = true;
    // A side whose carrying line cannot be found is treated as straight, so its vertex still
    // enters the outline.
    if (HyperbolicLineThroughPoints(model, P, Q, ends, centre, straight) != 0) straight = true;
    if (straight) {
      outline.push_back(P);
      continue;
    }
    const Real sweep = VertexAngle(P, centre, Q);
    const int count = std::abs(SampleArc(view, centre, P - centre, sweep, nullptr));
    const std::size_t at = outline.size();
    outline.resize(at + static_cast<std::size_t>(count));
    // The pointer is taken after the resize, which may have moved the storage.
    SampleArc(view, centre, P - centre, sweep, outline.data() + at);
    outline.pop_back();  // the next side's first point
  }
  return outline;
}

CircleRegion CircleRegionOutline(const View& view, Point2 Z, Point2 S, Real degrees) {
  CircleRegion region;
  Point2 V = S - Z;
  if (degrees < 0) {
    // Rotating by the negative angle moves S to the far end: -90 from a start at 90 degrees
    // becomes a start at 0 with a sweep of +90.
    Rotate2(V, degrees * RADIANS_PER_DEGREE);
    S = Z + V;
    degrees = -degrees;
  }
  // Near-full and larger angles become exactly 360, so 359.99995 and 400 both give the full disk.
  if (degrees > kFullDiskDegrees) degrees = 360;
  region.full = degrees > kFullDiskDegrees;
  region.start = S;
  region.degrees = degrees;
  region.radius = ArcRadius(V);
  if (region.radius < EPS_ZERO || (!region.full && degrees < EPS_COINCIDE)) {
    region.empty = true;
    return region;
  }
  const Real radians = degrees * RADIANS_PER_DEGREE;
  const int count = std::abs(SampleArc(view, Z, V, radians, nullptr));
  region.outline.resize(static_cast<std::size_t>(count));
  const int written = SampleArc(view, Z, V, radians, region.outline.data());
  // The sign of the count tells whether a sample left the view, hence std::abs for the size above.
  region.leavesView = written < 0;
  if (!region.full) {
    region.outline.push_back(Z);
    // Z is not among the arc's samples, so it needs its own test.
    if (!view.InView(Z)) region.leavesView = true;
  }
  return region;
}

bool BarycentricWeights(Point2 A, Point2 B, Point2 C, Point2 P, Real w[3], Real& total, Real& largest) {
  w[0] = TriangleArea(P, B, C);
  w[1] = TriangleArea(P, C, A);
  w[2] = TriangleArea(P, A, B);
  largest = w[0];
  if (w[1] > largest) largest = w[1];
  if (w[2] > largest) largest = w[2];
  total = w[0] + w[1] + w[2];
  if (total < EPS_ZERO) return false;
  // Areas 1, 2 and 1 give total 4, largest 0.5 and weights 0.25, 0.5 and 0.25.
  largest /= total;
  for (int i = 0; i < 3; ++i) w[i] /= total;
  return true;
}
