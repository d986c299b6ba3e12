/*
 * Checks the line, linear-system, frame and trigonometric routines in two ways: small cases with
 * answers worked out by hand, and random draws tested against the defining equations. Where a
 * routine may fail, the outputs are often preloaded with marker values, so a test shows whether
 * they were written or left alone. The random loops skip draws with no solution or with poor
 * conditioning, and some count the rest so that a loop cannot pass by skipping nearly everything.
 */
#include "kernel/SpaceLines3.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Vector3.h"
#include "tests/kernel/NearPoints.h"

namespace {

const Real FULL_PI = std::acos(-1.0L);
// Marker for output points: comparing with it afterwards shows that a failed call left its output
// untouched.
const Point3 UNSET{-777, -777, -777};

TEST(DistanceToSpaceLine, DistancesOrThePointForAPointLine) {
  Point3 foot;
  Real dist = -1;
  Real distA = -1;
  Real t = -1;
  // The line runs along x from -2 to 2, so the foot (1, 0, 2) lies 3 from A out of a length of 4,
  // giving t = 3 / 4 = 0.75.
  EXPECT_TRUE(DistanceToLine3({1, 5, 2}, {-2, 0, 2}, {2, 0, 2}, foot, dist, distA, t));
  EXPECT_EQ(foot, (Point3{1, 0, 2}));
  EXPECT_EQ(dist, 5.0L);
  EXPECT_EQ(distA, 3.0L);
  EXPECT_EQ(t, 0.75L);
  dist = distA = t = -1;
  // With both line points equal there is no direction to project on: the point itself comes back
  // as foot, and the three numbers keep their -1.
  EXPECT_FALSE(DistanceToLine3({1, 5, 2}, {3, 3, 3}, {3, 3, 3}, foot, dist, distA, t));
  EXPECT_EQ(foot, (Point3{1, 5, 2}));
  EXPECT_EQ(dist, -1.0L);
  EXPECT_EQ(distA, -1.0L);
  EXPECT_EQ(t, -1.0L);
}

TEST(LineSphereMeeting, EveryCaseCodeOnTheUnitSphere) {
  struct Row { const char* name; Point3 A; Point3 B; short code; Point3 first; Point3 second; };
  const Point3 east{1, 0, 0};
  const Point3 west{-1, 0, 0};
  // The code depends on where the meetings fall relative to A (parameter 0) and B (parameter 1).
  // For A = -0.5 and B = 0.5 on the x axis, east has parameter 1.5 and west -0.5, so both lie
  // outside the segment: code 35. East comes first since B is on the +x side of A in those rows. A
  // tangent reports its single point twice.
  const Row rows[] = {
      {"both on the segment", {-2, 0, 0}, {2, 0, 0}, 6, east, west},
      {"segment inside", {-0.5, 0, 0}, {0.5, 0, 0}, 35, east, west},
      {"both before A", {2, 0, 0}, {3, 0, 0}, 3, east, west},
      {"both beyond B", {-3, 0, 0}, {-2, 0, 0}, 67, east, west},
      {"one on the segment, one beyond B", {-2, 0, 0}, {0, 0, 0}, 4, east, west},
      {"one before A, one on the segment", {0, 0, 0}, {2, 0, 0}, 5, east, west},
      {"tangent on the segment", {0, 1, -1}, {0, 1, 1}, 2, {0, 1, 0}, {0, 1, 0}},
      {"tangent before A", {0, 1, 1}, {0, 1, 3}, 1, {0, 1, 0}, {0, 1, 0}},
      {"tangent beyond B", {0, 1, -3}, {0, 1, -1}, 33, {0, 1, 0}, {0, 1, 0}},
      {"missing", {0, 2, -1}, {0, 2, 1}, 30, ORIGIN3, ORIGIN3},
      {"A and B coincide", {0, 0, 0}, {0, 0, 0}, 30, ORIGIN3, ORIGIN3},
  };
  for (const Row& row : rows) {
    // The rows with code 30 expect ORIGIN3, not the marker, so the outputs must be written even
    // without a meeting.
    Point3 first = UNSET;
    Point3 second = UNSET;
    EXPECT_EQ(IntersectLineSphere3(row.A, row.B, {0, 0, 0}, 1, first, second), row.code) << row.name;
    EXPECT_TRUE(PointNear(first, row.first, 1e-18)) << row.name;
    EXPECT_TRUE(PointNear(second, row.second, 1e-18)) << row.name;
  }
}

TEST(LineSphereMeeting, RandomMeetingsLieOnLineAndSphere) {
  SeededReals random(2142);
  int met = 0;
  for (int i = 0; i < 400; ++i) {
    const Point3 A = random.Point3In(-6, 6);
    const Point3 B = random.Point3In(-6, 6);
    const Point3 centre = random.Point3In(-6, 6);
    const Real r = random.Uniform(0.5, 6);
    Point3 first;
    Point3 second;
    const short code = IntersectLineSphere3(A, B, centre, r, first, second);
    Point3 n;
    Cross3(n, B - A, centre - A);
    // The cross product's length is the parallelogram area over B - A; dividing by that base
    // leaves the height, independently of the tested routine.
    const Real h = std::sqrt(Dot3(n, n) / Dot3(B - A, B - A));  // distance of the centre from the line
    EXPECT_EQ(code == 30, h > r);
    if (code == 30) {
      continue;
    }
    ++met;
    for (const Point3& p : {first, second}) {
      EXPECT_TRUE(RealNear(Distance3(p, centre), r, 1e-14));
      Point3 across;
      // The cross product vanishes exactly when p - A is parallel to B - A, that is, when p is on
      // the line.
      Cross3(across, B - A, p - A);
      EXPECT_TRUE(RealNear(std::sqrt(Dot3(across, across)), 0, 1e-13));
    }
    // first has the larger parameter.
    EXPECT_GT(Dot3(first - second, B - A), 0);
  }
  EXPECT_GT(met, 100);
}

TEST(LinearSystem, PivotsOnTheFirstUsableRow) {
  Point3 out = UNSET;
  // x = 1, y = 2, z = 3 with the x coefficient only in the last row.
  EXPECT_EQ(SolveLinear3({0, 1, 1}, {0, 2, -1}, {4, 0, 1}, {5, 1, 7}, out), 0);
  EXPECT_TRUE(PointNear(out, {1, 2, 3}, 1e-18));
  // The y pivot needs the exchange of rows 1 and 2.
  EXPECT_EQ(SolveLinear3({1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {6, 9, 8}, out), 0);
  EXPECT_TRUE(PointNear(out, {1, 2, 3}, 1e-17));
  out = UNSET;
  // The only x coefficient is 1e-17, which is too small to serve as a pivot, although the
  // determinant is not exactly zero.
  EXPECT_EQ(SolveLinear3({1e-17, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 2, 3}, out), ERR_MISMATCH);
  EXPECT_EQ(out, UNSET);
  // The second column is twice the first, so eliminating x also clears y from the other rows and
  // no y pivot remains.
  EXPECT_EQ(SolveLinear3({1, 2, 3}, {2, 4, 6.5}, {3, 6, 1}, {1, 2, 3}, out), ERR_MISMATCH);
  // Here only the last step fails: elimination gives (0, -3, -6) and (0, -6, -12), which are
  // proportional, so the z pivot is zero.
  EXPECT_EQ(SolveLinear3({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, out), ERR_MISMATCH);
  EXPECT_EQ(out, UNSET);
}

TEST(LinearSystem, RandomSystemsLeaveNoResidual) {
  SeededReals random(8);
  for (int i = 0; i < 200; ++i) {
    const Point3 R0 = random.Point3In(-3, 3);
    const Point3 R1 = random.Point3In(-3, 3);
    const Point3 R2 = random.Point3In(-3, 3);
    const Point3 b = random.Point3In(-3, 3);
    // Nearly dependent rows would magnify rounding or be refused as singular, and the assertion
    // below needs a solution.
    if (std::fabs(Triple3(R0, R1, R2)) < 1e-3) {
      continue;
    }
    Point3 X;
    ASSERT_EQ(SolveLinear3(R0, R1, R2, b, X), 0);
    // Rounding in the products grows with the size of X, so the allowed residual grows with it.
    const Real scale = 1 + std::fabs(X.x) + std::fabs(X.y) + std::fabs(X.z);
    EXPECT_TRUE(RealNear(Dot3(R0, X), b.x, 1e-15 * scale));
    EXPECT_TRUE(RealNear(Dot3(R1, X), b.y, 1e-15 * scale));
    EXPECT_TRUE(RealNear(Dot3(R2, X), b.z, 1e-15 * scale));
  }
}

TEST(FramePoints, ScaledAndRationalPointsWithTheirFarFallbacks) {
  const Point3 O{1, 2, 3};
  const Point3 U{1, 0, 0};
  const Point3 V{0, 1, 0};
  Point3 out;
  FramePoint3(O, U, V, 2, -1, out);
  EXPECT_EQ(out, (Point3{3, 1, 3}));
  // The first number divides the frame part: O + (U + 3 V) / 0.5 = (1 + 2, 2 + 6, 3).
  FramePointScaled3(O, U, V, 0.5, 3, out);
  EXPECT_EQ(out, (Point3{3, 8, 3}));
  // Zero counts as not above 0.
  FramePointScaled3(O, U, V, 0, 0, out);
  EXPECT_EQ(out, (Point3{1 - INFINITE_DISTANCE, 2, 3}));
  // A divisor this close to zero is replaced by a factor of INFINITE_DISTANCE on U + 0.5 V, with a
  // plus sign because it is above 0.
  FramePointScaled3(O, U, V, 1e-17, 0.5, out);
  EXPECT_EQ(out, (Point3{1 + INFINITE_DISTANCE, 2 + INFINITE_DISTANCE * 0.5, 3}));
  FrameRationalPoint3(O, U, V, 1, 0, out);
  EXPECT_EQ(out, (Point3{2, 2, 3}));
  FrameRationalPoint3(O, U, V, -1, 0.5, out);
  EXPECT_TRUE(std::isfinite(out.x) && std::isfinite(out.y));
}

TEST(TrigEquation, NamedCases) {
  struct Row { const char* name; Real a; Real b; Real c; bool solved; Real x0; Real x1; };
  // Each row is a cos x + b sin x = c, and the order of the two angles is part of the expectation.
  // With a = b = 1 the left side reaches only sqrt(2), so c = 2 fails. All zeros count as unsolved
  // although every x would satisfy them.
  const Row rows[] = {
      {"cos x = 0", 1, 0, 0, true, 1.5 * PI, HALF_PI},
      {"sin x = 0", 0, 1, 0, true, 0, PI},
      {"out of reach", 1, 1, 2, false, 0, 0},
      {"no equation", 0, 0, 0, false, 0, 0},
      {"touching: -cos x = 1", -1, 0, 1, true, PI, PI},
  };
  for (const Row& row : rows) {
    Real angles[2] = {-1, -1};
    EXPECT_EQ(SolveTrigEquation(row.a, row.b, row.c, angles), row.solved) << row.name;
    if (row.solved) {
      EXPECT_TRUE(RealNear(angles[0], row.x0, 1e-15)) << row.name;
      EXPECT_TRUE(RealNear(angles[1], row.x1, 1e-15)) << row.name;
    }
  }
}

TEST(TrigEquation, RandomEquationsHoldAtBothAngles) {
  SeededReals random(9);
  for (int i = 0; i < 300; ++i) {
    const Real a = random.Uniform(-3, 3);
    const Real b = random.Uniform(-3, 3);
    const Real c = random.Uniform(-4, 4);
    Real angles[2];
    const bool solved = SolveTrigEquation(a, b, c, angles);
    // The left side has amplitude sqrt(a * a + b * b), so a solution exists exactly when |c| does
    // not exceed it.
    EXPECT_EQ(solved, c * c <= a * a + b * b);
    if (!solved) {
      continue;
    }
    for (const Real x : angles) {
      EXPECT_GE(x, 0);
      EXPECT_LT(x, 2 * FULL_PI);
      EXPECT_TRUE(RealNear(a * std::cos(x) + b * std::sin(x), c, 1e-14));
    }
  }
}

TEST(CurvePlaneMeeting, RandomFramesMeetThePlaneAtTheAngles) {
  SeededReals random(10);
  int solvedCount = 0;
  for (int i = 0; i < 300; ++i) {
    const Point3 O = random.Point3In(-2, 2);
    const Point3 U = random.Point3In(-2, 2);
    const Point3 V = random.Point3In(-2, 2);
    const Point3 n = random.Point3In(-1, 1);
    const Real d = random.Uniform(-1, 1);
    Real angles[2];
    // Three curve forms take turns: the plain frame point, the one divided by cos x, and the one
    // divided by 1 + sin x + cos x. Multiplied by its divisor, the plane condition becomes an
    // equation in cos x and sin x for each of them.
    const int kind = i % 3;
    bool solved = false;
    if (kind == 2) {
      solved = CurvePlaneAnglesDoubled(O, U, V, n, d, angles);
    } else {
      solved = CurvePlaneAngles(O, U, V, n, d, angles, kind == 0);
    }
    if (!solved) {
      continue;
    }
    ++solvedCount;
    for (const Real x : angles) {
      Point3 X;
      if (kind == 0) {
        FramePoint3(O, U, V, std::cos(x), std::sin(x), X);
      } else if (kind == 1) {
        if (std::fabs(std::cos(x)) < 1e-3) {
          continue;  // the point is too far out to check
        }
        FramePointScaled3(O, U, V, std::cos(x), std::sin(x), X);
      } else {
        // The divisor vanishes at x = pi and x = 3 pi / 2, where the curve runs off to infinity.
        const Real den = 1 + std::sin(x) + std::cos(x);
        if (std::fabs(den) < 1e-3) {
          continue;
        }
        X = O + (2 * std::sin(x) / den) * U + (2 * std::cos(x) / den) * V;
      }
      // Far points carry larger rounding errors, so the tolerance scales with the distance from
      // the origin.
      const Real size = 1 + std::sqrt(Dot3(X, X));
      EXPECT_TRUE(RealNear(Dot3(n, X), d, 1e-13 * size)) << "kind " << kind;
    }
  }
  EXPECT_GT(solvedCount, 60);
}

}  // namespace
