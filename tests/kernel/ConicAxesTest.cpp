#include "kernel/ConicAxes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "NearPoints.h"
#include "kernel/Constants.h"

namespace {

Real Length(Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

TEST(ConicAxes, FromFociAndAPointOfTheCurve) {
  struct Row {
    const char* name;
    Point2 triple[3];
    bool ellipse;
    Point2 axes[3];
    Real eccentricity;
  };
  const Row rows[] = {
      {"ellipse 3-4-5", {{-3, 0}, {3, 0}, {0, 4}}, true, {{0, 0}, {5, 0}, {0, 4}}, 0.6},
      {"hyperbola 3-4-5", {{-5, 0}, {5, 0}, {3, 0}}, false, {{0, 0}, {3, 0}, {0, 4}}, 5.0 / 3.0},
      {"ellipse with foci on the y axis", {{0, -3}, {0, 3}, {4, 0}}, true, {{0, 0}, {0, 5}, {-4, 0}}, 0.6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Point2 axes[3];
    Real e = -1;
    ASSERT_TRUE(ConicAxesFromFoci(row.triple, row.ellipse, axes, e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(PointNear(axes[i], row.axes[i], 1e-15)) << i;
    }
    EXPECT_TRUE(RealNear(e, row.eccentricity, 1e-15));
  }
}

TEST(ConicAxes, CoincidentFociFail) {
  const Point2 triple[3] = {{1, 1}, {1, 1}, {4, 5}};
  Point2 axes[3];
  Real e = -1;
  EXPECT_FALSE(ConicAxesFromFoci(triple, true, axes, e));
  EXPECT_TRUE(PointNear(axes[0], {1, 1}, 0));
  EXPECT_TRUE(PointNear(axes[1], {4, 5}, 0));
  EXPECT_TRUE(PointNear(axes[2], {0, 0}, 0));
  EXPECT_EQ(e, Real(-1));

  EXPECT_FALSE(ConicAxesFromEccentricity({2, 2}, {2, 2}, 0.5, axes));
}

// A hyperbola through a point equidistant from its foci has a = 0: it is the perpendicular bisector
// of the foci, and its eccentricity is reported as the program's infinity instead of a division by 0.
TEST(ConicAxes, HyperbolaThroughAPointEquidistantFromTheFoci) {
  const Point2 triple[3] = {{-1, 0}, {1, 0}, {0, 3}};
  Point2 axes[3];
  Real e = 0;
  ASSERT_TRUE(ConicAxesFromFoci(triple, false, axes, e));
  EXPECT_EQ(e, INFINITE_DISTANCE);
  EXPECT_TRUE(PointNear(axes[1], {0, 0}, 0));
  EXPECT_TRUE(PointNear(axes[2], {0, 1}, 1e-18));
}

TEST(ConicAxes, FromEccentricity) {
  Point2 axes[3] = {{7, 7}, {7, 7}, {7, 7}};
  EXPECT_FALSE(ConicAxesFromEccentricity({-3, 0}, {3, 0}, 0, axes));
  EXPECT_TRUE(PointNear(axes[0], {7, 7}, 0));  // nothing written

  ASSERT_TRUE(ConicAxesFromEccentricity({-3, 0}, {3, 0}, 0.6, axes));
  EXPECT_TRUE(PointNear(axes[0], {0, 0}, 1e-15));
  EXPECT_TRUE(PointNear(axes[1], {5, 0}, 1e-15));
  EXPECT_TRUE(PointNear(axes[2], {0, 4}, 1e-15));

  ASSERT_TRUE(ConicAxesFromEccentricity({-3, 0}, {3, 0}, 5.0 / 3.0, axes));
  EXPECT_TRUE(PointNear(axes[1], {1.8, 0}, 1e-15));
  EXPECT_TRUE(PointNear(axes[2], {0, 2.4}, 1e-15));
}

// Focus (0, 2), directrix y = 0, e = 1/2: the ellipse whose vertex nearest the directrix is (0, 4/3).
TEST(ConicAxes, FocusAndDirectrixBecomeTwoFoci) {
  Point2 triple[3] = {{-1, 0}, {1, 0}, {0, 2}};
  ASSERT_TRUE(FocusDirectrixToFoci(triple, 0.5));
  EXPECT_TRUE(PointNear(triple[0], {0, 2}, 1e-15));
  EXPECT_TRUE(PointNear(triple[1], {0, 10.0 / 3.0}, 1e-15));
  EXPECT_TRUE(PointNear(triple[2], {0, 4.0 / 3.0}, 1e-15));

  Point2 axes[3];
  Real e = 0;
  ASSERT_TRUE(ConicAxesFromFoci(triple, true, axes, e));
  EXPECT_TRUE(PointNear(axes[0], {0, 8.0 / 3.0}, 1e-15));
  EXPECT_TRUE(RealNear(Length(axes[1]), 4.0 / 3.0, 1e-15));
  EXPECT_TRUE(RealNear(e, 0.5, 1e-15));

  Point2 again[3] = {{-1, 0}, {1, 0}, {0, 2}};
  Point2 direct[3];
  ASSERT_TRUE(FocusDirectrixConicAxes(again, 0.5, direct));
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(PointNear(direct[i], axes[i], 1e-15));
  }

  Point2 degenerate[3] = {{1, 1}, {1, 1}, {0, 2}};
  EXPECT_FALSE(FocusDirectrixToFoci(degenerate, 0.5));
  EXPECT_TRUE(PointNear(degenerate[2], {0, 2}, 0));
}

// For random foci and eccentricities the axes describe the conic: every point of it has the focal
// distance sum (ellipse) or difference (hyperbola) 2a, and its distance to the focus is e times its
// distance to the directrix it came from.
TEST(ConicAxes, RandomFocusDirectrixConicsKeepTheirDefinition) {
  SeededReals random(122);
  for (int trial = 0; trial < 40; ++trial) {
    const bool ellipse = trial % 2 == 0;
    const Real e = ellipse ? random.Uniform(0.1, 0.9) : random.Uniform(1.1, 3);
    const Point2 D1 = random.Point2In(-5, 5);
    const Point2 D2 = random.Point2In(-5, 5);
    const Point2 F = random.Point2In(-5, 5);
    Point2 triple[3] = {D1, D2, F};
    Point2 axes[3];
    ASSERT_TRUE(FocusDirectrixConicAxes(triple, e, axes));
    const Point2 F2 = triple[1];
    const Real a = Length(axes[1]);
    const Point2 dir = D2 - D1;
    for (int k = 0; k < 8; ++k) {
      const Real x = 0.8 * k;
      // The ellipse M + a-vector cos x + b-vector sin x; the hyperbola M +- a-vector cosh + b-vector sinh.
      const Point2 p = ellipse ? axes[0] + std::cos(x) * axes[1] + std::sin(x) * axes[2]
                               : axes[0] + (k % 2 == 0 ? 1.0 : -1.0) * std::cosh(x - 3) * axes[1] +
                                     std::sinh(x - 3) * axes[2];
      const Real d1 = Length(p - F);
      const Real d2 = Length(p - F2);
      EXPECT_TRUE(RealNear(ellipse ? d1 + d2 : std::fabs(d1 - d2), 2.0 * a, 1e-9 * (1 + d1)));
      const Real toDirectrix = std::fabs(dir.x * (p.y - D1.y) - dir.y * (p.x - D1.x)) / Length(dir);
      EXPECT_TRUE(RealNear(d1, e * toDirectrix, 1e-9 * (1 + d1)));
    }
  }
}
