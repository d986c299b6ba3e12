// The part of the sphere the eye sees: the rim, visibility at its edge, the clipping of arcs to the visible cap and
// the outlines of filled regions clipped to it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/Angles.h"
#include "kernel/Vector3.h"
#include "tests/sphere/SpherePoints.h"
#include "sphere/model/ArcFrame.h"
#include "sphere/model/VisibleCap.h"

namespace {

using sphere_points::OnEquator;
using sphere_points::Unit;

TEST(VisibleCap, RimOfTheDefaultEye) {
  const Point3 eye{6, 8, 5};
  const SphereRim rim = RimOf(eye, {0, 0, 0});
  const Real rho = std::sqrt(Real{125});
  EXPECT_NEAR(Distance3(rim.eyeDirection, eye * (1 / rho)), 0, 1e-18L);
  EXPECT_NEAR(Distance3(rim.centre, eye * (1 / 125.0L)), 0, 1e-18L);
  const Real radius = std::sqrt(1 - 1 / 125.0L);
  EXPECT_NEAR(std::sqrt(Dot3(rim.radiusU, rim.radiusU)), radius, 1e-17L);
  EXPECT_NEAR(std::sqrt(Dot3(rim.radiusW, rim.radiusW)), radius, 1e-17L);
  EXPECT_NEAR(Dot3(rim.radiusU, rim.radiusW), 0, 1e-18L);
  // The first radius vector is horizontal.
  EXPECT_EQ(rim.radiusU.z, 0);
  // Every point of the rim is on the unit sphere, where the eye's view grazes it.
  for (int k = 0; k < 12; ++k) {
    const Real t = k * PI / 6;
    const Point3 X = rim.centre + rim.radiusU * std::cos(t) + rim.radiusW * std::sin(t);
    EXPECT_NEAR(Dot3(X, X), 1, 1e-17L) << k;
    EXPECT_NEAR(Dot3(eye, X), 1, 1e-16L) << k;
    EXPECT_NEAR(Dot3(X - eye, X), 0, 1e-16L) << k;
  }
}

TEST(VisibleCap, EyeOnTheVerticalAxisLeavesTheRadiusVectorsZero) {
  const SphereRim rim = RimOf({0, 0, 4}, {0, 0, 0});
  EXPECT_EQ(rim.radiusU, (Point3{0, 0, 0}));
  EXPECT_EQ(rim.radiusW, (Point3{0, 0, 0}));
  EXPECT_NEAR(rim.centre.z, 0.25L, 1e-18L);
}

TEST(VisibleCap, APointOnTheRimCountsAsHidden) {
  const Point3 eye{2, 0, 0};
  EXPECT_TRUE(SeenFromEye(eye, {1, 0, 0}));
  EXPECT_FALSE(SeenFromEye(eye, {0.5L, std::sqrt(0.75L), 0}));  // eye . X == 1 exactly
  EXPECT_TRUE(SeenFromEye(eye, Unit({0.5001L, 0.866L, 0})));
  EXPECT_FALSE(SeenFromEye(eye, {-1, 0, 0}));
}

// The eye on the x axis at 2: the visible cap is x > 1/2, its rim the circle x = 1/2.
class ClipToCap : public ::testing::Test {
 protected:
  const Point3 eye_{2, 0, 0};
  const SphereRim rim_ = RimOf(eye_, {0, 0, 0});

  CapClip Clip(Point3& A, Point3& B) const {
    Point3 pole;
    Cross3(pole, A, B);
    return ClipArcToVisibleCap(eye_, rim_, {0, 0, 0}, pole, A, B);
  }
};

TEST_F(ClipToCap, CodesOfGreatCircleArcs) {
  struct Row {
    Real from, to;
    CapClip code;
    Real newFrom, newTo;  // where the ends are afterwards, degrees along the equator
  };
  const Row rows[] = {
      {-40, 40, CAP_VISIBLE, -40, 40},  {100, 170, CAP_HIDDEN, 100, 170}, {0, 90, CAP_LEAVES, 0, 60},
      {90, 0, CAP_ENTERS, 60, 0},       {80, -80, CAP_MIDDLE_SEEN, 60, -60},
  };
  for (const Row& row : rows) {
    Point3 A = OnEquator(row.from);
    Point3 B = OnEquator(row.to);
    EXPECT_EQ(Clip(A, B), row.code) << row.from << " " << row.to;
    EXPECT_NEAR(Distance3(A, OnEquator(row.newFrom)), 0, 1e-15L) << row.from << " " << row.to;
    EXPECT_NEAR(Distance3(B, OnEquator(row.newTo)), 0, 1e-15L) << row.from << " " << row.to;
  }
}

// A circle of spherical radius 30 degrees about the pole C = (cos 40, 0, sin 40): its points nearest the x axis's
// far side dip behind the rim x = 1/2 (for |phi| below about 59.5 degrees), the rest is seen. phi grows clockwise
// about C.
class DippingCircle : public ClipToCap {
 protected:
  const Real alpha_ = 40 * RADIANS_PER_DEGREE;
  const Real radius_ = 30 * RADIANS_PER_DEGREE;
  const Point3 C_{std::cos(alpha_), 0, std::sin(alpha_)};

