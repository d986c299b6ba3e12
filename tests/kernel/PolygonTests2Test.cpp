#include "kernel/PolygonTests2.h"

#include <gtest/gtest.h>

#include <cmath>

#include "NearPoints.h"

TEST(PolygonTests2, PixelInIntegerPolygon) {
  struct Row {
    const char* name;
    std::int32_t x, y;
    bool inside;
  };
  const Row rows[] = {
      {"centre", 5, 5, true},
      {"right of it", 15, 5, false},
      {"above it", 5, 12, false},
      {"on the left edge", 0, 5, false},  // the half-open x range leaves x = min out
      {"on the right edge", 10, 5, true},
  };
  for (const Row& row : rows) {
    IntPoint2 square[5] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_EQ(PointInIntPolygon(row.x, row.y, square, 4), row.inside) << row.name;
    EXPECT_EQ(square[4].x, 0);  // closed by a copy of the first vertex
  }
  IntPoint2 two[3] = {{0, 0}, {10, 10}};
  EXPECT_FALSE(PointInIntPolygon(5, 5, two, 2));

  // A concave polygon (a U open at the top) by the even-odd rule.
  IntPoint2 u[9] = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
  EXPECT_TRUE(PointInIntPolygon(5, 20, u, 8));
  EXPECT_FALSE(PointInIntPolygon(15, 20, u, 8));
  EXPECT_TRUE(PointInIntPolygon(15, 5, u, 8));
}

// Vertices far off the screen: the products of coordinate differences exceed 32 bits.
TEST(PolygonTests2, PixelTestWithFarVerticesDoesNotOverflow) {
  IntPoint2 big[4] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  EXPECT_TRUE(PointInIntPolygon(0, 0, big, 3));
  EXPECT_FALSE(PointInIntPolygon(1900000000, 1900000000, big, 3));
}

TEST(PolygonTests2, PointInConvexPolygonEitherWayRound) {
  const Point2 ccw[5] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  const Point2 cw[5] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
  for (const Point2* square : {ccw, cw}) {
    EXPECT_TRUE(PointInConvexPolygon2(square, 4, {5, 5}));
    EXPECT_FALSE(PointInConvexPolygon2(square, 4, {10, 5}));
    EXPECT_FALSE(PointInConvexPolygon2(square, 4, {11, 5}));
    EXPECT_FALSE(PointInConvexPolygon2(square, 4, {-1, -1}));
  }
}

TEST(PolygonTests2, FirstPolylineEdgeMetByARay) {
  const Point2 polyline[3] = {{5, 0}, {5, 10}, {8, 0}};
  Point2 hit;
  short index = -1;
  Real s = -1;
  ASSERT_TRUE(SegmentHitsPolyline2({0, 5}, {1, 5}, 2, polyline, hit, index, s));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(PointNear(hit, {5, 5}, 1e-18));
  EXPECT_TRUE(RealNear(s, 0.5, 1e-18));

  ASSERT_TRUE(SegmentHitsPolyline2({6, 5}, {7, 5}, 2, polyline, hit, index, s));
  EXPECT_EQ(index, 2);
  EXPECT_TRUE(PointNear(hit, {6.5, 5}, 1e-17));
  EXPECT_TRUE(RealNear(s, 0.5, 1e-17));

  // B does not bound the ray; the first edge behind A is skipped.
  ASSERT_TRUE(SegmentHitsPolyline2({0, 5}, {0.5, 5}, 2, polyline, hit, index, s));
  EXPECT_EQ(index, 1);

  EXPECT_FALSE(SegmentHitsPolyline2({1, 1}, {1, 1}, 2, polyline, hit, index, s));
  EXPECT_FALSE(SegmentHitsPolyline2({9, 5}, {10, 5}, 2, polyline, hit, index, s));
  EXPECT_EQ(index, 2);
}

TEST(PolygonTests2, ReflectionOfADirection) {
  Point2 d{1, 0};
  ASSERT_TRUE(ReflectDirection2(d, {1, 1}));
  EXPECT_TRUE(PointNear(d, {0, 1}, 1e-18));
  d = {1, 0};
  EXPECT_FALSE(ReflectDirection2(d, {0, 0}));
  EXPECT_TRUE(PointNear(d, {1, 0}, 0));

  // Random directions and mirrors: the length is kept, the part along the mirror is kept and the
  // part across it reversed, and reflecting twice gives the direction back.
  SeededReals random(146);
  for (int trial = 0; trial < 100; ++trial) {
    const Point2 start = random.Point2In(-5, 5);
    const Point2 m = random.Point2In(-5, 5);
    Point2 r = start;
    ASSERT_TRUE(ReflectDirection2(r, m));
    const Real along = (start.x * m.x + start.y * m.y);
    EXPECT_TRUE(RealNear(r.x * m.x + r.y * m.y, along, 1e-15 * (1 + std::fabs(along))));
    const Real across = start.x * m.y - start.y * m.x;
    EXPECT_TRUE(RealNear(r.x * m.y - r.y * m.x, -across, 1e-15 * (1 + std::fabs(across))));
    ASSERT_TRUE(ReflectDirection2(r, m));
    EXPECT_TRUE(PointNear(r, start, 1e-15));
  }
}
