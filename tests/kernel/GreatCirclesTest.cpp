#include "kernel/GreatCircles.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SphereTestSupport.h"
#include "kernel/Constants.h"

using namespace sphere_test;

TEST(GreatCircles, TurningTowardAPoint) {
  Point3 out;
  for (Real t : {0.0, 0.3, 1.0}) {
    RotateToward3({0, 0, 1}, {0, 0, 1}, t, out);
    EXPECT_TRUE(PointNear(out, {0, 0, 1}, 0));
    RotateToward3({0, 0, 1}, {0, 0, -1}, t, out);
    EXPECT_TRUE(PointNear(out, {0, 0, 1}, 0));
  }
  const Real deg = PI / 180;
  RotateToward3({1, 0, 0}, {std::cos(60 * deg), std::sin(60 * deg), 0}, 1, out);
  EXPECT_TRUE(PointNear(out, {std::cos(60 * deg), std::sin(60 * deg), 0}, 1e-15));
  // 120 degrees apart: the full turn reaches Q, half of it is the arc's midpoint.
  const Point3 Q{std::cos(120 * deg), std::sin(120 * deg), 0};
  RotateToward3({1, 0, 0}, Q, 1, out);
  EXPECT_TRUE(PointNear(out, Q, 1e-15));
  RotateToward3({1, 0, 0}, Q, 0.5, out);
  EXPECT_TRUE(PointNear(out, {std::cos(60 * deg), std::sin(60 * deg), 0}, 1e-15));
  // Q need not be a unit vector.
  RotateToward3({1, 0, 0}, 0.25 * Q, 1, out);
  EXPECT_TRUE(PointNear(out, Q, 1e-15));
}

// A point placed at the fraction t of a random arc, short or long, lies on the great circle at t
// times the arc's length from P.
TEST(GreatCircles, RandomFractionsOfAnArc) {
  SeededReals random(163);
  for (int trial = 0; trial < 100; ++trial) {
    const Point3 P = RandomUnit(random);
    const Point3 Q = RandomUnit(random);
    const Real t = random.Uniform(-0.5, 1.5);
    Point3 out;
    RotateToward3(P, Q, t, out);
    const Real arc = Arc(P, Q);
    // The point at the arc t * arc from P along the great circle towards Q.
    const Point3 toward = Unit(Cross(Cross(P, Q), P));
    const Point3 expected = std::cos(t * arc) * P + std::sin(t * arc) * toward;
    EXPECT_TRUE(PointNear(out, expected, 1e-14)) << "trial " << trial;
  }
}

TEST(GreatCircles, CentroidOfTheOctantTriangle) {
  const Real third = 1 / std::sqrt(Real(3));
  Point3 out;
  SphericalCentroid({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, out);
  EXPECT_TRUE(PointNear(out, {third, third, third}, 1e-18));
  SphericalCentroid({0, 0, 1}, {0, 1, 0}, {1, 0, 0}, out);
  EXPECT_TRUE(PointNear(out, {third, third, third}, 1e-18));
}

// Random triangles in both orientations: the centroid lies on all three median planes, inside the
// triangle, and the same whichever way round the triangle is listed.
TEST(GreatCircles, RandomCentroidsLieOnTheMedians) {
  SeededReals random(1631);
  for (int trial = 0; trial < 100; ++trial) {
    const Point3 pole = RandomUnit(random);
    const Point3 A = RandomNear(random, pole, 1.2);
    const Point3 B = RandomNear(random, pole, 1.2);
    const Point3 C = RandomNear(random, pole, 1.2);
    if (std::fabs(Dot(Cross(A, B), C)) < 0.01) continue;
    Point3 g;
    Point3 back;
    SphericalCentroid(A, B, C, g);
    SphericalCentroid(A, C, B, back);
    EXPECT_TRUE(PointNear(g, back, 1e-14)) << "trial " << trial;
    EXPECT_TRUE(RealNear(Dot(g, g), 1, 1e-15));
    const Point3 vertices[3] = {A, B, C};
    for (int i = 0; i < 3; ++i) {
      const Point3& v = vertices[i];
      const Point3 mid = vertices[(i + 1) % 3] + vertices[(i + 2) % 3];
      EXPECT_TRUE(RealNear(Dot(g, Unit(Cross(v, mid))), 0, 1e-14)) << "trial " << trial << " median " << i;
    }
    EXPECT_GT(Dot(Cross(A, B), g) * Dot(Cross(A, B), C), 0.0);
    EXPECT_GT(Dot(Cross(B, C), g) * Dot(Cross(B, C), A), 0.0);
    EXPECT_GT(Dot(Cross(C, A), g) * Dot(Cross(C, A), B), 0.0);
  }
}

// Three points of one great circle: the medians coincide and the centroid is A turned two thirds of
// the way towards the midpoint of BC, also when that midpoint is more than a right angle from A.
TEST(GreatCircles, CentroidOfPointsOnOneGreatCircle) {
  const Real deg = PI / 180;
  const auto onEquator = [deg](Real degrees) { return Point3{std::cos(degrees * deg), std::sin(degrees * deg), 0}; };
  struct Row {
    const char* name;
    Real a, b, c;
    Real expected;  // degrees along the equator
  };
  const Row rows[] = {
      {"close together", 0, 20, 40, 20},
      {"midpoint of BC 150 degrees from A", 0, 120, 180, 100},
  };
  for (const Row& row : rows) {
    Point3 out;
    SphericalCentroid(onEquator(row.a), onEquator(row.b), onEquator(row.c), out);
    EXPECT_TRUE(PointNear(out, onEquator(row.expected), 1e-15)) << row.name;
  }
  // C opposite the midpoint of AB leaves the median from C undefined: the chord midpoint comes back.
  const Real h = std::sqrt(Real(0.5));
  Point3 out;
  SphericalCentroid({1, 0, 0}, {0, 1, 0}, {-h, -h, 0}, out);
  EXPECT_TRUE(PointNear(out, {0.5, 0.5, 0}, 0));
}

TEST(GreatCircles, FrameOfTheGreatCircleThroughTwoPoints) {
  Point3 frame[3];
  Real angle = 0;
  ASSERT_EQ(GreatCircleFrame({1, 0, 0}, {0, 1, 0}, frame, angle), 0);
  EXPECT_TRUE(PointNear(frame[0], {1, 0, 0}, 0));
  EXPECT_TRUE(PointNear(frame[1], {0, 1, 0}, 1e-18));
  EXPECT_TRUE(PointNear(frame[2], {0, 0, 1}, 1e-18));
  EXPECT_TRUE(RealNear(angle, HALF_PI, 1e-18));

  EXPECT_EQ(GreatCircleFrame({1, 0, 0}, {-1, 0, 0}, frame, angle), ERR_COLLINEAR_POINTS);
  EXPECT_EQ(GreatCircleFrame({0, 1, 0}, {0, 1, 0}, frame, angle), ERR_COLLINEAR_POINTS);

  // Random pairs: t = 0 gives A, t = angle gives B.
  SeededReals random(1632);
  for (int trial = 0; trial < 50; ++trial) {
    const Point3 A = RandomUnit(random);
    const Point3 B = RandomUnit(random);
    ASSERT_EQ(GreatCircleFrame(A, B, frame, angle), 0);
    const Point3 end = std::cos(angle) * frame[0] + std::sin(angle) * frame[1];
    EXPECT_TRUE(PointNear(end, B, 1e-14)) << "trial " << trial;
  }
}
