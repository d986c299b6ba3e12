// The circles of the plane geometries as the picture shows them, against centres and angles worked out by hand:
// in the disk the hyperbolic circle about (0.5, 0) through the origin also passes through (0.8, 0), which lies
// as far beyond (0.5, 0) (tanh of twice artanh 0.5); in the half-plane the circle about i through 2i also passes
// through i / 2.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Angles.h"
#include "figwin/painters/PlaneMapping.h"

namespace {

constexpr double kTol = 1e-12;

struct ArcCase {
  const char* name;
  FigureGeometry geometry;
  Point2 C;
  Point2 S;
  Real degrees;
  bool full;
  Point2 centre;
  Real sweep;
};

TEST(PlaneMapping, DrawnArcsOfEachGeometry) {
  const ArcCase cases[] = {
      {"euclidean arc keeps its centre and angle", FigureGeometry::Euclidean, {1, 2}, {3, 2}, -45, false, {1, 2},
       -PI / 4},
      // The stored angle decides in the Euclidean plane, whatever the full flag says.
      {"euclidean full circle", FigureGeometry::Euclidean, {1, 2}, {3, 2}, 360, true, {1, 2}, 2 * PI},
      {"disk, about its centre", FigureGeometry::HyperbolicDisk, {0, 0}, {0.5L, 0}, 90, false, {0, 0}, PI / 2},
      {"disk, whole circle off the centre", FigureGeometry::HyperbolicDisk, {0.5L, 0}, {0, 0}, 360, true,
       {0.4L, 0}, TWO_PI},
      // Turned a quarter about (0.5, 0), the origin goes to (10, -6) / 17; seen from (0.4, 0) that is
      // pi - acos(8 / 17) on from the origin.
      {"disk, quarter arc off the centre", FigureGeometry::HyperbolicDisk, {0.5L, 0}, {0, 0}, 90, false,
       {0.4L, 0}, PI - std::acos(8.0L / 17)},
      {"half-plane, whole circle", FigureGeometry::HyperbolicHalfPlane, {0, 1}, {0, 2}, 360, true, {0, 1.25L},
       TWO_PI},
      {"half-plane, half circle", FigureGeometry::HyperbolicHalfPlane, {0, 1}, {0, 2}, 180, false, {0, 1.25L}, PI},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    Point2 centre;
    Real sweep = 0;
    ASSERT_TRUE(PlaneMapping(c.geometry).DrawnArc(c.C, c.S, c.degrees, c.full, centre, sweep));
    EXPECT_NEAR(static_cast<double>(centre.x), static_cast<double>(c.centre.x), kTol);
    EXPECT_NEAR(static_cast<double>(centre.y), static_cast<double>(c.centre.y), kTol);
    EXPECT_NEAR(static_cast<double>(sweep), static_cast<double>(c.sweep), kTol);
  }
}

TEST(PlaneMapping, AHyperbolicCircleOfNoRadiusIsNotDrawn) {
  for (FigureGeometry geometry : {FigureGeometry::HyperbolicDisk, FigureGeometry::HyperbolicHalfPlane}) {
    Point2 centre;
    Real sweep = 0;
    EXPECT_FALSE(PlaneMapping(geometry).DrawnArc({0.25L, 0.5L}, {0.25L, 0.5L}, 360, true, centre, sweep));
  }
}

}  // namespace
