/*
 * Checks the space vector helpers: lengths, products, rotations about an axis, angles, flat
 * polygons, perpendicular frames, random points of the sphere, bounds and spherical coordinates.
 * Fixed cases pin exact values, refusals and calls whose output is also an input. Seeded random
 * loops test identities such as perpendicularity, unchanged distances and agreement with atan2.
 * The sphere point tests replace the random source with a scripted one, so that both the drawn
 * values and the order of the draws can be checked.
 */
#include "kernel/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/Constants.h"
#include "base/RandomSource.h"
#include "kernel/Vector2.h"
#include "tests/kernel/NearPoints.h"

namespace {

Real Length(const Point3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Answers from a fixed list and remembers the ranges it was asked for.
class ScriptedReals : public RandomRealSource {
 public:
  // The list must not be empty, since the position in it is taken modulo its size.
  explicit ScriptedReals(std::vector<Real> fractions) : fractions_(std::move(fractions)) {}
  Real RandomReal(Real a, Real b) override {
    // Each range is stored as a point, lower end in x and upper end in y.
    asked.push_back({a, b});
    // The fractions are reused from the start once the list runs out, so a single 0.0 answers each
    // request with its lower end.
    const Real f = fractions_[next_++ % fractions_.size()];
    return a + f * (b - a);
  }
  std::vector<Point2> asked;

 private:
  std::vector<Real> fractions_;
  std::size_t next_ = 0;
};

TEST(Vector3Normalize, TestsTheLengthItselfNotItsSquare) {
  // A length of 1e-10 passes although its square is only 1e-20, while 1e-17 is refused and left
  // unchanged. The plane version already refuses 1e-9.
  Point3 v{1e-10, 0, 0};
  EXPECT_TRUE(Normalize3(v));
  EXPECT_EQ(v, (Point3{1, 0, 0}));
  Point3 w{1e-17, 0, 0};
  EXPECT_FALSE(Normalize3(w));
  EXPECT_EQ(w, (Point3{1e-17, 0, 0}));
  Point3 u{2, -3, 6};
  // The length is sqrt(4 + 9 + 36) = 7, so the factor is 14 / 7 = 2.
  EXPECT_TRUE(SetLength3(u, 14));
  EXPECT_TRUE(PointNear(u, {4, -6, 12}, 1e-17));
  Point3 z{};
  EXPECT_FALSE(SetLength3(z, 3));
  EXPECT_EQ(z, ORIGIN3);
}

// A vector whose squares overflow still has a direction: a point stored far off the sphere is put back onto it,
// not at the origin.
TEST(Vector3Normalize, VectorsWhoseSquaresOverflowKeepTheirDirection) {
  struct Row { const char* name; Point3 v; bool done; Point3 expected; };
  const Row rows[] = {
      {"along an axis", {-2e4855L, 6e-4947L, 0}, true, {-1, 0, 0}},
      {"2-3-6 scaled up", {2e4000L, -3e4000L, 6e4000L}, true, {2 / 7.0L, -3 / 7.0L, 6 / 7.0L}},
      {"just below the overflow", {1e2400L, 0, 1e2400L}, true, {std::sqrt(0.5L), 0, std::sqrt(0.5L)}},
  };
  // In the first two rows the squares overflow even the wide Real. In the last, 1e2400 squared is
  // 1e4800 and still fits, which checks the ordinary route near its limit.
  for (const Row& row : rows) {
    Point3 v = row.v;
    EXPECT_EQ(Normalize3(v), row.done) << row.name;
    EXPECT_TRUE(PointNear(v, row.expected, 1e-18)) << row.name;
  }
  Point3 infinite{0, INFINITY, 1};
  EXPECT_FALSE(Normalize3(infinite));
  EXPECT_EQ(infinite.z, 1.0L);
}

TEST(Vector3Products, CrossAndTripleOfTheUnitVectors) {
  Point3 out;
  EXPECT_EQ(Cross3(out, {1, 0, 0}, {0, 1, 0}), (Point3{0, 0, 1}));
  EXPECT_EQ(out, (Point3{0, 0, 1}));
  EXPECT_EQ(Triple3({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0L);
  EXPECT_EQ(Triple3({0, 1, 0}, {1, 0, 0}, {0, 0, 1}), -1.0L);
  // The output may be one of the inputs.
  Point3 a{1, 2, 3};
  // Writing x before reading the old a.x would spoil y: 3 * 4 - (-3) * 6 = 30 instead of 3 * 4 - 1
  // * 6 = 6.
  Cross3(a, a, {4, 5, 6});
  EXPECT_EQ(a, (Point3{-3, 6, -3}));
}

TEST(Vector3Products, CrossIsPerpendicularAndTripleIsTheVolumeOnRandomVectors) {
  SeededReals random(2102);
  for (int i = 0; i < 200; ++i) {
    const Point3 a = random.Point3In(-5, 5);
    const Point3 b = random.Point3In(-5, 5);
    const Point3 c = random.Point3In(-5, 5);
    Point3 n;
    Cross3(n, a, b);
    EXPECT_TRUE(RealNear(Dot3(n, a), 0, 1e-15));
    EXPECT_TRUE(RealNear(Dot3(n, b), 0, 1e-15));
    // |a x b|^2 = |a|^2 |b|^2 - (a . b)^2 (Lagrange's identity).
    EXPECT_TRUE(RealNear(Dot3(n, n), Dot3(a, a) * Dot3(b, b) - Dot3(a, b) * Dot3(a, b), 1e-13));
    // The triple product equals c . (a x b), and exchanging two vectors flips its sign.
    EXPECT_TRUE(RealNear(Triple3(a, b, c), Dot3(c, n), 1e-14));
    EXPECT_TRUE(RealNear(Triple3(a, b, c), -Triple3(b, a, c), 1e-14));
  }
}

TEST(Vector3Measures, DistancesKeepTheirSmallValues) {
  // Unlike the plane distance, this one does not read short gaps as zero.
  EXPECT_TRUE(RealNear(Distance3({0, 0, 0}, {1e-12, 0, 0}), 1e-12, 1e-30));
  EXPECT_TRUE(RealNear(Distance3({1, 2, 3}, {3, 5, 9}), 7, 1e-18));
  EXPECT_EQ(TaxicabDistance3({1, 2, 3}, {0, 4, -1}), 7.0L);
  Point3 mid;
  EXPECT_EQ(Midpoint3(mid, {1, 2, 3}, {3, 4, 5}), (Point3{2, 3, 4}));
}

TEST(Vector3Rotation, QuarterTurnAboutZ) {
  Point3 out;
  // The arguments after the output are the unit axis, the cosine and sine of the turn, and the
  // point; (0, 1) is a quarter turn.
  RotateAboutAxis3(out, {0, 0, 1}, 0, 1, {1, 0, 0});
  EXPECT_TRUE(PointNear(out, {0, 1, 0}, 0));
  // Turning in place.
  Point3 v{0, 2, 5};
  RotateAboutAxis3(v, {1, 0, 0}, 0, 1, v);
  EXPECT_TRUE(PointNear(v, {0, -5, 2}, 0));
}

TEST(Vector3Rotation, DistancesSurviveAndTheAxisPartStaysOnRandomTurns) {
  SeededReals random(31);
  for (int i = 0; i < 200; ++i) {
    Point3 k = random.Point3In(-1, 1);
    // The turn needs an axis of length 1, so a draw too short to normalize is skipped.
    if (!Normalize3(k)) {
      continue;
    }
    const Real angle = random.Uniform(-7, 7);
    const Real c = std::cos(angle);
    const Real s = std::sin(angle);
    const Point3 a = random.Point3In(-20, 20);
    const Point3 b = random.Point3In(-20, 20);
    Point3 ra;
    Point3 rb;
    RotateAboutAxis3(ra, k, c, s, a);
    RotateAboutAxis3(rb, k, c, s, b);
    EXPECT_TRUE(RealNear(Distance3(ra, rb), Distance3(a, b), 1e-15));
    EXPECT_TRUE(RealNear(Dot3(ra, k), Dot3(a, k), 1e-15));
    // Turning back restores the point.
    Point3 back;
    // Negating only the sine gives the opposite turn, as the cosine is the same for both angles.
    RotateAboutAxis3(back, k, c, -s, ra);
    EXPECT_TRUE(PointNear(back, a, 1e-15));
  }
  // About the z axis the turn is the plane rotation of the x and y parts.
  Point3 out;
  RotateAboutAxis3(out, {0, 0, 1}, std::cos(0.7L), std::sin(0.7L), {3, -2, 4});
  Point2 plane{3, -2};
  Rotate2(plane, 0.7L);
  EXPECT_TRUE(PointNear(out, {plane.x, plane.y, 4}, 1e-17));
}

TEST(Vector3VertexAngle, NamedCasesAndRandomArms) {
  struct Row { const char* name; Point3 A; Point3 V; Point3 B; Real expected; };
  const Row rows[] = {
      {"right angle", {1, 0, 0}, {0, 0, 0}, {0, 0, 5}, HALF_PI},
      {"straight", {1, 0, 0}, {0, 0, 0}, {-2, 0, 0}, PI},
      {"arm of length zero", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, 0},
      {"same ray", {1, 1, 1}, {0, 0, 0}, {3, 3, 3}, 0},
      {"within 1e-13 of a right angle", {1, 0, 0}, {0, 0, 0}, {1e-14, 1, 0}, HALF_PI},
  };
  for (const Row& row : rows) {
    // Exact comparison: the arm that is 1e-14 off a right angle must give the constant itself. The
    // angle carries no sign here, so a straight one is PI.
    EXPECT_EQ(VertexAngle3(row.A, row.V, row.B), row.expected) << row.name;
  }
  SeededReals random(3);
  for (int i = 0; i < 200; ++i) {
    const Point3 A = random.Point3In(-4, 4);
    const Point3 V = random.Point3In(-4, 4);
    const Point3 B = random.Point3In(-4, 4);
    Point3 n;
    Cross3(n, A - V, B - V);
    // The length of the cross product over the dot product keeps its precision near 0 and pi,
    // where an arccosine would lose digits.
    const Real expected = std::atan2(Length(n), Dot3(A - V, B - V));
    EXPECT_TRUE(RealNear(VertexAngle3(A, V, B), expected, 1e-15));
  }
}

TEST(Vector3Polygons, AreaAndPerimeterOfFlatPolygonsAnywhereInSpace) {
  Point3 square[5] = {{0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}, {}};
  Point2 out;
  // As in the plane version, 3 is the last index and the spare fifth element receives a copy of
  // the first vertex.
  PolygonAreaPerimeter3(square, 3, out);
  EXPECT_TRUE(RealNear(out.x, 1, 1e-17));
  EXPECT_TRUE(RealNear(out.y, 4, 1e-17));
  EXPECT_EQ(square[4], square[0]);
  // A regular hexagon of side 1 in a tilted plane away from the origin: area 3 sqrt(3) / 2.
  Point3 u{1, 2, 2};
  Point3 w{2, 1, -2};
  // The two vectors are perpendicular, 1 * 2 + 2 * 1 - 2 * 2 = 0, and both have length 3. Once
  // scaled to 1 they span the hexagon's plane as plain x and y axes would.
  SetLength3(u, 1);
  SetLength3(w, 1);
  const Point3 centre{5, -3, 7};
  Point3 hexagon[7];
  for (int i = 0; i < 6; ++i) {
    const Real a = i * PI / 3;
    hexagon[i] = centre + std::cos(a) * u + std::sin(a) * w;
  }
  PolygonAreaPerimeter3(hexagon, 5, out);
  EXPECT_TRUE(RealNear(out.x, 1.5L * std::sqrt(3.0L), 1e-15));
  EXPECT_TRUE(RealNear(out.y, 6, 1e-15));
}

TEST(Vector3Frames, PerpBasisIsRightHandedWithTheDocumentedLengths) {
  Point3 u;
  Point3 w;
  // Along the z axis there is no horizontal part to turn into a perpendicular, so the x and y
  // directions are expected.
  PerpBasis3({0, 0, 1}, u, w, false);
  EXPECT_EQ(u, (Point3{1, 0, 0}));
  EXPECT_EQ(w, (Point3{0, 1, 0}));
  PerpBasis3({0, 0, 2}, u, w, true);
  EXPECT_TRUE(PointNear(u, {2, 0, 0}, 0));
  EXPECT_TRUE(PointNear(w, {0, 2, 0}, 0));
  // Unscaled, u is (-y, x, 0) and w is v x u: here (-1, 1, 0) and (0, 0, 2).
  PerpBasis3({1, 1, 0}, u, w, false);
  EXPECT_EQ(u, (Point3{-1, 1, 0}));
  EXPECT_EQ(w, (Point3{0, 0, 2}));
  SeededReals random(5);
  for (int i = 0; i < 100; ++i) {
    const Point3 v = random.Point3In(-3, 3);
    for (const bool scale : {false, true}) {
      PerpBasis3(v, u, w, scale);
      EXPECT_TRUE(RealNear(Dot3(u, v), 0, 1e-15));
      EXPECT_TRUE(RealNear(Dot3(w, v), 0, 1e-15));
      EXPECT_TRUE(RealNear(Dot3(u, w), 0, 1e-15));
      // A positive triple product means that u, w, v in this order are right-handed.
      EXPECT_GT(Triple3(u, w, v), 0);
      // Scaled, both vectors are as long as v. Unscaled, u has the length of v's horizontal part
      // and w has that length times |v|.
      const Real lengthU = scale ? Length(v) : std::hypot(v.x, v.y);
      EXPECT_TRUE(RealNear(Length(u), lengthU, 1e-15));
      EXPECT_TRUE(RealNear(Length(w), scale ? Length(v) : Length(v) * lengthU, 1e-14));
    }
  }
}

TEST(Vector3RandomSpherePoint, DrawsTheBandThenTheAzimuthAndLandsOnTheSphere) {
  ScriptedReals zero({0.0});
  Point3 out;
  // The arguments are the range of s, the range of the azimuth, and the axis. With s = 0 the point
  // is the axis direction itself, (0, 3, 4) / 5.
  RandomSpherePoint(0, 0, 0, 0, {0, 3, 4}, out, zero);
  EXPECT_TRUE(PointNear(out, {0, 0.6L, 0.8L}, 1e-18));
  // s = 1 and azimuth 0 give u of the frame about the axis.
  RandomSpherePoint(1, 1, 0, 0, {0, 0, 5}, out, zero);
  EXPECT_TRUE(PointNear(out, {1, 0, 0}, 1e-18));

  // Each point takes two fractions: 0.25 and 0.5 for the first, 0.75 and 0.125 for the second. The
  // values of s are therefore 0.4375 and 0.5125.
  ScriptedReals draws({0.25, 0.5, 0.75, 0.125});
  const Point3 axis{1, -2, 2};
  Point3 k = axis;
  Normalize3(k);
  for (int i = 0; i < 2; ++i) {
    RandomSpherePoint(0.4, 0.55, 1, 2, axis, out, draws);
    EXPECT_TRUE(RealNear(Length(out), 1, 1e-18));
    // The distance from the axis line is the drawn s.
    const Real s = 0.4L + (i == 0 ? 0.25L : 0.75L) * 0.15L;
    // With both vectors of length 1 the dot product is the cosine of the angle to the axis, so
    // this root is its sine, the distance from the axis line.
    EXPECT_TRUE(RealNear(std::sqrt(1 - Dot3(out, k) * Dot3(out, k)), s, 1e-15));
    EXPECT_GT(Dot3(out, k), 0);
  }
  // Two points with two draws each; the range of s must be asked for before that of the azimuth.
  ASSERT_EQ(draws.asked.size(), 4u);
  EXPECT_EQ(draws.asked[0], (Point2{0.4, 0.55}));
  EXPECT_EQ(draws.asked[1], (Point2{1, 2}));
}

TEST(Vector3RandomSpherePoint, TheProgramGridRuleStaysBelowItsUpperEnd) {
  EXPECT_EQ(RandomRealFromDraw(0, 1, 0), 0.0L);
  // Only the draw modulo 1000000 counts: 2147483647 leaves 483647, hence 0.483647. The largest
  // remainder, 999999, gives 2 + 2 * 0.999999 = 3.999998 in the next check, just short of 4.
  EXPECT_TRUE(RealNear(RandomRealFromDraw(0, 1, 2147483647), 0.483647L, 1e-15));
  EXPECT_TRUE(RealNear(RandomRealFromDraw(2, 4, 999999), 4 - 2e-6, 1e-15));
}

TEST(Vector3Components, MaxMinBoundsAndScaling) {
  Point3 out;
  ComponentMax3({1, 5, -2}, {3, 0, -1}, out);
  EXPECT_EQ(out, (Point3{3, 5, -1}));
  ComponentMin3({1, 5, -2}, {3, 0, -1}, out);
  EXPECT_EQ(out, (Point3{1, 0, -2}));

  Point3 lo{0, 0, 0};
  Point3 hi{1, 1, 1};
  ExtendBounds3(lo, {0.5, 0.5, 0.5}, hi);
  EXPECT_EQ(lo, ORIGIN3);
  EXPECT_EQ(hi, (Point3{1, 1, 1}));
  // Each coordinate is handled by itself: -1 lowers the low x, 2 raises the high y, and 0.5
  // changes nothing in z.
  ExtendBounds3(lo, {-1, 2, 0.5}, hi);
  EXPECT_EQ(lo, (Point3{-1, 0, 0}));
  EXPECT_EQ(hi, (Point3{1, 2, 1}));

  struct Row { const char* name; Point3 v; Point3 expected; };
  const Row rows[] = {
      {"smallest nonzero is negative", {4, -2, 1e-20}, {-2, 1, -5e-21}},
      {"first of equal sizes wins", {2, -2, 3}, {1, -1, 1.5}},
      {"all zero stays", {0, 1e-17, 0}, {0, 1e-17, 0}},
  };
  // The divisor is the component of smallest size, with its sign: (4, -2, 1e-20) is divided by -2,
  // because 1e-20 counts as zero. With 2 and -2 tied, the first one divides and the signs stay. If
  // no component counts as nonzero, the vector is left alone.
  for (const Row& row : rows) {
    Point3 v = row.v;
    ScaleBySmallestComponent3(v);
    EXPECT_TRUE(PointNear(v, row.expected, 1e-18)) << row.name;
  }
}

TEST(Vector3Components, SphericalCoordinates) {
  Point3 v{2, HALF_PI, HALF_PI};
  EXPECT_TRUE(SphericalToPoint3InPlace(v));
  EXPECT_TRUE(PointNear(v, {0, 2, 0}, 1e-15));
  Point3 w{1, 0, 6e18};
  // An angle of 6e18 is refused and the three coordinates stay as they were.
  EXPECT_FALSE(SphericalToPoint3InPlace(w));
  EXPECT_EQ(w, (Point3{1, 0, 6e18}));
}

}  // namespace
