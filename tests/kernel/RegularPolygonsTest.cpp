/*
 * Checks regular polygons and rings of touching circles by measuring what comes out: side lengths,
 * distances from the centre, turns and arcs. The caller puts the starting points at the front of
 * an array and the routine fills in the rest, at times replacing a given point that only shows a
 * direction. A test that needs such an input afterwards has to keep a copy or repeat its numbers.
 */
#include "kernel/RegularPolygons.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/Constants.h"
#include "kernel/LinesCircles2.h"
#include "kernel/Vector2.h"
#include "kernel/Vector3.h"
#include "tests/kernel/NearPoints.h"

namespace {

// Pi in extended precision; a double constant would bring its own error of about 1e-16 into the
// expected values.
const Real FULL_PI = std::acos(-1.0L);

Real DistanceBetween(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
Real Length(const Point3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
// Great-circle distance between unit vectors.
Real Arc(const Point3& a, const Point3& b) {
  // atan2 of the cross and dot products stays accurate for very short arcs and arcs near pi, where
  // acos of the dot product alone loses digits.
  Point3 n;
  Cross3(n, a, b);
  return std::atan2(Length(n), Dot3(a, b));
}

TEST(RegularPolygonWalk, SquareOnTheFirstSide) {
  Point2 points[4] = {{0, 0}, {1, 0}};
  WalkRegularPolygon2(points, 4);
  // pi is the double value, so a quarter turn is off by about 6e-17.
  EXPECT_TRUE(PointNear(points[2], {1, 1}, 1e-15));
  EXPECT_TRUE(PointNear(points[3], {0, 1}, 1e-15));
}

TEST(RegularPolygonVertices, ConvexPolygonsHaveEqualSidesOnOneCircle) {
  for (short n = 3; n <= 12; ++n) {
    std::vector<Point2> points(n);
    points[0] = {1, -2};
    points[1] = {9, 9};  // replaced because of the flag
    RegularPolygonVertices2(points.data(), n, 1, 2.5, true);
    Point2 centre;
    ASSERT_TRUE(Circumcentre2(points[0], points[1], points[2], centre));
    // A side is the chord 2 R sin(pi / n), which gives R: for n = 6 the sine is 0.5 and R equals
    // the side, 2.5.
    const Real R = 2.5L / (2 * std::sin(FULL_PI / n));
    for (short i = 0; i < n; ++i) {
      EXPECT_TRUE(RealNear(DistanceBetween(points[i], points[(i + 1) % n]), 2.5, 1e-14)) << n << " side " << i;
      EXPECT_TRUE(RealNear(DistanceBetween(points[i], centre), R, 1e-14)) << n << " vertex " << i;
      // Counter-clockwise: every turn is to the left.
      EXPECT_GT(Cross2(points[(i + 1) % n] - points[i], points[(i + 2) % n] - points[(i + 1) % n]), 0);
    }
  }
}

// Steps of 2 among 6 vertices return to the start after 3, so a single walk would trace only one
// triangle and the routine has to jump to the other. On a circle of radius 1 such a triangle has
// side sqrt 3.
TEST(RegularPolygonVertices, HexagramMovesToTheSecondTriangle) {
  const Real side = std::sqrt(3.0L);
  Point2 points[6] = {{0, 0}, {side, 0}};
  RegularPolygonVertices2(points, 6, 2, side, false);
  Point2 centre;
  ASSERT_TRUE(Circumcentre2(points[0], points[1], points[2], centre));
  for (const Point2& p : points) {
    EXPECT_TRUE(RealNear(DistanceBetween(p, centre), 1, 1e-15));
  }
  // Two triangles: 0, 1, 2 and 3, 4, 5, each closing on itself with sides sqrt 3.
  for (int t = 0; t < 2; ++t) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(RealNear(DistanceBetween(points[3 * t + i], points[3 * t + (i + 1) % 3]), side, 1e-15));
    }
  }
  // The second triangle is the first turned by 60 degrees: all six points are distinct.
  for (int i = 0; i < 6; ++i) {
    for (int j = i + 1; j < 6; ++j) {
      // Neighbouring points of the hexagon are 1 apart at radius 1, so 0.9 tells distinct points
      // from repeated ones.
      EXPECT_GT(DistanceBetween(points[i], points[j]), 0.9) << i << " " << j;
    }
  }
}

TEST(RegularPolygonVertices, PentagramVisitsThePentagonInStarOrder) {
  Point2 star[5] = {{0, 0}, {1, 0}};
  const Real diagonal = 2 * std::sin(2 * FULL_PI / 5);  // for circumradius 1
  star[1] = {diagonal, 0};
  RegularPolygonVertices2(star, 5, 2, diagonal, false);
  Point2 pentagon[5] = {star[0], star[3]};
  // The pentagon's side for circumradius 1 is 2 sin(pi/5); its second vertex is star vertex 3.
  RegularPolygonVertices2(pentagon, 5, 1, 2 * std::sin(FULL_PI / 5), false);
  // Star vertex i is pentagon vertex 2 i mod 5: i = 3 gives 6 mod 5 = 1, which is why star[3]
  // serves as pentagon[1] above.
  const int order[5] = {0, 2, 4, 1, 3};
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(PointNear(star[i], pentagon[order[i]], 1e-15)) << i;
  }
}

