/*
 * Sums turning angles and side arcs around a spherical polygon, reduces a solid angle to that sum,
 * and derives two volumes from point distances.
 */
#include "kernel/SphereMeasures.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/SphereArcs.h"
#include "kernel/Vector3.h"

void SphericalPolygonAreaPerimeter(Point3* points, int last, Point2& out) {
  out = Point2{};
  points[last + 1] = points[0];
  points[last + 2] = points[1];
  // With last = 2, i runs 1, 2, 3 and points[3] repeats points[0], so each corner is counted once.
  for (int i = 1; i <= last + 1; ++i) {
    out.x += SphericalAngle(points[i - 1], points[i], points[i + 1], true);
    out.y += AngleBetweenUnit3(points[i], points[i - 1]);
  }
  // Three right-angle turns sum to 3 pi / 2, leaving pi / 2.
  out.x = 2.0 * PI - std::fabs(out.x);
}

Real SphericalPolygonArea(Point3* points, int n) {
  for (int i = 1; i <= n; ++i) {
    points[i] = points[i] - points[0];
    if (!Normalize3(points[i])) {
      return 0.0;
    }
  }
  Point2 out;
  // Skipping the centre puts the closing copies in points[n + 1] and points[n + 2].
  SphericalPolygonAreaPerimeter(points + 1, n - 1, out);
  return out.x;
}

Real SphereVolume3(const Point3 points[2]) {
  const Real r = Distance3(points[0], points[1]);
  return r * (r * (r * 12.566370614359172)) * 0.3333333333333333;
}

Real ConeVolume3(const Point3 points[3]) {
  const Real r = Distance3(points[0], points[1]);
  const Real h = Distance3(points[0], points[2]);
  return h * (r * (r * PI)) / 3.0;
}