  Point3 At(Real degrees) const {
    const Real phi = degrees * RADIANS_PER_DEGREE;
    const Point3 e1{-std::sin(alpha_), 0, std::cos(alpha_)};
    const Point3 e2{0, 1, 0};
    return C_ * std::cos(radius_) + (e1 * std::cos(phi) + e2 * std::sin(phi)) * std::sin(radius_);
  }
  Point3 Centre() const { return C_ * std::cos(radius_); }
};

TEST_F(DippingCircle, AnEdgeSeenAtBothEndsAndHiddenInItsMiddle) {
  Point3 A = At(70);
  Point3 B = At(-70);
  ASSERT_TRUE(SeenFromEye(eye_, A));
  ASSERT_TRUE(SeenFromEye(eye_, B));
  EXPECT_EQ(ClipArcToVisibleCap(eye_, rim_, Centre(), C_, A, B), CAP_MIDDLE_HIDDEN);
  // A is now where the edge leaves the cap, B where it comes back: both on the rim, A on A's side.
  EXPECT_NEAR(Dot3(eye_, A), 1, 1e-15L);
  EXPECT_NEAR(Dot3(eye_, B), 1, 1e-15L);
  EXPECT_GT(A.y, 0);
  EXPECT_LT(B.y, 0);
}

TEST_F(DippingCircle, TheSectorIsClosedAlongTheRimWhereItsArcDips) {
  // The sector from the pole to the arc from phi 70 to -70: the outline follows the arc to the rim, the short way
  // along the rim (over its top, z near 0.87) and the arc again; it never runs behind the sphere.
  const std::vector<Point3> corners = {At(70), At(-70), C_};
  const RegionEdge circle{false, Centre(), C_};
  const RegionEdge great;
  const std::vector<RegionEdge> edges = {circle, great, great};
  const std::vector<Point3> outline = VisibleRegionOutline(eye_, rim_, corners, edges, false);
  ASSERT_FALSE(outline.empty());
  int onRim = 0;
  for (const Point3& p : outline) {
    EXPECT_GT(Dot3(eye_, p), 1 - 1e-15L);
    if (std::fabs(Dot3(eye_, p) - 1) < 1e-15L) {
      ++onRim;
      EXPECT_GT(p.z, 0.7L);
    }
  }
  EXPECT_GE(onRim, 3);
}

TEST(VisibleCapOutline, APolygonWhollySeenIsItsOwnSides) {
  const Point3 eye{6, 8, 5};
  const SphereRim rim = RimOf(eye, {0, 0, 0});
  const Point3 centre = Unit(eye);
  std::vector<Point3> corners;
  Point3 u;
  Point3 w;
  PerpBasis3(centre, u, w, true);
  for (int k = 0; k < 3; ++k) {
    const Real t = k * TWO_PI / 3;
    corners.push_back(Unit(centre + u * (0.3L * std::cos(t)) + w * (0.3L * std::sin(t))));
  }
  const std::vector<RegionEdge> sides(3);
  const std::vector<Point3> outline = VisibleRegionOutline(eye, rim, corners, sides, PolygonClockwise(corners));
  ASSERT_GE(outline.size(), 4u);
  // It starts and ends at the first corner and every sample is seen.
  EXPECT_NEAR(Distance3(outline.front(), corners[0]), 0, 1e-15L);
  EXPECT_NEAR(Distance3(outline.back(), corners[0]), 0, 1e-15L);
  for (const Point3& p : outline) EXPECT_GT(Dot3(eye, p), 1);
}

TEST(VisibleCapOutline, APolygonOnTheHiddenSidePaintsNothing) {
  const Point3 eye{0, 0, 3};
  const SphereRim rim = RimOf(eye, {0, 0, 0});
  const std::vector<Point3> corners = {Unit({0.3L, 0, -1}), Unit({0, 0.3L, -1}), Unit({-0.3L, -0.3L, -1})};
  const std::vector<RegionEdge> sides(3);
  EXPECT_TRUE(VisibleRegionOutline(eye, rim, corners, sides, PolygonClockwise(corners)).empty());
}

TEST(VisibleCapOutline, ATriangleHalfBehindTheRimIsClosedAlongTheRim) {
  // Eye on the z axis at 2: the cap is z > 1/2. The triangle reaches from the top round to the equator.
  const Point3 eye{0, 0, 2};
  const SphereRim rim = RimOf(eye, {0, 0, 0});
  const std::vector<Point3> corners = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  const std::vector<RegionEdge> sides(3);
  const std::vector<Point3> outline = VisibleRegionOutline(eye, rim, corners, sides, PolygonClockwise(corners));
  ASSERT_FALSE(outline.empty());
  // Nothing outside the cap; the part along the rim runs at z = 1/2 between the two exits, the quarter of the rim
  // between longitude 0 and 90.
  int onRim = 0;
  for (const Point3& p : outline) {
    EXPECT_GE(p.z, 0.5L - 1e-15L);
    if (std::fabs(p.z - 0.5L) < 1e-15L) {
      ++onRim;
      EXPECT_GE(p.x, -1e-15L);
      EXPECT_GE(p.y, -1e-15L);
    }
  }
  EXPECT_GE(onRim, 10);
}

TEST(VisibleCapOutline, CircleRegionsBreakLongArcs) {
  std::vector<Point3> corners;
  std::vector<RegionEdge> edges;
  const Point3 C{0, 0, 1};
  const Point3 centre{0, 0, 0.5L};
  const Point3 radial{std::sqrt(0.75L), 0, 0};
  const Point3 across{0, std::sqrt(0.75L), 0};
  struct Row {
    Real degrees;
    bool full;
    std::size_t corners;
  };
  for (const Row& row : {Row{100, false, 3}, Row{200, false, 4}, Row{300, false, 5}, Row{360, true, 3}}) {
    CircleRegion(C, centre, radial, across, row.degrees, row.full, corners, edges);
    EXPECT_EQ(corners.size(), row.corners) << row.degrees;
    EXPECT_EQ(edges.size(), row.corners) << row.degrees;
  }
}

}  // namespace
