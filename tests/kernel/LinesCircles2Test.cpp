/*
 * Checks the foot of a perpendicular, the meetings of a line with a circle and of two circles, and
 * the circumcentre of three points. Tables pin the case codes and the order of the outputs, while
 * random trials recompute the answers by elementary formulas. The codes differ between the two
 * meeting functions: 2 is a tangent on the segment for a line and a circle, but no meeting for two
 * circles. On a miss the line function writes the origin to both outputs, whereas the circle
 * function leaves them alone.
 */
#include "kernel/LinesCircles2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "kernel/Constants.h"
#include "kernel/Vector2.h"
#include "tests/kernel/NearPoints.h"

namespace {

// Lies outside the range of the expected results, so finding it unchanged after a call shows that
// the output was not written.
const Point2 UNSET{-777, -777};

// Parameter of the projection of X on the line A + t (B - A).
Real ParameterOn(Point2 X, Point2 A, Point2 B) {
  const Point2 d = B - A;
  return ((X.x - A.x) * d.x + (X.y - A.y) * d.y) / (d.x * d.x + d.y * d.y);
}

// Distance of X from the line AB, by the doubled-area formula.
Real DistanceFromLine(Point2 X, Point2 A, Point2 B) {
  const Point2 d = B - A;
  return std::fabs(d.x * (X.y - A.y) - d.y * (X.x - A.x)) / std::hypot(d.x, d.y);
}

Real DistanceBetween(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(FootOnPlaneLine, FootParameterAndUntouchedOutputsOnAPointLine) {
  Point2 foot = UNSET;
  Real t = -5;
  EXPECT_TRUE(FootOnLine({1, 5}, {0, 0}, {2, 0}, foot, t));
  EXPECT_EQ(foot, (Point2{1, 0}));
  EXPECT_EQ(t, 0.5L);
  foot = UNSET;
  t = -5;
  // A and B only 5e-9 apart count as one point: the call fails and must leave foot and t as they
  // were, which is why both are reset just before.
  EXPECT_FALSE(FootOnLine({1, 5}, {3, 3}, {3, 3 + 5e-9}, foot, t));
  EXPECT_EQ(foot, UNSET);
  EXPECT_EQ(t, -5.0L);

  Real dist = -1;
  Real along = -1;
  // The along output is a length and t a fraction of AB: the foot (4, 1) lies 3 from A on a
  // segment of length 3, so t = 1.
  EXPECT_TRUE(DistanceToLine2({4, 7}, {1, 1}, {4, 1}, foot, dist, along, t));
  EXPECT_EQ(foot, (Point2{4, 1}));
  EXPECT_EQ(dist, 6.0L);
  EXPECT_EQ(along, 3.0L);
  EXPECT_EQ(t, 1.0L);
  dist = along = t = -1;
  foot = UNSET;
  EXPECT_FALSE(DistanceToLine2({4, 7}, {1, 1}, {1, 1}, foot, dist, along, t));
  EXPECT_EQ(foot, UNSET);
  EXPECT_EQ(dist, -1.0L);
  EXPECT_EQ(along, -1.0L);
}

TEST(LineCircleMeeting, EveryCaseCodeOnTheUnitCircle) {
  struct Row { const char* name; Point2 A; Point2 B; short code; Point2 out0; Point2 out1; };
  const Point2 east{1, 0};
  const Point2 west{-1, 0};
  // The code follows from the two parameters along A -> B. From (-0.5, 0) to (2, 0), east lies at
  // 1.5/2.5 = 0.6 and west at -0.5/2.5 = -0.2, which gives 5. East comes first until the line is
  // reversed, because out[0] is the point farther along.
  const Row rows[] = {
      {"both on the segment", {-2, 0}, {2, 0}, 6, east, west},
      {"segment inside the circle", {0, 0}, {0.5, 0}, 35, east, west},
      {"both before A", {2, 0}, {3, 0}, 3, east, west},
      {"both beyond B", {-3, 0}, {-2, 0}, 67, east, west},
      {"one on the segment, one beyond B", {-2, 0}, {0, 0}, 4, east, west},
      {"one before A, one on the segment", {-0.5, 0}, {2, 0}, 5, east, west},
      {"reversed line swaps the outputs", {2, 0}, {-2, 0}, 6, west, east},
      {"tangent on the segment", {-1, 1}, {1, 1}, 2, {0, 1}, {0, 1}},
      {"tangent before A", {1, 1}, {3, 1}, 1, {0, 1}, {0, 1}},
      {"tangent beyond B", {-3, 1}, {-1, 1}, 33, {0, 1}, {0, 1}},
      {"tangent at A itself counts on the segment", {0, 1}, {2, 1}, 2, {0, 1}, {0, 1}},
      {"line at distance 2", {-1, 2}, {1, 2}, 30, ORIGIN2, ORIGIN2},
      {"A and B coincide", {0.5, 0}, {0.5, 0}, 30, ORIGIN2, ORIGIN2},
  };
  for (const Row& row : rows) {
    Point2 out[2] = {UNSET, UNSET};
    EXPECT_EQ(IntersectLineCircle2(row.A, row.B, {0, 0}, 1, out), row.code) << row.name;
    EXPECT_TRUE(PointNear(out[0], row.out0, 1e-18)) << row.name;
    EXPECT_TRUE(PointNear(out[1], row.out1, 1e-18)) << row.name;
  }
}

TEST(LineCircleMeeting, TangentBandIsOneE16AroundTheRadius) {
  // The radius through the double values of (0.6, 0.8) differs from 1 by about 2e-17: still a tangent.
  const Real r = Distance2({0, 0}, {0.6, 0.8});
  // With a radius of exactly 1 the next call would say nothing about the width of the band.
  ASSERT_NE(r, 1.0L);
  Point2 out[2];
  EXPECT_EQ(IntersectLineCircle2({-1, 1}, {1, 1}, {0, 0}, r, out), 2);
  EXPECT_TRUE(PointNear(out[0], {0, 1}, 0));
  // Just outside the band the line misses, just inside it cuts.
  EXPECT_EQ(IntersectLineCircle2({-1, 1}, {1, 1}, {0, 0}, 1 - 2e-16, out), 30);
  // So small an excess already opens a half chord of about sqrt(2 * 2e-16) = 2e-8, well inside the
  // segment, hence 6 and not a tangent code.
  EXPECT_EQ(IntersectLineCircle2({-1, 1}, {1, 1}, {0, 0}, 1 + 2e-16, out), 6);
}

TEST(LineCircleMeeting, RandomMeetingsMatchTheQuadraticFormula) {
  SeededReals random(2103);
  int twoPoints = 0;
  for (int i = 0; i < 500; ++i) {
    const Point2 A = random.Point2In(-10, 10);
    const Point2 B = random.Point2In(-10, 10);
    const Point2 centre = random.Point2In(-10, 10);
    const Real r = random.Uniform(0.1, 8);
    Point2 out[2];
    const short code = IntersectLineCircle2(A, B, centre, r, out);
    // |A + t d - centre|^2 = r^2 as a quadratic a t^2 + b t + c = 0.
    const Point2 d = B - A;
    const Point2 w = A - centre;
    const Real a = d.x * d.x + d.y * d.y;
    const Real b = 2 * (d.x * w.x + d.y * w.y);
    const Real c = w.x * w.x + w.y * w.y - r * r;
    const Real disc = b * b - 4 * a * c;
    // A negative discriminant means the line misses. Tangents get no branch here, since random
    // input practically never falls within the narrow band.
    if (disc < 0) {
      EXPECT_EQ(code, 30);
      continue;
    }
    ++twoPoints;
    // As a is positive, t2 is the larger root and belongs to out[0].
    const Real t2 = (-b + std::sqrt(disc)) / (2 * a);
    const Real t1 = (-b - std::sqrt(disc)) / (2 * a);
    EXPECT_TRUE(PointNear(out[0], A + t2 * d, 1e-14));
    EXPECT_TRUE(PointNear(out[1], A + t1 * d, 1e-14));
    for (const Point2& p : out) {
      EXPECT_TRUE(RealNear(DistanceBetween(p, centre), r, 1e-15));
      EXPECT_TRUE(RealNear(DistanceFromLine(p, A, B), 0, 1e-15));
    }
    // The code classifies the two parameters, independently recomputed.
    const Real p0 = ParameterOn(out[0], A, B);
    const Real p1 = ParameterOn(out[1], A, B);
    // The chain relies on p0 >= p1 and ends in 5 when nothing else fits. A crossing exactly at A
    // or B counts as off the segment, unlike a tangent at A, which the table above expects as on
    // it.
    short expected = 5;
    if (p0 <= 0) {
      expected = 3;
    } else if (p1 >= 1) {
      expected = 67;
    } else if (p1 <= 0 && p0 >= 1) {
      expected = 35;
    } else if (p0 >= 1) {
      expected = 4;
    } else if (p1 > 0) {
      expected = 6;
    }
    EXPECT_EQ(code, expected) << "t1 " << ShowReal(p1) << " t2 " << ShowReal(p0);
  }
  EXPECT_GT(twoPoints, 100);
}

// Each circle is given by its centre O and a point Q on it, so the radius is their distance; Q
// equal to O makes a circle of radius 0.
struct CirclePair {
  const char* name;
  Point2 O1;
  Point2 Q1;
  Point2 O2;
  Point2 Q2;
};

TEST(CircleCircleMeeting, TwoPointsRightOfTheCentreLineFirst) {
  Point2 out[2];
  // Both circles have radius 1 and centres 1 apart, so they cross at x = 0.5 with half chord
  // sqrt(1 - 0.25), about 0.87. That is below the centre distance, hence 6; with radius 5 the half
  // chord is about 4.97 and the code becomes 3.
  EXPECT_EQ(IntersectCircles2({0, 0}, {1, 0}, {1, 0}, {2, 0}, out), 6);
  EXPECT_TRUE(PointNear(out[0], {0.5, -std::sqrt(3.0L) / 2}, 1e-18));
  EXPECT_TRUE(PointNear(out[1], {0.5, std::sqrt(3.0L) / 2}, 1e-18));
  // With the half chord longer than the distance of the centres the code is 3; callers only test for 2.
  EXPECT_EQ(IntersectCircles2({0, 0}, {0, 5}, {1, 0}, {1, 5}, out), 3);
  EXPECT_TRUE(PointNear(out[0], {0.5, -std::sqrt(24.75L)}, 1e-17));
  EXPECT_TRUE(PointNear(out[1], {0.5, std::sqrt(24.75L)}, 1e-17));
}

TEST(CircleCircleMeeting, TouchingCirclesMeetOnceWhicheverComesFirst) {
  struct Row { CirclePair pair; Point2 touch; };
  // The centres are r1 + r2 apart for an outside touch and |r1 - r2| for an inside one. In the
  // second row the radii are 1 and 2 and the centres 1 apart. The point circle fits both rules:
  // radii 0 and 5, centres 5 apart.
  const Row rows[] = {
      {{"unit circles touching from outside", {0, 0}, {1, 0}, {2, 0}, {3, 0}}, {1, 0}},
      {{"small circle inside, touching", {1, 0}, {2, 0}, {0, 0}, {2, 0}}, {2, 0}},
      {{"touching from outside on a diagonal", {0, 0}, {1, 1}, {2, 2}, {1, 1}}, {1, 1}},
      {{"touching inside on a diagonal", {0, 0}, {2, 2}, {1, 1}, {2, 2}}, {2, 2}},
      {{"point circle on the other circle", {3, 4}, {3, 4}, {0, 0}, {5, 0}}, {3, 4}},
  };
  for (const Row& row : rows) {
    const CirclePair& c = row.pair;
    for (const bool swapped : {false, true}) {
      Point2 out[2] = {UNSET, UNSET};
      const short code = swapped ? IntersectCircles2(c.O2, c.Q2, c.O1, c.Q1, out)
                                 : IntersectCircles2(c.O1, c.Q1, c.O2, c.Q2, out);
      EXPECT_EQ(code, 1) << c.name << (swapped ? ", swapped" : "");
      EXPECT_TRUE(PointNear(out[0], row.touch, 1e-18)) << c.name << (swapped ? ", swapped" : "");
      EXPECT_EQ(out[0], out[1]) << c.name;
    }
  }
}

TEST(CircleCircleMeeting, NoMeetingLeavesTheOutputsInEitherOrder) {
  // Identical circles share all their points and still report 2, like concentric ones. In the row
  // just beyond the band the centre and its circle point shift together, so the radius stays 1 and
  // only the gap grows.
  const CirclePair rows[] = {
      {"concentric", {1, 1}, {2, 1}, {1, 1}, {3, 1}},
      {"the same circle twice", {1, 1}, {2, 1}, {1, 1}, {1, 2}},
      {"apart", {0, 0}, {1, 0}, {3, 0}, {4, 0}},
      {"apart by just more than the band", {0, 0}, {1, 0}, {2 + 3e-16, 0}, {3 + 3e-16, 0}},
      {"one strictly inside the other", {0.5, 0}, {1, 0}, {0, 0}, {3, 0}},
  };
  for (const CirclePair& c : rows) {
    for (const bool swapped : {false, true}) {
      Point2 out[2] = {UNSET, UNSET};
      const short code = swapped ? IntersectCircles2(c.O2, c.Q2, c.O1, c.Q1, out)
                                 : IntersectCircles2(c.O1, c.Q1, c.O2, c.Q2, out);
      EXPECT_EQ(code, 2) << c.name << (swapped ? ", swapped" : "");
      EXPECT_EQ(out[0], UNSET) << c.name;
      EXPECT_EQ(out[1], UNSET) << c.name;
    }
  }
}

TEST(CircleCircleMeeting, RandomPairsAgreeWithTheDistanceOfTheCentres) {
  SeededReals random(42);
  int crossings = 0;
  for (int i = 0; i < 500; ++i) {
    const Point2 O1 = random.Point2In(-5, 5);
    const Point2 O2 = random.Point2In(-5, 5);
    const Point2 Q1 = random.Point2In(-5, 5);
    const Point2 Q2 = random.Point2In(-5, 5);
    const Real r1 = DistanceBetween(O1, Q1);
    const Real r2 = DistanceBetween(O2, Q2);
    const Real D = DistanceBetween(O1, O2);
    Point2 out[2];
    Point2 swappedOut[2];
    const short code = IntersectCircles2(O1, Q1, O2, Q2, out);
    const short swappedCode = IntersectCircles2(O2, Q2, O1, Q1, swappedOut);
    // Circles miss when the centres are farther apart than the radii add up to, or so close that
    // one circle lies inside the other.
    const bool apart = D > r1 + r2 || D < std::fabs(r1 - r2);
    EXPECT_EQ(code == 2, apart);
    EXPECT_EQ(swappedCode == 2, apart);
    if (apart) {
      continue;
    }
    ++crossings;
    // Code 1 would need a touch within the narrow band, which random circles practically never
    // hit.
    EXPECT_TRUE(code == 3 || code == 6) << code;
    for (const Point2& p : out) {
      EXPECT_TRUE(RealNear(DistanceBetween(p, O1), r1, 1e-14));
      EXPECT_TRUE(RealNear(DistanceBetween(p, O2), r2, 1e-14));
    }
    // out[0] lies right of the direction O1 -> O2; seen from the other circle that side is the left.
    const Point2 d = O2 - O1;
    // A negative cross product means right of the direction O1 -> O2. Swapping the circles
    // reverses that direction, so the two outputs trade places.
    EXPECT_LT(Cross2(d, out[0] - O1), 0);
    EXPECT_GT(Cross2(d, out[1] - O1), 0);
    EXPECT_TRUE(PointNear(swappedOut[0], out[1], 1e-14));
    EXPECT_TRUE(PointNear(swappedOut[1], out[0], 1e-14));
  }
  EXPECT_GT(crossings, 100);
}

TEST(CircleCircleMeeting, RandomTouchingPairsMeetOnBothCircles) {
  SeededReals random(99);
  for (int i = 0; i < 300; ++i) {
    const Point2 O1 = random.Point2In(-5, 5);
    const Real r1 = random.Uniform(0.5, 4);
    const Real r2 = random.Uniform(0.5, 4);
    const Real angle = random.Uniform(-3, 3);
    const Point2 u{std::cos(angle), std::sin(angle)};
    const bool inner = i % 2 == 1;
    // Outside: centres r1 + r2 apart; inside: |r1 - r2| apart, the touching point where u points.
    const Real D = inner ? std::fabs(r1 - r2) : r1 + r2;
    const Point2 O2 = O1 + D * u;
    // When the second circle is the larger, its centre lies along u and the touch is on the
    // opposite side. With r1 = 1 and r2 = 3, O2 is O1 + 2u and O1 - u lies 3 from it.
    const Point2 touch = inner && r2 > r1 ? O1 - r1 * u : O1 + r1 * u;
    // Both circle points are set at right angles to u, so neither is the touching point and the
    // result cannot simply repeat an input.
    const Point2 Q1 = O1 + r1 * Point2{-u.y, u.x};
    const Point2 Q2 = O2 + r2 * Point2{u.y, -u.x};
    for (const bool swapped : {false, true}) {
      Point2 out[2];
      const short code = swapped ? IntersectCircles2(O2, Q2, O1, Q1, out) : IntersectCircles2(O1, Q1, O2, Q2, out);
      ASSERT_EQ(code, 1) << (inner ? "inside" : "outside") << " r1 " << ShowReal(r1) << " r2 " << ShowReal(r2);
      EXPECT_TRUE(PointNear(out[0], touch, 1e-15));
      EXPECT_TRUE(RealNear(DistanceBetween(out[0], O1), r1, 1e-15));
      EXPECT_TRUE(RealNear(DistanceBetween(out[1], O2), r2, 1e-15));
    }
  }
}

TEST(CircleCircleMeeting, TouchingThatOnlyExtendedPrecisionResolves) {
  // Two circles through T, a third of the way from O1 to O2: they touch from outside at T. Computed
  // in double precision the radii miss the distance of the centres by far more than the 1e-16 band.
  const Point2 O1{0, 0};
  const Point2 O2{25.285714285714285, 6.909090909090909};
  const Point2 T{8.428571428571429, 2.303030303030303};
  const double r1d = std::sqrt(double(T.x) * double(T.x) + double(T.y) * double(T.y));
  const double r2d = std::sqrt(double(O2.x - T.x) * double(O2.x - T.x) + double(O2.y - T.y) * double(O2.y - T.y));
  const double Dd = std::sqrt(double(O2.x) * double(O2.x) + double(O2.y) * double(O2.y));
  // Confirms the premise: if doubles were accurate enough for this pair, the calls below would not
  // show that extended precision is needed.
  ASSERT_GT(std::fabs(Dd - r1d - r2d), 1e-16);
  for (const bool swapped : {false, true}) {
    Point2 out[2];
    // T serves as the circle point of both circles, so the two radii add up to the distance of the
    // centres.
    const short code = swapped ? IntersectCircles2(O2, T, O1, T, out) : IntersectCircles2(O1, T, O2, T, out);
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(PointNear(out[0], T, 1e-15));  // T itself lies about 1e-17 off the centre line
  }
}

TEST(Circumcentre, ThroughThreePointsOrFarAway) {
  Point2 out;
  EXPECT_TRUE(Circumcentre2({0, 0}, {2, 0}, {0, 2}, out));
  EXPECT_TRUE(PointNear(out, {1, 1}, 0));
  // Points on one line have no circumcentre: the call returns false and sets both coordinates to
  // INFINITE_DISTANCE.
  EXPECT_FALSE(Circumcentre2({0, 0}, {1, 1}, {3, 3}, out));
  EXPECT_EQ(out, (Point2{INFINITE_DISTANCE, INFINITE_DISTANCE}));
  EXPECT_FALSE(Circumcentre2({2, 2}, {2, 2}, {2, 2}, out));
  SeededReals random(5);
  for (int i = 0; i < 200; ++i) {
    const Point2 A = random.Point2In(-10, 10);
    const Point2 B = random.Point2In(-10, 10);
    const Point2 C = random.Point2In(-10, 10);
    ASSERT_TRUE(Circumcentre2(A, B, C, out));
    const Real r = DistanceBetween(out, A);
    // Three nearly collinear points give a very large circle, so the tolerance grows with its
    // radius.
    EXPECT_TRUE(RealNear(DistanceBetween(out, B), r, 1e-12 * (1 + r)));
    EXPECT_TRUE(RealNear(DistanceBetween(out, C), r, 1e-12 * (1 + r)));
  }
}

}  // namespace
