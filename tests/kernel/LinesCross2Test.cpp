/*
 * Pins down the plane line and circle routines on worked cases with known answers, then on seeded
 * random input where only a geometric property can be tested. In the meeting tests the outputs
 * hold marker values before a call, which tells a result that was written from one that was left
 * alone. Tolerances often grow with the size of the result, since the rounding error of a far
 * point or a large circle grows with it.
 */
#include "kernel/LinesCross2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

#include "kernel/Constants.h"
#include "tests/kernel/NearPoints.h"

namespace {

const Real UNSET = -777;

TEST(LineLineMeeting, NamedCases) {
  Real t = UNSET;
  Real s = UNSET;
  Point2 P{5, 5};
  // The second line crosses at x = 1, half way along both segments, so t = s = 0.5. These values
  // are exact in binary, which is why equality can be demanded.
  EXPECT_EQ(IntersectLines({0, 0}, {2, 0}, {1, -1}, {1, 1}, t, s, P), 0);
  EXPECT_EQ(t, 0.5L);
  EXPECT_EQ(s, 0.5L);
  EXPECT_EQ(P, (Point2{1, 0}));

  // Parallel lines must leave t and s alone but still put P at the origin, so all three start from
  // other values.
  t = s = UNSET;
  P = {5, 5};
  EXPECT_EQ(IntersectLines({0, 0}, {1, 0}, {0, 1}, {1, 1}, t, s, P), ERR_MISMATCH);
  EXPECT_EQ(P, ORIGIN2);
  EXPECT_EQ(t, UNSET);
  EXPECT_EQ(s, UNSET);

  // The determinant 1e-14 is accepted, but the meeting lies 1e14 line lengths away.
  P = {5, 5};
  EXPECT_EQ(IntersectLines({0, 0}, {1, 0}, {0, 1}, {1, 1 + 1e-14}, t, s, P), ERR_MISMATCH);
  EXPECT_EQ(P, ORIGIN2);
  // Unlike the parallel case, t and s are written although the meeting is refused: y = 1 + 1e-14 x
  // reaches y = 0 near x = -1e14, so t is far below -1e13.
  EXPECT_LT(t, -1e13);
  EXPECT_NE(s, UNSET);

  t = s = UNSET;
  EXPECT_EQ(IntersectLines({3, 3}, {3, 3}, {0, 1}, {1, 1}, t, s, P), ERR_MISMATCH);
  EXPECT_EQ(t, UNSET);
}

TEST(LineLineMeeting, RandomMeetingsLieOnBothLines) {
  SeededReals random(2120);
  for (int i = 0; i < 300; ++i) {
    const Point2 A = random.Point2In(-10, 10);
    const Point2 B = random.Point2In(-10, 10);
    const Point2 C = random.Point2In(-10, 10);
    const Point2 D = random.Point2In(-10, 10);
    Real t = 0;
    Real s = 0;
    Point2 P;
    if (IntersectLines(A, B, C, D, t, s, P) != 0) {
      continue;
    }
    // Tolerance 0 demands that P be the very value of A + t (B - A). The same point reached along
    // CD carries the rounding of s, so that tolerance grows with |s|.
    EXPECT_TRUE(PointNear(P, A + t * (B - A), 0));
    EXPECT_TRUE(PointNear(P, C + s * (D - C), 1e-11 * (1 + std::fabs(s))));
  }
}

TEST(CrossRatio, CollinearExampleAndMoebiusInvariance) {
  // The value fits |AB| |CD| / (|AC| |BD|) = 1 * 1 / (2 * 2). In the last case of this test B
  // equals D, which makes |BD| the zero divisor.
  EXPECT_TRUE(RealNear(CrossRatio2({0, 0}, {1, 0}, {2, 0}, {3, 0}), 0.25, 1e-18));
  // The ratio of distances is unchanged by any Moebius map z -> (a z + b) / (c z + d): the reason the
  // hyperbolic window can measure with it.
  using Complex = std::complex<Real>;
  SeededReals random(3);
  for (int i = 0; i < 200; ++i) {
    Point2 p[4];
    Point2 q[4];
    const Complex a{random.Uniform(-2, 2), random.Uniform(-2, 2)};
    const Complex b{random.Uniform(-2, 2), random.Uniform(-2, 2)};
    const Complex c{random.Uniform(-2, 2), random.Uniform(-2, 2)};
    const Complex d{random.Uniform(-2, 2), random.Uniform(-2, 2)};
    for (int j = 0; j < 4; ++j) {
      p[j] = random.Point2In(-3, 3);
      const Complex w = (a * Complex{p[j].x, p[j].y} + b) / (c * Complex{p[j].x, p[j].y} + d);
      q[j] = {w.real(), w.imag()};
    }
    const Real before = CrossRatio2(p[0], p[1], p[2], p[3]);
    const Real after = CrossRatio2(q[0], q[1], q[2], q[3]);
    EXPECT_TRUE(RealNear(after, before, 1e-9 * (1 + before)));
  }
  // A vanishing divisor stands for an unbounded ratio.
  EXPECT_EQ(CrossRatio2({0, 0}, {1, 0}, {2, 0}, {1, 0}), INFINITE_DISTANCE);
}

TEST(PointAtDistance, MovesAlongTheRayOrRefusesAPointRay) {
  Point2 P{3, 4};
  EXPECT_TRUE(PointAtDistanceToward2({0, 0}, P, 10));
  EXPECT_TRUE(PointNear(P, {6, 8}, 1e-17));
  Point2 Q{1, 1};
  EXPECT_FALSE(PointAtDistanceToward2({1, 1}, Q, 10));
  EXPECT_EQ(Q, (Point2{1, 1}));
}

TEST(SameSide, StrictlyTheSameSide) {
  struct Row { const char* name; Point2 D; bool expected; };
  const Row rows[] = {
      {"same side", {5, 2}, true},
      {"other side", {0, -1}, false},
      {"on the line", {7, 0}, false},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SameSideOfLine2({0, 0}, {1, 0}, {0, 1}, row.D), row.expected) << row.name;
  }
}

