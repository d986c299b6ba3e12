/*
 * Checks the path from five points to a conic in normal form. ConicThroughFivePoints writes six
 * coefficients, ClassifyConic reads them and fills the node's kind, axis angle and normal points,
 * and RotateConic5Points turns those points by that angle into the world frame, so the calls come
 * in this order on a node that was reset first. Tables hold results worked out by hand, and a
 * random test builds conics from known axes and expects to get them back.
 */
#include "kernel/Conic5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "NearPoints.h"
#include "kernel/Constants.h"

namespace {

// The reset has to come before the copy, because InitConic5Node zeroes the coefficients.
Conic5Node NodeWith(const Real (&k)[6]) {
  Conic5Node node;
  InitConic5Node(node);
  std::copy(std::begin(k), std::end(k), node.coefficients);
  return node;
}

// The conic's value at p, divided by the size of its coefficients so that a scale does not matter.
Real RelativeResidual(const Real k[6], Point2 p) {
  const Real value = k[0] * p.x * p.x + k[1] * p.x * p.y + k[2] * p.y * p.y + k[3] * p.x + k[4] * p.y + k[5];
  Real size = 0;
  for (int i = 0; i < 6; ++i) {
    size = std::max(size, std::fabs(k[i]));
  }
  // With all six coefficients zero this is 0/0, a NaN, and EXPECT_LT fails on it, so an empty fit
  // cannot pass for a perfect one.
  return std::fabs(value) / size;
}

// A positive angle turns counterclockwise about the origin: a quarter turn takes (1, 0) to (0, 1).
Point2 Turn(Point2 v, Real angle) {
  return {v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
}

Real Length(Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Distance of p from the line through a and b.
Real LineDistance(Point2 p, Point2 a, Point2 b) {
  const Point2 d = b - a;
  // The cross product is the area of the parallelogram on d and p - a, and dividing by the base
  // leaves its height. a and b must differ, or this divides by zero.
  return std::fabs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / Length(d);
}

}  // namespace

TEST(Conic5, ResetNodeAndRotationOfItsPoints) {
  Conic5Node following;
  Conic5Node node;
  // Dirty values go in first, so that the checks below see the work of the reset and not of the
  // declaration.
  node.kind = 3;
  node.coefficients[2] = 5;
  node.next = &following;
  InitConic5Node(node);
  EXPECT_EQ(node.next, &following);  // a node in a list stays linked
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(node.points[i], i);
  }
  EXPECT_EQ(node.kind, CONIC_NO_POINT);
  EXPECT_EQ(node.coefficients[2], Real(0));
  EXPECT_EQ(node.classified, 0);

  // Despite the name, the first six numbers land in pairs in normalPoints: (1, 0), (0, 2), (3, 0).
  // The quarter turn below then takes (0, 2) to (-2, 0).
  InitConic5Coefficients(node, CONIC_ELLIPSE, 1, 0, 0, 2, 3, 0, 0, 0);
  EXPECT_EQ(node.classified, 1);
  node.axisAngle = HALF_PI;
  RotateConic5Points(node);
  EXPECT_TRUE(PointNear(node.normalPoints[0], {0, 1}, 1e-15));
  EXPECT_TRUE(PointNear(node.normalPoints[1], {-2, 0}, 1e-15));
  EXPECT_TRUE(PointNear(node.normalPoints[2], {0, 3}, 1e-15));
}

// Five points of textbook conics: the coefficients, the free column, and the normal form.
TEST(Conic5, TextbookConicsThroughFivePoints) {
  struct Row {
    const char* name;
    Point2 points[5];
    Real coefficients[6];
    short kind;
    Real angle;
    Point2 p0, p1, p2;
    int circle;
  };
  const Real r2 = std::sqrt(Real(2.0));
  // p0 to p2 are given in the frame turned by the angle, before any rotation back. For xy = 1 the
  // vertex (r2, 0), turned by PI / 4, is the world point (1, 1).
  const Row rows[] = {
      {"circle of radius 5", {{5, 0}, {0, 5}, {-5, 0}, {0, -5}, {3, 4}},
       {-1.0 / 25, 0, -1.0 / 25, 0, 0, 1}, CONIC_ELLIPSE, 0, {0, 0}, {5, 0}, {0, 5}, 1},
      {"parabola y = x^2 through the origin", {{0, 0}, {1, 1}, {-1, 1}, {2, 4}, {-2, 4}},
       {-1, 0, 0, 0, 1, 0}, CONIC_PARABOLA, 0, {0, 0.25}, {0, -0.25}, {1, -0.25}, 0},
      {"hyperbola xy = 1", {{1, 1}, {2, 0.5}, {-1, -1}, {0.5, 2}, {-2, -0.5}},
       {0, -1, 0, 0, 0, 1}, CONIC_HYPERBOLA, PI / 4, {0, 0}, {r2, 0}, {0, r2}, 0},
      {"line pair xy = 0", {{-1, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}},
       {0, 1, 0, 0, 0, 0}, CONIC_CROSSING_LINES, PI / 4, {0, 0}, {1, 1}, {1, -1}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Conic5Node node;
    InitConic5Node(node);
    ASSERT_TRUE(ConicThroughFivePoints(row.points, node.coefficients));
    for (int i = 0; i < 6; ++i) {
      // Scale and sign count here. The circle's constant term is scaled to 1, but the parabola
      // passes through the origin, so its constant term is 0 and the y coefficient is the 1
      // instead.
      EXPECT_TRUE(RealNear(node.coefficients[i], row.coefficients[i], 1e-15)) << "coefficient " << i;
    }
    ClassifyConic(node);
    EXPECT_EQ(node.kind, row.kind);
    EXPECT_EQ(node.classified, 1);
    EXPECT_EQ(node.circleFlag, row.circle);
    EXPECT_TRUE(RealNear(node.axisAngle, row.angle, 1e-15));
    EXPECT_TRUE(PointNear(node.normalPoints[0], row.p0, 1e-12));
    EXPECT_TRUE(PointNear(node.normalPoints[1], row.p1, 1e-12));
    EXPECT_TRUE(PointNear(node.normalPoints[2], row.p2, 1e-12));
  }
}

TEST(Conic5, PointsThatFixNoConicLeaveTheCoefficients) {
  struct Row {
    const char* name;
    Point2 points[5];
  };
  // Both rows leave a whole family of conics: the line of the four points pairs with any line
  // through the fifth, and two equal points give the same condition twice.
  const Row rows[] = {
      {"four collinear points", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}},
      {"two equal points", {{1, 2}, {1, 2}, {3, -1}, {0, 4}, {-2, 1}}},
  };
  for (const Row& row : rows) {
    // The 7s are markers: a failed fit must not write even part of its result.
    Real k[6] = {7, 7, 7, 7, 7, 7};
    EXPECT_FALSE(ConicThroughFivePoints(row.points, k)) << row.name;
    for (Real v : k) {
      EXPECT_EQ(v, Real(7)) << row.name;
    }
  }
}

// Every kind of the normal form, including the mirrored cases where only y'^2 appears.
TEST(Conic5, EveryKindFromItsEquation) {
  struct Row {
    const char* name;
    Real k[6];
    short kind;
    Point2 p0, p1, p2, p3;
  };
  // What the points mean depends on the kind. An ellipse or hyperbola has its centre and two
  // semi-axis vectors, the longer first for the ellipse and the transverse first for the
  // hyperbola; a parabola has its focus and two points of the directrix; parallel lines have two
  // points each. Unused points are zero.
  const Row rows[] = {
      {"ellipse x^2/4 + y^2/9 = 1, major axis along y", {-0.25, 0, -1.0 / 9, 0, 0, 1}, CONIC_ELLIPSE,
       {0, 0}, {0, 3}, {2, 0}, {0, 0}},
      {"parabola y^2 = 4x (focus (1, 0))", {0, 0, 1, -4, 0, 0}, CONIC_PARABOLA, {1, 0}, {-1, 0}, {-1, 1}, {0, 0}},
      {"hyperbola x^2 - y^2/4 = 1", {1, 0, -0.25, 0, 0, -1}, CONIC_HYPERBOLA, {0, 0}, {1, 0}, {0, 2}, {0, 0}},
      {"hyperbola y^2 - x^2/4 = 1 (transverse along y)", {-0.25, 0, 1, 0, 0, -1}, CONIC_HYPERBOLA,
       {0, 0}, {0, 1}, {2, 0}, {0, 0}},
      {"double line (x - 1)^2 = 0", {1, 0, 0, -2, 0, 1}, CONIC_ONE_LINE, {1, 0}, {1, 1}, {0, 0}, {0, 0}},
      {"double line (y + 2)^2 = 0", {0, 0, 1, 0, 4, 4}, CONIC_ONE_LINE, {0, -2}, {1, -2}, {0, 0}, {0, 0}},
      {"line 2x + 3y = 6", {0, 0, 0, 2, 3, -6}, CONIC_ONE_LINE, {0, 2}, {3, 0}, {0, 0}, {0, 0}},
      {"parallel lines x = +-1", {1, 0, 0, 0, 0, -1}, CONIC_PARALLEL_LINES, {1, 0}, {1, 1}, {-1, 0}, {-1, 1}},
      {"parallel lines y = 3, y = 1", {0, 0, 1, 0, -4, 3}, CONIC_PARALLEL_LINES, {0, 3}, {1, 3}, {0, 1}, {1, 1}},
      {"crossing lines x^2 - y^2 = 0", {1, 0, -1, 0, 0, 0}, CONIC_CROSSING_LINES, {0, 0}, {1, 1}, {1, -1}, {0, 0}},
      {"single point x^2 + y^2 = 0 moved to (1, 2)", {1, 0, 1, -2, -4, 5}, CONIC_SINGLE_POINT,
       {1, 2}, {0, 0}, {0, 0}, {0, 0}},
      {"no real point x^2 + y^2 + 1 = 0", {1, 0, 1, 0, 0, 1}, CONIC_NO_POINT, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {"no real point x^2 + 1 = 0", {1, 0, 0, 0, 0, 1}, CONIC_NO_POINT, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {"no real point 0 = 1", {0, 0, 0, 0, 0, 1}, CONIC_NO_POINT, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
      {"every point 0 = 0", {0, 0, 0, 0, 0, 0}, CONIC_EVERY_POINT, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Conic5Node node = NodeWith(row.k);
    ClassifyConic(node);
    EXPECT_EQ(node.kind, row.kind);
    EXPECT_EQ(node.axisAngle, Real(0));
    // Equal x^2 and y^2 terms alone do not set the flag: the single point at (1, 2) has them and
    // still expects 0.
    EXPECT_EQ(node.circleFlag, 0);
    EXPECT_TRUE(PointNear(node.normalPoints[0], row.p0, 1e-15));
    EXPECT_TRUE(PointNear(node.normalPoints[1], row.p1, 1e-15));
    EXPECT_TRUE(PointNear(node.normalPoints[2], row.p2, 1e-15));
    EXPECT_TRUE(PointNear(node.normalPoints[3], row.p3, 1e-15));
  }
}

// A conic whose minor semi-axis is 1e-7 is still an ellipse, not whatever the node held before.
TEST(Conic5, VeryThinEllipseIsStillClassified) {
  Conic5Node node = NodeWith({1e14, 0, 1, 0, 0, -1});
  node.kind = CONIC_PARALLEL_LINES;
  // An ellipse uses only three normal points, so this stale fourth one must come back as zero.
  node.normalPoints[3] = {9, 9};
  ClassifyConic(node);
  EXPECT_EQ(node.kind, CONIC_ELLIPSE);
  EXPECT_TRUE(PointNear(node.normalPoints[1], {0, 1}, 1e-15));
  EXPECT_TRUE(RealNear(node.normalPoints[2].x, 1e-7, 1e-15));
  EXPECT_TRUE(PointNear(node.normalPoints[3], {0, 0}, 0));
}

// Five random points of turned ellipses, hyperbolas and parabolas, in two orders: the equation holds
// at every point, and the normal form turned into the world frame gives back the conic.
TEST(Conic5, RandomTurnedConicsComeBackFromTheirNormalForm) {
  SeededReals random(121);
  for (int trial = 0; trial < 60; ++trial) {
    // The remainder doubles as the expected kind, so the codes of ellipse, hyperbola and parabola
    // must be 0, 1 and 2 in some order.
    const int shape = trial % 3;
    const Point2 centre = random.Point2In(-5, 5);
    const Real phi = random.Uniform(-3, 3);
    // The ranges of a and b do not overlap, so a is the longer semi-axis and no ellipse is a
    // circle.
    const Real a = random.Uniform(1.5, 4);
    const Real b = random.Uniform(0.5, 1.4);
    Point2 points[5];
    for (int i = 0; i < 5; ++i) {
      const Real s = random.Uniform(-1.5, 1.5) + 0.6 * i - 1.2;  // spread along the curve
      Point2 local;
      if (shape == CONIC_ELLIPSE) {
        local = {a * std::cos(2.0 * s), b * std::sin(2.0 * s)};
      } else if (shape == CONIC_HYPERBOLA) {
        // Even indices go on the right branch and odd ones on the left, so both branches are
        // sampled, three points against two.
        local = {(i % 2 == 0 ? a : -a) * std::cosh(s), b * std::sinh(s)};
      } else {
        local = {s * a, s * s * a * a / (4.0 * b)};  // x^2 = 4 b y: focal length b
      }
      points[i] = centre + Turn(local, phi);
    }
    const std::string trace = "trial " + std::to_string(trial) + " shape " + std::to_string(shape);
    SCOPED_TRACE(trace);

    Conic5Node node;
    InitConic5Node(node);
    ASSERT_TRUE(ConicThroughFivePoints(points, node.coefficients));
    for (const Point2& p : points) {
      EXPECT_LT(RelativeResidual(node.coefficients, p), 1e-14);
    }
    // The same points listed backwards give the same conic.
    Point2 reversed[5];
    std::reverse_copy(std::begin(points), std::end(points), reversed);
    Real k[6];
    ASSERT_TRUE(ConicThroughFivePoints(reversed, k));
    for (const Point2& p : points) {
      EXPECT_LT(RelativeResidual(k, p), 1e-14);
    }

    ClassifyConic(node);
    // Needs the axis angle that ClassifyConic has just stored. Afterwards q[0] is a world point,
    // while for an ellipse or hyperbola q[1] and q[2] are vectors from the centre, so their
    // lengths are compared without subtracting it.
    RotateConic5Points(node);
    ASSERT_EQ(node.kind, shape);
    const Point2* q = node.normalPoints;
    if (shape == CONIC_PARABOLA) {
      // Every point is as far from the focus as from the directrix.
      EXPECT_TRUE(PointNear(q[0], centre + Turn({0, b}, phi), 1e-9));
      for (const Point2& p : points) {
        EXPECT_TRUE(RealNear(Length(p - q[0]), LineDistance(p, q[1], q[2]), 1e-9));
      }
      // A parabola has no centre or semi-axes, so the checks below do not apply to it.
      continue;
    }
    EXPECT_TRUE(PointNear(q[0], centre, 1e-9));
    EXPECT_TRUE(RealNear(Length(q[1]), a, 1e-9));
    EXPECT_TRUE(RealNear(Length(q[2]), b, 1e-9));
    // The first semi-axis vector lies along the turned x axis.
    const Point2 axis = Turn({1, 0}, phi);
    // The vector may point either way along the axis, hence the fabs. As its length is already
    // known to be a, a projection of a means it is parallel.
    EXPECT_TRUE(RealNear(std::fabs(q[1].x * axis.x + q[1].y * axis.y), a, 1e-9));
    EXPECT_EQ(node.circleFlag, 0);
  }
}
