/*
 * Checks the inscribed and escribed circles of plane triangles, first against values worked out by
 * hand, then on seeded random triangles. Both circle functions fill four points: the centre, then
 * the touching points on AB, BC and CA. The random test has no expected coordinates, so it checks
 * distances and sides with the small helpers defined here.
 */
#include "kernel/TriangleCircles2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "NearPoints.h"

namespace {

Real Length(Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// The cross product of AB and AP is |AB| times the height of P over the line, so dividing by |AB|
// leaves the distance. A and B must differ, or this divides by zero.
Real OffLine(Point2 A, Point2 B, Point2 P) {
  const Point2 d = B - A;
  return std::fabs(d.x * (P.y - A.y) - d.y * (P.x - A.x)) / Length(d);
}

Real Cross(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

TEST(TriangleCircles2, ThreeFourFiveTriangle) {
  const Point2 triangle[3] = {{0, 0}, {4, 0}, {0, 3}};
  Point2 in[4];
  Real lengths[3];
  Incircle2(triangle, in, lengths);
  // Each length belongs to the side opposite the vertex of that index: BC = 5, CA = 3, AB = 4.
  EXPECT_TRUE(RealNear(lengths[0], 5, 0));
  EXPECT_TRUE(RealNear(lengths[1], 3, 0));
  EXPECT_TRUE(RealNear(lengths[2], 4, 0));
  EXPECT_TRUE(PointNear(in[0], {1, 1}, 1e-15));
  EXPECT_TRUE(PointNear(in[1], {1, 0}, 1e-15));
  EXPECT_TRUE(PointNear(in[2], {1.6, 1.8}, 1e-15));
  EXPECT_TRUE(PointNear(in[3], {0, 1}, 1e-15));

  Point2 ex[4];
  ASSERT_TRUE(Excircle2(triangle, ex));
  // Area and half perimeter are both 6, so the radius beyond BC is 6 / (6 - 5) = 6.
  EXPECT_TRUE(PointNear(ex[0], {6, 6}, 1e-15));
  EXPECT_TRUE(PointNear(ex[1], {6, 0}, 1e-15));
  EXPECT_TRUE(PointNear(ex[2], {2.4, 1.2}, 1e-15));
  EXPECT_TRUE(PointNear(ex[3], {0, 6}, 1e-15));
  for (int i = 1; i < 4; ++i) {
    EXPECT_TRUE(RealNear(Length(ex[i] - ex[0]), 6, 1e-17));
  }
}

TEST(TriangleCircles2, DegenerateTriangles) {
  const Point2 between[3] = {{1, 0}, {0, 0}, {2, 0}};
  Point2 ex[4];
  // A lies between B and C, so BC = 2 equals AB + CA = 1 + 1 and no finite circle touches beyond
  // BC. The centre is still written, with huge coordinates.
  EXPECT_FALSE(Excircle2(between, ex));
  EXPECT_TRUE(PointNear(ex[0], {1e13, 1e13}, 0));

  const Point2 point[3] = {{2, 3}, {2, 3}, {2, 3}};
  Point2 in[4];
  Real lengths[3] = {9, 9, 9};
  Incircle2(point, in, lengths);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lengths[i], Real(0));
  }
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(PointNear(in[i], {2, 3}, 0));
  }
}

TEST(TriangleCircles2, WeightedMean) {
  Point2 out;
  BarycentricPoint2({0, 0}, {4, 0}, {0, 3}, 5, 3, 4, out);
  EXPECT_TRUE(PointNear(out, {1, 1}, 1e-18));  // weights a, b, c: the incentre
  // The weights sum to 0, which leaves nothing to divide by; the origin is expected.
  BarycentricPoint2({1, 1}, {2, 2}, {3, 3}, 1, -2, 1, out);
  EXPECT_TRUE(PointNear(out, {0, 0}, 0));
}

// Random triangles in both orientations: the touching points lie on their sides' lines, at one
// distance from the centre, and that distance is the distance from the centre to each side line;
// the incentre lies inside and the excentre beyond BC.
TEST(TriangleCircles2, RandomTrianglesTouchTheirSides) {
  SeededReals random(124);
  for (int trial = 0; trial < 200; ++trial) {
    Point2 t[3] = {random.Point2In(-10, 10), random.Point2In(-10, 10), random.Point2In(-10, 10)};
    if (trial % 2 == 1) {
      std::swap(t[1], t[2]);
    }
    // The cross product is twice the signed area, so triangles of area below 0.5 are skipped.
    if (std::fabs(Cross(t[1] - t[0], t[2] - t[0])) < 1) {
      continue;
    }
    const Point2 sides[3][2] = {{t[0], t[1]}, {t[1], t[2]}, {t[2], t[0]}};  // AB, BC, CA
    Point2 in[4];
    Real lengths[3];
    Incircle2(t, in, lengths);
    const Real r = Length(in[1] - in[0]);
    for (int i = 0; i < 3; ++i) {
      EXPECT_LT(OffLine(sides[i][0], sides[i][1], in[1 + i]), 1e-15);
      EXPECT_TRUE(RealNear(Length(in[1 + i] - in[0]), r, 1e-14));
      EXPECT_TRUE(RealNear(OffLine(sides[i][0], sides[i][1], in[0]), r, 1e-14));
    }
    // Inside: the same side of every edge as the opposite vertex.
    for (int i = 0; i < 3; ++i) {
      const Point2 a = t[i];
      const Point2 b = t[(i + 1) % 3];
      const Point2 c = t[(i + 2) % 3];
      // Both factors change sign with the orientation, so one test serves both.
      EXPECT_GT(Cross(b - a, in[0] - a) * Cross(b - a, c - a), 0.0);
    }

    Point2 ex[4];
    ASSERT_TRUE(Excircle2(t, ex));
    const Real R = Length(ex[1] - ex[0]);
    const Point2 lines[3][2] = {{t[0], t[1]}, {t[1], t[2]}, {t[0], t[2]}};  // AB, BC, AC
    for (int i = 0; i < 3; ++i) {
      EXPECT_LT(OffLine(lines[i][0], lines[i][1], ex[1 + i]), 1e-13);
      EXPECT_TRUE(RealNear(Length(ex[1 + i] - ex[0]), R, 1e-12));
      EXPECT_TRUE(RealNear(OffLine(lines[i][0], lines[i][1], ex[0]), R, 1e-12));
    }
    EXPECT_LT(Cross(t[2] - t[1], ex[0] - t[1]) * Cross(t[2] - t[1], t[0] - t[1]), 0.0);
  }
}
