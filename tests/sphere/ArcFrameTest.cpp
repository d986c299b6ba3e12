// The frames of arcs and circles on the sphere and the questions asked of them: where a point lies on its curve,
// whether on the drawn part, the nearest point of the curve, and how many pieces a curve is drawn in.
#include <gtest/gtest.h>

#include <cmath>

#include "base/Angles.h"
#include "kernel/Vector3.h"
#include "tests/sphere/SpherePoints.h"
#include "sphere/model/ArcFrame.h"

namespace {

using sphere_points::OnEquator;
using sphere_points::Unit;

constexpr Real kClose = 1e-15L;

TEST(ArcFrame, GreatArcFrameRunsFromAToB) {
  const ArcFrame frame = GreatArcFrame(OnEquator(0), OnEquator(90));
  ASSERT_TRUE(frame.valid);
  EXPECT_NEAR(frame.angle, HALF_PI, kClose);
  EXPECT_NEAR(Distance3(frame.N, {0, 0, 1}), 0, kClose);
  // A quarter turn along the frame reaches B.
  const Point3 atEnd = frame.U * std::cos(frame.angle) + frame.W * std::sin(frame.angle);
  EXPECT_NEAR(Distance3(atEnd, OnEquator(90)), 0, kClose);
  EXPECT_FALSE(GreatArcFrame(OnEquator(30), OnEquator(30)).valid);
  EXPECT_FALSE(GreatArcFrame(OnEquator(30), OnEquator(210)).valid);
}

TEST(ArcFrame, MembershipOfSegmentsOfEveryKind) {
  // The arc from 0 to 90 degrees on the equator.
  const ArcFrame frame = GreatArcFrame(OnEquator(0), OnEquator(90));
  struct Row {
    Real degrees;
    bool onArc;
    Real t;
  };
  const Row rows[] = {{0, true, 0},     {45, true, PI / 4},  {90, true, HALF_PI},
                      {135, false, 3 * PI / 4}, {-30, false, -PI / 6}, {180, false, PI}};
  for (const Row& row : rows) {
    Real t = 0;
    EXPECT_EQ(PointOnGreatArc(frame, false, OnEquator(row.degrees), t), row.onArc) << row.degrees;
    EXPECT_NEAR(t, row.t, 1e-12L) << row.degrees;
    // A whole great circle holds every point of it.
    EXPECT_TRUE(PointOnGreatArc(frame, true, OnEquator(row.degrees), t)) << row.degrees;
  }
}

TEST(ArcFrame, CircleArcHoldsAnglesBelowItsArcAngle) {
  // The circle of spherical radius 60 degrees about the north pole, from its point above the x axis.
  const Point3 pole{0, 0, 1};
  const Point3 start = Unit({std::sin(PI / 3), 0, std::cos(PI / 3)});
  const ArcFrame frame = SphereCircleArcFrame(pole, start);
  ASSERT_TRUE(frame.valid);
  EXPECT_NEAR(SphericalRadius(frame), PI / 3, 1e-15L);
  const auto at = [&](Real degrees) {
    const Real t = degrees * RADIANS_PER_DEGREE;
    return frame.U + frame.W * std::cos(t) + frame.N * std::sin(t);
  };
  Real t = 0;
  // A whole circle (360 degrees) accepts every angle below a whole turn.
  EXPECT_TRUE(PointOnCircleArc(frame, 360, at(359), t));
  EXPECT_NEAR(t, 359 * RADIANS_PER_DEGREE, 1e-12L);
  // A quarter: only angles below a right angle.
  EXPECT_TRUE(PointOnCircleArc(frame, 90, at(89), t));
  EXPECT_FALSE(PointOnCircleArc(frame, 90, at(91), t));
  EXPECT_FALSE(PointOnCircleArc(frame, 90, at(270), t));
  EXPECT_NEAR(t, 3 * HALF_PI, 1e-12L);
}

TEST(ArcFrame, ShortArcAboutACentre) {
  const Point3 O{0, 0, 0.5L};
  const Point3 A = O + Point3{1, 0, 0};
  const Point3 B = O + Point3{0, 1, 0};
  Real t = 0;
  EXPECT_TRUE(PointOnShortArc(O, A, B, O + Unit({1, 1, 0}), t));
  EXPECT_NEAR(t, PI / 4, kClose);
  EXPECT_FALSE(PointOnShortArc(O, A, B, O + Point3{0, -1, 0}, t));
  EXPECT_NEAR(t, 3 * HALF_PI, 1e-15L);
  // A, O and B in line give no arc.
  EXPECT_FALSE(PointOnShortArc(O, A, O + Point3{-1, 0, 0}, A, t));
}

TEST(ArcFrame, NearestPointsOfArcsAndCircles) {
  const ArcFrame segment = GreatArcFrame(OnEquator(0), OnEquator(90));
  Point3 Y;
  Real t = 0;
  EXPECT_TRUE(ProjectOntoGreatArc(segment, false, Unit({1, 1, 0.3L}), Y, t));
  EXPECT_NEAR(Distance3(Y, OnEquator(45)), 0, 1e-15L);
  // The pole of the great circle has no nearest point; Y stays.
  const Point3 kept = Y;
  EXPECT_FALSE(ProjectOntoGreatArc(segment, false, {0, 0, 1}, Y, t));
  EXPECT_EQ(Y, kept);
  // Beyond the arc's end the nearest point of the great circle is not on the arc.
  EXPECT_FALSE(ProjectOntoGreatArc(segment, false, Unit({-1, 0.2L, 0.1L}), Y, t));

  const Point3 pole{0, 0, 1};
  const ArcFrame circle = SphereCircleArcFrame(pole, Unit({1, 0, 1}));
  EXPECT_TRUE(ProjectOntoCircleArc(circle, pole, 360, Unit({0, 1, 0.2L}), Y, t));
  EXPECT_NEAR(Distance3(Y, Unit({0, 1, 1})), 0, 1e-15L);
  EXPECT_NEAR(t, HALF_PI, 1e-15L);
  EXPECT_FALSE(ProjectOntoCircleArc(circle, pole, 360, {0, 0, -1}, Y, t));
}

TEST(ArcFrame, PiecesGrowWithTheZoomAndNeverFallBelowTwenty) {
  EXPECT_EQ(GreatArcPieces(0, TWO_PI, 1), 101);
  EXPECT_EQ(GreatArcPieces(0, TWO_PI, 4), 404);
  EXPECT_EQ(GreatArcPieces(0, 0.1L, 1), 20);
  EXPECT_EQ(CirclePieces(1, 360, 1), 101);
  EXPECT_EQ(CirclePieces(1, 360, 4), 404);
  EXPECT_EQ(CirclePieces(0.05L, 360, 1), 20);
}

}  // namespace
