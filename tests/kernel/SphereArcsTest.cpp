/*
 * Checks arcs, angles, rotations and circle intersections on the unit sphere, first on
 * axis-aligned points with known answers, then on random unit vectors through properties that must
 * hold for every draw. Several routines read a point and overwrite it with their result, so the
 * tests reset or copy that point before calls that need its old value. Degenerate input, such as
 * opposite points or parallel planes, is expected to return false, return zero or leave the point
 * unchanged.
 */
#include "kernel/SphereArcs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SphereTestSupport.h"
#include "kernel/Constants.h"

using namespace sphere_test;

TEST(SphereArcs, ArcLengthBetweenUnitPoints) {
  EXPECT_TRUE(RealNear(AngleBetweenUnit3({1, 0, 0}, {0, 1, 0}), HALF_PI, 1e-16));
  EXPECT_EQ(AngleBetweenUnit3({1, 0, 0}, {1, 0, 0}), Real(0));
  // Exact comparison is intended here: equal and opposite points must give precisely 0 and PI.
  EXPECT_EQ(AngleBetweenUnit3({1, 0, 0}, {-1, 0, 0}), PI);
  // 4e-7 apart: the cosine is within 1e-13 of 1.
  const Real a = 4e-7;
  // The cosine is about 1 - a * a / 2 = 1 - 8e-14, so this arc is reported as exactly 0.
  EXPECT_EQ(AngleBetweenUnit3({1, 0, 0}, {std::cos(a), std::sin(a), 0}), Real(0));
}

TEST(SphereArcs, AngleOfAPathAtItsVertex) {
  const Point3 P{1, 0, 0};
  const Point3 Q{0, 0, 1};
  const Point3 R{0, 1, 0};
  // The corner at Q is a right angle, so turning angle (true) and interior angle (false) have the
  // same size and differ in sign. Walking the path backwards flips both signs.
  EXPECT_TRUE(RealNear(SphericalAngle(P, Q, R, true), -HALF_PI, 1e-15));
  EXPECT_TRUE(RealNear(SphericalAngle(P, Q, R, false), HALF_PI, 1e-15));
  EXPECT_TRUE(RealNear(SphericalAngle(R, Q, P, true), HALF_PI, 1e-15));
  EXPECT_TRUE(RealNear(SphericalAngle(R, Q, P, false), -HALF_PI, 1e-15));
  // A side of zero length has no direction, and the result is 0.
  EXPECT_EQ(SphericalAngle(Q, Q, R, true), Real(0));
}

// Random paths: the interior angle and the turning angle add up to pi in size, and the interior
// angle equals the angle between the side planes.
TEST(SphereArcs, RandomPathAnglesAgreeWithTheSidePlanes) {
  SeededReals random(126);
  for (int trial = 0; trial < 100; ++trial) {
    const Point3 P = RandomUnit(random);
    const Point3 Q = RandomUnit(random);
    const Point3 R = RandomUnit(random);
    const Real turn = SphericalAngle(P, Q, R, true);
    const Real interior = SphericalAngle(P, Q, R, false);
    EXPECT_TRUE(RealNear(std::fabs(turn) + std::fabs(interior), PI, 1e-14));
    EXPECT_LE(turn * interior, 0.0);
    // Both normals start with Q, so they turn about Q just as the two sides do, and the angle
    // between them is the interior angle.
    const Real planes = Arc(Unit(Cross(Q, P)), Unit(Cross(Q, R)));
    EXPECT_TRUE(RealNear(std::fabs(interior), planes, 1e-12));
  }
}

TEST(SphereArcs, WalkingAnArc) {
  Point3 Q{0, 1, 0};
  // Q is both the direction and the result: it moves to 30 degrees from the first point, at (cos
  // 30, sin 30, 0).
  PointAtArcToward({1, 0, 0}, Q, PI / 6);
  EXPECT_TRUE(PointNear(Q, {std::sqrt(Real(3)) / 2, 0.5, 0}, 1e-16));
  Q = {0, 1, 0};
  PointAtArcToward({1, 0, 0}, Q, PI);
  EXPECT_TRUE(PointNear(Q, {0, 1, 0}, 0));
  PointAtArcToward({1, 0, 0}, Q, -0.1);
  EXPECT_TRUE(PointNear(Q, {0, 1, 0}, 0));
  // Opposite points are joined by infinitely many great circles, so no direction is defined and Q
  // stays.
  Q = {-1, 0, 0};
  PointAtArcToward({1, 0, 0}, Q, 1);
  EXPECT_TRUE(PointNear(Q, {-1, 0, 0}, 0));

  const Real h = std::sqrt(Real(2)) / 2;
  Point3 q{1, 0, 0};
  // The first component leads from the pole toward q, the second at right angles to it, toward (0,
  // 0, 1) x (1, 0, 0) = (0, 1, 0).
  ASSERT_TRUE(SphericalOffsetPoint({0, 0, 1}, {1, 0, 0.5}, q));
  EXPECT_TRUE(PointNear(q, {h, 0, h}, 1e-18));
  q = {1, 0, 0};
  ASSERT_TRUE(SphericalOffsetPoint({0, 0, 1}, {0, 1, 0.5}, q));
  EXPECT_TRUE(PointNear(q, {0, h, h}, 1e-18));
  q = {0, 0, 1};
  // When q coincides with the pole there is no direction to measure from.
  EXPECT_FALSE(SphericalOffsetPoint({0, 0, 1}, {1, 0, 0.5}, q));
}