// The circle holds the points whose distance to A is k times that to B, with A = (0, 0) and B =
// (3, 0). For k = 2 the inner point (2, 0) has distances 2 and 1, the outer point (6, 0) has 6 and
// 3, and the centre (4, 0) is midway between them.
TEST(ApolloniusCircleOfTwoPoints, NamedRatios) {
  struct Row { const char* name; Real k; Point2 inner; Point2 outer; Point2 centre; Real radius; };
  const Row rows[] = {
      {"k = 2", 2, {2, 0}, {6, 0}, {4, 0}, 2},
      {"k = 1/2", 0.5, {1, 0}, {-3, 0}, {-1, 0}, 2},
      {"k = 0 is the point A", 0, {0, 0}, {0, 0}, {0, 0}, 0},
      {"infinite k is the point B", 1e19, {3, 0}, {3, 0}, {3, 0}, 0},
      {"k = 1: the outer point stands 1e13 lengths beyond B", 1, {1.5, 0}, {3 + 3e13, 0}, {2.25 + 1.5e13, 0},
       0.75 + 1.5e13},
  };
  for (const Row& row : rows) {
    Point2 centre;
    Point2 inner;
    Point2 outer;
    Real radius = -1;
    ApolloniusCircle({0, 0}, {3, 0}, row.k, centre, inner, outer, radius);
    const Real tolerance = 1e-17 * (1 + row.radius);
    EXPECT_TRUE(PointNear(inner, row.inner, tolerance)) << row.name;
    EXPECT_TRUE(PointNear(outer, row.outer, tolerance)) << row.name;
    EXPECT_TRUE(PointNear(centre, row.centre, tolerance)) << row.name;
    EXPECT_TRUE(RealNear(radius, row.radius, tolerance)) << row.name;
  }
}

TEST(ApolloniusCircleOfTwoPoints, EveryPointOfTheCircleHasTheRatio) {
  SeededReals random(4);
  for (int i = 0; i < 100; ++i) {
    const Point2 A = random.Point2In(-5, 5);
    const Point2 B = random.Point2In(-5, 5);
    const Real k = random.Uniform(0.05, 5);
    // The radius is k |AB| / |1 - k^2|, about 50 |AB| at k = 1.01, so ratios closer to 1 are left
    // out.
    if (std::fabs(k - 1) < 0.01) {
      continue;
    }
    Point2 centre;
    Point2 inner;
    Point2 outer;
    Real radius = 0;
    ApolloniusCircle(A, B, k, centre, inner, outer, radius);
    const Real angle = random.Uniform(-3, 3);
    const Point2 X = centre + radius * Point2{std::cos(angle), std::sin(angle)};
    EXPECT_TRUE(RealNear(std::hypot(X.x - A.x, X.y - A.y), k * std::hypot(X.x - B.x, X.y - B.y),
                         1e-12 * (1 + radius)));
  }
}

}  // namespace
