/*
 * Checks the plane vector helpers: lengths, rotations, polar form, angles at a vertex, polygons,
 * bounds and complex numbers, plus the filling of a pen record. Tables of named rows and single
 * cases pin the thresholds and what is left in the outputs after a refusal. Seeded random loops
 * compare the rest with the standard math functions or with properties a rotation must keep. Exact
 * comparisons are used where a function has to snap to a fixed value or leave its input unchanged.
 */
#include "kernel/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/Constants.h"
#include "kernel/PenSpec.h"
#include "tests/kernel/NearPoints.h"

namespace {

TEST(Vector2Normalize, RefusesVectorsShorterThan1e8AndLeavesThemAlone) {
  struct Row { const char* name; Point2 v; bool done; Point2 expected; };
  // The limit applies to the squared length: 1e-9 squares to 1e-18 and is refused, 2e-8 squares to
  // 4e-16 and passes. The rows with exponents in the thousands need a Real with a wider range than
  // double; 3e4000 squared would be infinite there too, so the direction has to be found without
  // plain squaring.
  const Row rows[] = {
      {"1e-9 is below the squared-length tolerance", {1e-9, 0}, false, {1e-9, 0}},
      {"zero vector", {0, 0}, false, {0, 0}},
      {"2e-8 is just long enough", {2e-8, 0}, true, {1, 0}},
      {"3-4-5", {3, -4}, true, {0.6L, -0.8L}},
      {"squares that overflow", {3e4000L, -4e4000L}, true, {0.6L, -0.8L}},
      {"an overflowing and a vanishing component", {-2e4855L, 6e-4947L}, true, {-1, 0}},
  };
  for (const Row& row : rows) {
    Point2 v = row.v;
    EXPECT_EQ(Normalize2(v), row.done) << row.name;
    EXPECT_TRUE(PointNear(v, row.expected, 1e-18)) << row.name;
  }
}

TEST(Vector2Normalize, AnInfiniteComponentGivesNoDirection) {
  Point2 v{-INFINITY, 1};
  EXPECT_FALSE(Normalize2(v));
  // Only the finite component is checked to be untouched.
  EXPECT_EQ(v.y, 1.0L);
}

TEST(Vector2Normalize, SetLengthScalesAndANegativeLengthReverses) {
  Point2 v{3, 4};
  // The vector has length 5, so the factor is -10 / 5 = -2, which turns (3, 4) into (-6, -8).
  EXPECT_TRUE(SetLength2(v, -10));
  EXPECT_TRUE(PointNear(v, {-6, -8}, 1e-17));
  Point2 tiny{1e-9, 1e-9};
  EXPECT_FALSE(SetLength2(tiny, 5));
  EXPECT_EQ(tiny, (Point2{1e-9, 1e-9}));
}

TEST(Vector2Distance, DistancesBelow1e8ReadAsExactlyZero) {
  // The gap of 5e-9 must read as exactly 0, while 2e-8 in the next check keeps its value.
  EXPECT_EQ(Distance2({1, 1}, {1 + 5e-9, 1}), 0.0L);
  EXPECT_TRUE(RealNear(Distance2({0, 0}, {2e-8, 0}), 2e-8, 1e-24));
  EXPECT_TRUE(RealNear(Distance2({1, 2}, {4, 6}), 5, 1e-18));
  EXPECT_TRUE(RealNear(TaxicabDistance2({1, 2}, {4, -6}), 11, 0));
}

TEST(Vector2Rotation, TurnsCounterClockwiseAboutOriginOrAPoint) {
  Point2 v{1, 0};
  Rotate2(v, HALF_PI);
  EXPECT_TRUE(PointNear(v, {0, 1}, 1e-16));
  Point2 p{2, 1};
  // The turn is passed as (cosine, sine), so (0, 1) is a quarter turn: the offset (1, 0) from the
  // centre becomes (0, 1), and the point lands on (1, 2).
  RotateAboutPoint2({1, 1}, {0, 1}, p);
  EXPECT_TRUE(PointNear(p, {1, 2}, 0));
  // A turn longer than 1 scales about the centre as well.
  Point2 q{2, 1};
  RotateAboutPoint2({1, 1}, {0, 2}, q);
  EXPECT_TRUE(PointNear(q, {1, 3}, 0));
}

TEST(Vector2Rotation, DistancesAndAnglesSurviveRandomRotations) {
  SeededReals random(2101);
  for (int i = 0; i < 200; ++i) {
    const Point2 centre = random.Point2In(-50, 50);
    const Point2 a0 = random.Point2In(-50, 50);
    const Point2 b0 = random.Point2In(-50, 50);
    const Real angle = random.Uniform(-10, 10);
    Point2 a = a0;
    Point2 b = b0;
    const Point2 turn{std::cos(angle), std::sin(angle)};
    RotateAboutPoint2(centre, turn, a);
    RotateAboutPoint2(centre, turn, b);
    EXPECT_TRUE(RealNear(std::hypot(a.x - b.x, a.y - b.y), std::hypot(a0.x - b0.x, a0.y - b0.y), 1e-15));
    EXPECT_TRUE(RealNear(std::hypot(a.x - centre.x, a.y - centre.y), std::hypot(a0.x - centre.x, a0.y - centre.y),
                         1e-15));
    // Turning about a point equals moving it to the origin, turning and moving back.
    Point2 offset = a0 - centre;
    Rotate2(offset, angle);
    EXPECT_TRUE(PointNear(centre + offset, a, 1e-15));
    // The directed angle at the centre from the old to the new position is the turn, modulo 2 pi.
    const Real expected = std::remainder(angle, 2 * std::acos(-1.0L));
    // For example, an angle of 4 is folded to 4 - 2 pi, about -2.283, because the vertex angle is
    // signed and stays within half a turn.
    EXPECT_TRUE(RealNear(VertexAngle(a0, centre, a), expected, 1e-9)) << "angle " << ShowReal(angle);
  }
}

TEST(Vector2Midpoint, MayWriteOverItsOwnInput) {
  Point2 a{1, 2};
  // The output is also the first input, so each coordinate must be read before it is overwritten.
  // The result is both stored and returned.
  const Point2 mid = Midpoint2(a, a, {3, 6});
  EXPECT_EQ(a, (Point2{2, 4}));
  EXPECT_EQ(mid, a);
}

TEST(Vector2Polar, RefusesAnglesBeyondTheSentinel) {
  Point2 out{7, 7};
  // A refusal here overwrites the output with the origin, whereas the in-place variant below
  // leaves its radius and angle as they were.
  EXPECT_FALSE(PolarToPoint2(1, 6e18, out));
  EXPECT_EQ(out, ORIGIN2);
  EXPECT_TRUE(PolarToPoint2(2, HALF_PI, out));
  EXPECT_TRUE(PointNear(out, {0, 2}, 1e-15));
  Point2 v{2, -6e18};
  EXPECT_FALSE(PolarToPoint2InPlace(v));
  EXPECT_EQ(v, (Point2{2, -6e18}));
  Point2 w{2, PI};
  EXPECT_TRUE(PolarToPoint2InPlace(w));
  EXPECT_TRUE(PointNear(w, {-2, 0}, 1e-15));
}

TEST(Vector2VertexAngle, NamedCases) {
  struct Row { const char* name; Point2 A; Point2 V; Point2 B; Real expected; };
  const Row rows[] = {
      {"same ray", {3, 3}, {1, 1}, {5, 5}, 0},
      {"opposite rays give +pi", {2, 1}, {1, 1}, {-4, 1}, PI},
      {"opposite rays, other side, still +pi", {-4, 1}, {1, 1}, {2, 1}, PI},
      {"quarter turn counter-clockwise", {2, 0}, {0, 0}, {0, 3}, HALF_PI},
      {"quarter turn clockwise", {0, 3}, {0, 0}, {2, 0}, -HALF_PI},
      {"arm of length zero", {1, 1}, {1, 1}, {4, 0}, 0},
      {"nearly straight snaps to 0", {1, 0}, {0, 0}, {1, 1e-7}, 0},
      {"nearly opposite snaps to pi", {1, 0}, {0, 0}, {-1, -1e-7}, PI},
  };
  for (const Row& row : rows) {
    // The comparison is exact, so the snapped results must be the very constants. An arm at (-1,
    // -1e-7) would give about -pi by atan2, yet +PI is expected: the half turn has a single sign.
    EXPECT_EQ(VertexAngle(row.A, row.V, row.B), row.expected) << row.name;
  }
}

TEST(Vector2VertexAngle, AgreesWithAtan2OnRandomArms) {
  SeededReals random(7);
  for (int i = 0; i < 300; ++i) {
    const Point2 A = random.Point2In(-10, 10);
    const Point2 V = random.Point2In(-10, 10);
    const Point2 B = random.Point2In(-10, 10);
    const Point2 u = A - V;
    const Point2 w = B - V;
    // The cross product over the dot product gives the signed angle from VA to VB, positive
    // counter-clockwise.
    const Real expected = std::atan2(u.x * w.y - u.y * w.x, u.x * w.x + u.y * w.y);
    if (std::fabs(std::fabs(expected) - std::acos(-1.0L)) < 1e-6 || std::fabs(expected) < 1e-6) {
      continue;  // inside the clamp bands the snapped values are tested above
    }
    EXPECT_TRUE(RealNear(VertexAngle(A, V, B), expected, 1e-15));
  }
}

TEST(Vector2Polygons, CentroidOfTheRegionInEitherOrientation) {
  const Point2 square[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const Point2 reversed[] = {{0, 2}, {2, 2}, {2, 0}, {0, 0}};
  Point2 out;
  // The centroid comes back both as the return value and in the output argument, so both are
  // checked.
  EXPECT_TRUE(PointNear(PolygonCentroid2(out, square, 4), {1, 1}, 1e-18));
  EXPECT_TRUE(PointNear(out, {1, 1}, 1e-18));
  PolygonCentroid2(out, reversed, 4);
  EXPECT_TRUE(PointNear(out, {1, 1}, 1e-18));
  // An L of a 2 x 1 and a 1 x 1 square: the area-weighted mean of their centres (1, 0.5) and (0.5, 1.5).
  const Point2 ell[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // In x this is (2 * 1 + 1 * 0.5) / 3 = 2.5 / 3, and y gives the same.
  PolygonCentroid2(out, ell, 6);
  EXPECT_TRUE(PointNear(out, {2.5L / 3, 2.5L / 3}, 1e-18));
  // The vertex average (1, 1) of the L is not its centroid.
  Centroid2(out, ell, 6);
  EXPECT_TRUE(PointNear(out, {1, 1}, 1e-18));
  const Point2 collinear[] = {{1, 1}, {2, 2}, {5, 5}};
  // Points on one line enclose no area to weight by; the result is then the first vertex, not the
  // mean (8/3, 8/3).
  PolygonCentroid2(out, collinear, 3);
  EXPECT_EQ(out, (Point2{1, 1}));
}

TEST(Vector2Polygons, AreaAndPerimeterCloseThePolygonInTheSpareSlot) {
  Point2 triangle[4] = {{0, 0}, {4, 0}, {0, 3}, {9, 9}};
  Point2 out;
  // The second argument is the index of the last vertex, not the count, and the array needs one
  // element more. That element is overwritten with the first vertex: (9, 9) becomes (0, 0). The
  // area goes to x and the perimeter 3 + 4 + 5 = 12 to y.
  PolygonAreaPerimeter2(triangle, 2, out);
  EXPECT_TRUE(RealNear(out.x, 6, 1e-18));
  EXPECT_TRUE(RealNear(out.y, 12, 1e-17));
  EXPECT_EQ(triangle[3], (Point2{0, 0}));
}

TEST(Vector2Bounds, ExtendsOnlyWhenThePointLiesOutside) {
  Point2 lo{1, 1};
  Point2 hi{1, 1};
  EXPECT_FALSE(ExtendBounds2(lo, {1, 1}, hi));
  // The result tells whether the box grew. Here x = -2 lowers the low corner and y = 5 raises the
  // high one, each without touching the other coordinate.
  EXPECT_TRUE(ExtendBounds2(lo, {-2, 5}, hi));
  EXPECT_EQ(lo, (Point2{-2, 1}));
  EXPECT_EQ(hi, (Point2{1, 5}));
  EXPECT_FALSE(ExtendBounds2(lo, {0, 3}, hi));
}

TEST(Vector2Bounds, RectangleTestIsClosed) {
  EXPECT_TRUE(PointInRect2({0, 0}, 0, 2, 0, 1));
  EXPECT_TRUE(PointInRect2({2, 1}, 0, 2, 0, 1));
  EXPECT_TRUE(PointInRect2({1, 0.5}, 0, 2, 0, 1));
  EXPECT_FALSE(PointInRect2({2.0000001, 1}, 0, 2, 0, 1));
  // The edges belong to the rectangle, but no tolerance is added: even -1e-300 is outside.
  EXPECT_FALSE(PointInRect2({1, -1e-300}, 0, 2, 0, 1));
}

TEST(Vector2Complex, ArgumentMatchesAtan2AndMagnitudeClasses) {
  struct Row { const char* name; Point2 z; Real expected; };
  const Row rows[] = {
      {"positive imaginary axis", {0, 2}, HALF_PI},
      {"negative imaginary axis", {1e-17, -2}, -HALF_PI},
      {"negative real axis", {-3, 0}, PI},
      {"third quadrant", {-1, -1}, -0.75L * PI},
      {"second quadrant", {-1, 1}, 0.75L * PI},
  };
  for (const Row& row : rows) {
    EXPECT_TRUE(RealNear(Argument2(row.z), row.expected, 1e-16)) << row.name;
  }
  // The class rises with the size of the number: exact zero, negligible, ordinary, very large, and
  // huge.
  EXPECT_EQ(MagnitudeClass2({0, 0}), 1);
  EXPECT_EQ(MagnitudeClass2({1e-17, 0}), 2);
  EXPECT_EQ(MagnitudeClass2({1, -1}), 3);
  EXPECT_EQ(MagnitudeClass2({0, -1e19}), 4);
  EXPECT_EQ(MagnitudeClass2({EXP_HUGE, EXP_HUGE}), 5);
}

TEST(Vector2Complex, RealIntegersAndTheirText) {
  int n = 0;
  EXPECT_TRUE(IsRealInteger2({3.0000000001, 1e-10}, n));
  EXPECT_EQ(n, 3);
  // The integer is written even when the answer is false: -2.5 leaves -2, and 3e9 below is held at
  // the largest int.
  EXPECT_FALSE(IsRealInteger2({-2.5, 0}, n));
  EXPECT_EQ(n, -2);
  EXPECT_FALSE(IsRealInteger2({4, 1e-6}, n));
  EXPECT_FALSE(IsRealInteger2({3e9, 0}, n));
  EXPECT_EQ(n, 2147483647);

  std::string text = "old";
  FormatComplex2({1.5, -2.25}, text, 40, 2, true);
  EXPECT_EQ(text, "1.50 - 2.25i");
  FormatComplex2({-1.5, 0}, text, 40, 1, true);
  EXPECT_EQ(text, "-1.5 + 0.0i");
  FormatComplex2({1.5, -2.25}, text, 40, 2, false);
  EXPECT_EQ(text, "1.50");
  // The limit of 6 characters cuts "1.50 + 2.25i" after the plus sign.
  FormatComplex2({1.5, 2.25}, text, 6, 2, true);
  EXPECT_EQ(text, "1.50 +");
}

TEST(PenSpecRecord, SetPenSpecWritesColourWidthStyleInOrder) {
  PenSpec spec;
  // The record is filled through the reference and also returned, so both are read back.
  const PenSpec copy = SetPenSpec(spec, 12, 3, -1);
  EXPECT_EQ(spec.color, 12);
  EXPECT_EQ(spec.width, 3);
  EXPECT_EQ(spec.style, -1);
  EXPECT_EQ(copy.style, -1);
}

}  // namespace