TEST(RegularPolygonVertices, StarWithAWholeTurnWalksStraight) {
  Point2 points[4] = {{0, 0}, {1, 0}};
  // Four steps among four vertices turn the walk by 360 degrees each time, so the direction stays
  // the same. Tolerance 0 leaves no room for a sine that is merely close to zero.
  RegularPolygonVertices2(points, 4, 4, 1, false);
  EXPECT_TRUE(PointNear(points[2], {2, 0}, 0));
  EXPECT_TRUE(PointNear(points[3], {3, 0}, 0));
}

TEST(RegularPolygonInSpace, SquareInTheXYPlane) {
  Point3 points[4] = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}};
  // The given points[1] only sets the direction and is pulled in from distance 2 to the side
  // length 1; points[2] sets the plane and the side to turn to. The pair {0, 1} is the cosine and
  // sine of the 90 degree turn.
  WalkRegularPolygon3(points, 4, 1, {0, 1});
  EXPECT_TRUE(PointNear(points[1], {1, 0, 0}, 0));
  EXPECT_TRUE(PointNear(points[2], {1, 1, 0}, 0));
  EXPECT_TRUE(PointNear(points[3], {0, 1, 0}, 0));
}

TEST(RegularPolygonInSpace, HexagonInATiltedPlaneCloses) {
  Point3 points[6] = {{1, 2, 3}, {2, 4, 3.5}, {0, 5, 7}};
  // The walk overwrites these points, and the normal below has to come from the originals.
  const Point3 p0 = points[0];
  const Point3 p1 = points[1];
  const Point3 p2 = points[2];
  WalkRegularPolygon3(points, 6, 0.75, {std::cos(FULL_PI / 3), std::sin(FULL_PI / 3)});
  Point3 normal;
  Cross3(normal, p1 - p0, p2 - p1);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(RealNear(Distance3(points[i], points[(i + 1) % 6]), 0.75, 1e-15)) << i;
    EXPECT_TRUE(RealNear(Dot3(points[i] - p0, normal), 0, 1e-15)) << i;
  }
  // The turn is towards the side of the third given point.
  Point3 turn;
  Cross3(turn, points[1] - points[0], points[2] - points[1]);
  EXPECT_GT(Dot3(turn, normal), 0);
}

TEST(RegularPolygonOnSphere, OctantTriangleAndEqualSides) {
  Point3 triangle[3] = {{1, 0, 0}, {0, 1, 0}};
  WalkRegularPolygonSpherical(triangle, 3, HALF_PI);
  EXPECT_TRUE(PointNear(triangle[2], {0, 0, 1}, 1e-16));

  Point3 points[7];
  points[0] = {0, 0, 1};
  points[1] = {std::sin(0.4L), 0, std::cos(0.4L)};
  WalkRegularPolygonSpherical(points, 7, 0.9);
  // With an arbitrary angle of 0.9 the walk need not close, so the side from the last point back
  // to the first is left out.
  for (int i = 0; i + 1 < 7; ++i) {
    EXPECT_TRUE(RealNear(Length(points[i + 1]), 1, 1e-17)) << i;
    EXPECT_TRUE(RealNear(Arc(points[i], points[i + 1]), 0.4, 1e-16)) << i;
  }
  // The sides at a vertex both measure 0.4, so the arc across two sides depends on the angle
  // alone.
  for (int i = 0; i + 2 < 7; ++i) {
    // The same angle at every vertex between the incoming and the outgoing side.
    EXPECT_TRUE(RealNear(Arc(points[i], points[i + 2]), Arc(points[0], points[2]), 1e-16)) << i;
  }
}

