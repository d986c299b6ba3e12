#include "kernel/SphereMeasures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "SphereTestSupport.h"
#include "kernel/Constants.h"

using namespace sphere_test;

namespace {

// Interior angle at B of the polygon corner A, B, C: the angle between the planes OBA and OBC.
Real InteriorAngle(const Point3& A, const Point3& B, const Point3& C) {
  return Arc(Unit(Cross(B, A)), Unit(Cross(B, C)));
}

}  // namespace

TEST(SphereMeasures, OctantTriangleEitherWayRound) {
  Point3 forward[5] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Point3 backward[5] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}};
  for (Point3* triangle : {forward, backward}) {
    Point2 out{9, 9};
    SphericalPolygonAreaPerimeter(triangle, 2, out);
    EXPECT_TRUE(RealNear(out.x, HALF_PI, 1e-15));
    EXPECT_TRUE(RealNear(out.y, 3 * HALF_PI, 1e-15));
    EXPECT_TRUE(PointNear(triangle[3], triangle[0], 0));  // the two spare entries are overwritten
    EXPECT_TRUE(PointNear(triangle[4], triangle[1], 0));
  }
}

// Girard's theorem: a spherical polygon of n sides has the area (sum of its angles) - (n - 2) pi.
// Random convex triangles and quadrilaterals around a random pole, listed both ways round.
TEST(SphereMeasures, RandomPolygonsObeyGirard) {
  SeededReals random(127);
  for (int trial = 0; trial < 100; ++trial) {
    const int n = 3 + trial % 2;
    const Point3 pole = RandomUnit(random);
    // Vertices by increasing azimuth about the pole make a convex polygon.
    Point3 u = Unit(Cross(pole, Point3{0.3, 0.5, 0.7}));
    const Point3 w = Cross(pole, u);
    std::vector<Real> azimuths;
    for (int i = 0; i < n; ++i) azimuths.push_back(random.Uniform(0, 2 * PI));
    std::sort(azimuths.begin(), azimuths.end());
    // All on one small circle: convex whenever no azimuth gap reaches pi.
    const Real r = random.Uniform(0.2, 1.2);
    std::vector<Point3> vertices;
    for (Real a : azimuths) {
      vertices.push_back(std::cos(r) * pole + std::sin(r) * (std::cos(a) * u + std::sin(a) * w));
    }
    Real angles = 0;
    Real perimeter = 0;
    for (int i = 0; i < n; ++i) {
      angles += InteriorAngle(vertices[(i + n - 1) % n], vertices[i], vertices[(i + 1) % n]);
      perimeter += Arc(vertices[i], vertices[(i + 1) % n]);
    }
    // Skip the draws whose azimuths leave a gap of nearly pi or more (the polygon would not be convex).
    bool convex = true;
    for (int i = 0; i < n; ++i) {
      const Real gap = (i + 1 < n ? azimuths[i + 1] : azimuths[0] + 2 * PI) - azimuths[i];
      convex = convex && gap < PI - 0.1;
    }
    if (!convex) continue;
    const Real girard = angles - (n - 2) * PI;
    for (int order = 0; order < 2; ++order) {
      Point3 points[6];
      for (int i = 0; i < n; ++i) points[i] = vertices[order == 0 ? i : n - 1 - i];
      Point2 out;
      SphericalPolygonAreaPerimeter(points, n - 1, out);
      EXPECT_TRUE(RealNear(out.x, girard, 1e-12)) << "trial " << trial << " order " << order;
      EXPECT_TRUE(RealNear(out.y, perimeter, 1e-12)) << "trial " << trial << " order " << order;
    }
  }
}

TEST(SphereMeasures, SolidAngleSeenFromAnyCentre) {
  Point3 points[6] = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}, {5, 5, 6}};
  EXPECT_TRUE(RealNear(SphericalPolygonArea(points, 3), HALF_PI, 1e-15));
  Point3 far[6] = {{5, 5, 5}, {105, 5, 5}, {5, 105, 5}, {5, 5, 105}};
  EXPECT_TRUE(RealNear(SphericalPolygonArea(far, 3), HALF_PI, 1e-15));
  Point3 touching[6] = {{5, 5, 5}, {6, 5, 5}, {5, 5, 5}, {5, 5, 6}};
  EXPECT_EQ(SphericalPolygonArea(touching, 3), Real(0));
}

TEST(SphereMeasures, VolumesOfSphereAndCone) {
  const Point3 sphere[2] = {{0, 0, 0}, {0, 0, 3}};
  EXPECT_TRUE(RealNear(SphereVolume3(sphere), 36 * PI, 1e-14));
  const Point3 cone[3] = {{0, 0, 0}, {3, 0, 0}, {0, 0, 4}};
  EXPECT_TRUE(RealNear(ConeVolume3(cone), 12 * PI, 1e-14));
}