TEST(SphereArcs, FrameOfASmallCircle) {
  const Real r3 = std::sqrt(Real(3));
  Point3 frame[3];
  Real elevation = 0;
  // The frame holds the circle's centre and two perpendicular vectors as long as its radius,
  // sqrt(3) / 2, the first pointing to the given point. The elevation is the arcsine of the height
  // 0.5.
  SmallCircleFrame({0, 0, 1}, {r3 / 2, 0, 0.5}, frame, elevation);
  EXPECT_TRUE(PointNear(frame[0], {0, 0, 0.5}, 1e-18));
  EXPECT_TRUE(PointNear(frame[1], {r3 / 2, 0, 0}, 1e-18));
  EXPECT_TRUE(PointNear(frame[2], {0, r3 / 2, 0}, 1e-18));
  EXPECT_TRUE(RealNear(elevation, PI / 6, 1e-15));
}

TEST(SphereArcs, RotationToAndFromTheNorthPole) {
  Point3 Q{1, 0, 0};
  ASSERT_TRUE(RotateNorthPoleFrame3({1, 0, 0}, Q, true));
  EXPECT_TRUE(PointNear(Q, {0, 0, 1}, 1e-18));
  ASSERT_TRUE(RotateNorthPoleFrame3({1, 0, 0}, Q, false));
  EXPECT_TRUE(PointNear(Q, {1, 0, 0}, 1e-18));

  Q = {0.6, 0.8, 0};
  EXPECT_TRUE(RotateNorthPoleFrame3({0, 0, 1}, Q, true));
  // At the south pole the rotation is refused, at the north pole it changes nothing, so one check
  // of Q covers both calls.
  EXPECT_FALSE(RotateNorthPoleFrame3({0, 0, -1}, Q, true));
  EXPECT_TRUE(PointNear(Q, {0.6, 0.8, 0}, 0));

  // Random P: forward carries P to the pole, keeps lengths and angles, and backward undoes it.
  SeededReals random(1261);
  for (int trial = 0; trial < 50; ++trial) {
    const Point3 P = RandomUnit(random);
    const Point3 X = RandomUnit(random);
    Point3 p = P;
    Point3 x = X;
    ASSERT_TRUE(RotateNorthPoleFrame3(P, p, true));
    ASSERT_TRUE(RotateNorthPoleFrame3(P, x, true));
    EXPECT_TRUE(PointNear(p, {0, 0, 1}, 1e-15));
    EXPECT_TRUE(RealNear(Dot(p, x), Dot(P, X), 1e-15));
    ASSERT_TRUE(RotateNorthPoleFrame3(P, x, false));
    EXPECT_TRUE(PointNear(x, X, 1e-15));
  }
}

TEST(SphereArcs, MeetingOfTwoCirclesOfTheSphere) {
  Point3 out[2];
  // Two great circles: the line of the planes runs through the centre.
  ASSERT_TRUE(IntersectSphereCircles({0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, out));
  // The first point lies on the side of N1 x N2, here z x x = +y.
  EXPECT_TRUE(PointNear(out[0], {0, 1, 0}, 1e-18));
  EXPECT_TRUE(PointNear(out[1], {0, -1, 0}, 1e-18));
  // Equal normals make the planes z = 0 and z = 0.8 parallel, so they share no line.
  EXPECT_FALSE(IntersectSphereCircles({0, 0, 1}, {1, 0, 0}, {0, 0, 1}, {0.6, 0, 0.8}, out));
  // Circles that miss each other: the caps z > 0.9 and x > 0.9.
  EXPECT_FALSE(IntersectSphereCircles({0, 0, 1}, {0, std::sqrt(Real(0.19)), 0.9}, {1, 0, 0},
                                      {0.9, std::sqrt(Real(0.19)), 0}, out));

  // Random circles: every meeting point lies on the sphere and on both planes.
  SeededReals random(1262);
  int met = 0;
  for (int trial = 0; trial < 100; ++trial) {
    const Point3 N1 = RandomUnit(random);
    const Point3 N2 = RandomUnit(random);
    const Point3 X1 = RandomUnit(random);
    const Point3 X2 = RandomUnit(random);
    if (!IntersectSphereCircles(N1, X1, N2, X2, out)) {
      continue;
    }
    ++met;
    for (const Point3& p : out) {
      EXPECT_TRUE(RealNear(Dot(p, p), 1, 1e-15));
      // A circle's plane is the set of points with the same dot product with its normal as its
      // given point.
      EXPECT_TRUE(RealNear(Dot(p, N1), Dot(X1, N1), 1e-15));
      EXPECT_TRUE(RealNear(Dot(p, N2), Dot(X2, N2), 1e-15));
    }
  }
  EXPECT_GT(met, 30);
}