TEST(CircleRing, SixUnitCirclesAroundAUnitCircle) {
  for (const bool closed : {true, false}) {
    // For n = 6 the array holds 3 n + 1 points: the centre, n touching points on the centre
    // circle, n ring centres, and n touching points between neighbours. An open ring has no
    // touching point between its last and first circle, so the marker in points[18] must survive.
    Point2 points[19];
    points[0] = {0, 0};
    points[1] = {1, 0};
    points[18] = {-777, -777};
    // The third radius is the distance from the centre to a touching point between neighbours:
    // sqrt((1 + 1)^2 - 1^2) = sqrt 3.
    const Real radii[3] = {1, 1, std::sqrt(3.0L)};
    EXPECT_EQ(CircleRingCentres2(points, radii, 6, closed), 6);
    for (int i = 0; i < 6; ++i) {
      const Real a = i * FULL_PI / 3;
      EXPECT_TRUE(PointNear(points[1 + i], {std::cos(a), std::sin(a)}, 1e-15)) << i;
      EXPECT_TRUE(PointNear(points[7 + i], {2 * std::cos(a), 2 * std::sin(a)}, 1e-15)) << i;
      if (i < 5 || closed) {
        const Real b = a + FULL_PI / 6;
        EXPECT_TRUE(PointNear(points[13 + i], {std::sqrt(3.0L) * std::cos(b), std::sqrt(3.0L) * std::sin(b)}, 1e-15))
            << i;
      }
    }
    if (!closed) {
      EXPECT_EQ(points[18], (Point2{-777, -777}));
    }
  }
}

TEST(CircleRing, RingCirclesTouchTheCentreCircleAndEachOther) {
  const Point2 O{2, -1};
  const Real R = 1.3;
  const Real r = 0.45;
  const short n = 5;
  Point2 points[3 * n + 1];
  points[0] = O;
  points[1] = O + Point2{-1, 2};
  const Real radii[3] = {R, r, std::sqrt((R + r) * (R + r) - r * r)};
  ASSERT_EQ(CircleRingCentres2(points, radii, n, false), n);
  for (int i = 1; i <= n; ++i) {
    const Point2 centre = points[n + i];
    EXPECT_TRUE(RealNear(DistanceBetween(centre, O), R + r, 1e-15));
    EXPECT_TRUE(RealNear(DistanceBetween(points[i], O), R, 1e-15));
    EXPECT_TRUE(RealNear(DistanceBetween(points[i], centre), r, 1e-15));
    if (i < n) {
      EXPECT_TRUE(RealNear(DistanceBetween(centre, points[n + i + 1]), 2 * r, 1e-15));
      EXPECT_TRUE(RealNear(DistanceBetween(points[2 * n + i], centre), r, 1e-15));
      EXPECT_TRUE(RealNear(DistanceBetween(points[2 * n + i], points[n + i + 1]), r, 1e-15));
    }
  }
  // Radii that admit no ring are refused instead of producing NaN.
  const Real impossible[3] = {-2, 1, 0};
  EXPECT_EQ(CircleRingCentres2(points, impossible, n, false), 0);
}

TEST(CircleRing, SphericalRingAroundThePole) {
  const Real rho = 0.5;
  const Real alpha = 0.2;
  // The touching point of neighbouring ring circles is the middle of the arc between their centres:
  // from the right spherical triangle pole, centre, middle: cos(rho + alpha) = cos(tau) cos(alpha).
  const Real tau = std::acos(std::cos(rho + alpha) / std::cos(alpha));
  const short n = 6;
  Point3 points[3 * n + 1];
  points[0] = {0, 0, 1};
  points[1] = {0.3, 0.4, 0.866};
  const Real angles[3] = {rho, alpha, tau};
  CircleRingCentresSpherical(points, angles, n, true);
  const Point3 pole{0, 0, 1};
  for (int i = 1; i <= n; ++i) {
    EXPECT_TRUE(RealNear(Arc(pole, points[i]), rho, 1e-16)) << i;
    EXPECT_TRUE(RealNear(Arc(pole, points[n + i]), rho + alpha, 1e-16)) << i;
    EXPECT_TRUE(RealNear(Arc(points[i], points[n + i]), alpha, 1e-16)) << i;
    const Point3 next = points[n + (i % n) + 1];
    // Seen from the pole a ring circle takes up 2 asin(sin 0.2 / sin 0.7), about 36 degrees, so
    // six cover some 216 and the last does not touch the first.
    if (i < n) {
      EXPECT_TRUE(RealNear(Arc(points[n + i], next), 2 * alpha, 1e-15)) << i;
    }
    EXPECT_TRUE(RealNear(Arc(points[2 * n + i], points[n + i]), alpha, 1e-15)) << i;
  }
  // The first ring circle lies in the direction of points[1] as given.
  EXPECT_GT(points[n + 1].x * 0.3 + points[n + 1].y * 0.4, 0);
  // A zero cross product alone would also allow the opposite direction; the positive dot product
  // above rules that out.
  EXPECT_TRUE(RealNear(points[n + 1].x * 0.4 - points[n + 1].y * 0.3, 0, 1e-17));
}

}  // namespace
