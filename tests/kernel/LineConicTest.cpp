/*
 * Checks where a line A -> B meets a conic given by foci and eccentricity, by directrix and focus,
 * or by five of its points. Tables of worked cases fix the meeting codes and the order of the two
 * points, and seeded random runs measure the returned points against the conic's own definition.
 * The focal functions return a code and fill a two-point array. IntersectLineConic5 and
 * IntersectLineConic instead share one nine-entry array for input and output and return a count.
 */
#include "kernel/LineConic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "NearPoints.h"
#include "kernel/Conic5.h"
#include "kernel/LineFocalConic.h"

namespace {

// Eccentricities as the program holds typed values: in extended precision (3 / 5 as a double would
// miss the ellipse's tangents by about 1e-16).
const Real kThreeFifths = Real(3) / 5;
const Real kFiveThirds = Real(5) / 3;

Real Length(Point2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// Projects P onto AB: 0 at A, 1 at B, negative before A. A and B must differ, since the squared
// length of d is the divisor.
Real Along(Point2 A, Point2 B, Point2 P) {
  const Point2 d = B - A;
  return ((P.x - A.x) * d.x + (P.y - A.y) * d.y) / (d.x * d.x + d.y * d.y);
}

Real OffLine(Point2 A, Point2 B, Point2 P) {
  const Point2 d = B - A;
  return std::fabs(d.x * (P.y - A.y) - d.y * (P.x - A.x)) / Length(d);
}

// Meeting codes of two points, from their parameters, as an independent table.
short ExpectedTwoPointCode(Real t0, Real t1) {
  // Needs t0 >= t1, so t0 <= 0 puts both points before A and t1 >= 1 puts both beyond B. The later
  // tests build on the earlier ones: t0 = 1.5 gives 35 with t1 = -0.5 but 4 with t1 = 0.5, and t0
  // = 0.5 with t1 = -0.5 falls through to 5.
  if (t0 <= 0) return 3;
  if (t1 >= 1) return 67;
  if (t1 <= 0 && t0 >= 1) return 35;
  if (t0 >= 1) return 4;
  if (t1 > 0) return 6;
  return 5;
}

}  // namespace

TEST(LineFocalConic, ParameterAlongTheLine) {
  EXPECT_TRUE(RealNear(ParameterAlong2({1, 0}, {1, 2}, {1, 1}), 0.5, 0));
  EXPECT_TRUE(RealNear(ParameterAlong2({0, 0}, {4, 2}, {6, 3}), 1.5, 0));
  // Coinciding A and B give no direction to measure along, so a fixed 1e6 is expected instead of a
  // quotient.
  EXPECT_EQ(ParameterAlong2({1, 1}, {1, 1}, {5, 5}), Real(1e6));
}

// The focal distances add up to 6 / (3/5) = 10, so the half axes are 5 and sqrt(25 - 9) = 4.
TEST(LineFocalConic, EllipseWithFoci3And3) {
  struct Row {
    const char* name;
    Point2 A, B;
    short code;
    Point2 out0, out1;
  };
  // out0 is the point farther along A -> B, so turning the line round swaps the two. From (0, -6)
  // to (0, 2) the point y = 4 has parameter 10/8 = 1.25 and y = -4 has 2/8 = 0.25: one beyond B,
  // one on the segment.
  const Row rows[] = {
      {"major axis through both vertices", {-10, 0}, {10, 0}, MEET_BOTH_ON_AB, {5, 0}, {-5, 0}},
      {"major axis backwards", {10, 0}, {-10, 0}, MEET_BOTH_ON_AB, {-5, 0}, {5, 0}},
      {"touching on the segment", {-1, 4}, {1, 4}, MEET_TOUCH_ON_AB, {0, 4}, {0, 4}},
      {"touching before A", {1, 4}, {2, 4}, MEET_TOUCH_BEFORE_A, {0, 4}, {0, 4}},
      {"touching beyond B", {-2, -4}, {-1, -4}, MEET_TOUCH_BEYOND_B, {0, -4}, {0, -4}},
      {"both ends inside", {-1, 0}, {1, 0}, MEET_AROUND_SEGMENT, {5, 0}, {-5, 0}},
      {"both before A", {6, 0}, {7, 0}, MEET_BOTH_BEFORE_A, {5, 0}, {-5, 0}},
      {"both beyond B", {-7, 0}, {-6, 0}, MEET_BOTH_BEYOND_B, {5, 0}, {-5, 0}},
      {"minor axis, B inside", {0, -6}, {0, 2}, MEET_ON_AB_AND_BEYOND_B, {0, 4}, {0, -4}},
      {"minor axis, A inside", {0, -2}, {0, 6}, MEET_BEFORE_A_AND_ON_AB, {0, 4}, {0, -4}},
      {"missing above", {-1, 5}, {1, 5}, MEET_NONE, {0, 0}, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Point2 out[2];
    const short code = IntersectLineEllipse(row.A, row.B, {-3, 0}, {3, 0}, kThreeFifths, out);
    EXPECT_EQ(code, row.code);
    if (code != MEET_NONE) {
      EXPECT_TRUE(PointNear(out[0], row.out0, 1e-15));
      EXPECT_TRUE(PointNear(out[1], row.out1, 1e-15));
    }
  }
  Point2 out[2];
  EXPECT_EQ(IntersectLineEllipse({-10, 0}, {10, 0}, {1, 1}, {1, 1}, kThreeFifths, out), MEET_NONE);
}

TEST(LineFocalConic, ParabolaYEqualsXSquaredOverFour) {
  struct Row {
    const char* name;
    Point2 A, B;
    short code;
    Point2 out0, out1;
  };
  // The chord from (-4, 4) to (4, 4) has its ends on the curve, at parameters 0 and 1. Such ends
  // do not count as on the segment, so the code is MEET_AROUND_SEGMENT. A line parallel to the
  // axis meets the curve once, and that point is expected in both outputs.
  const Row rows[] = {
      {"chord y = 4 inside the segment", {-8, 4}, {8, 4}, MEET_BOTH_ON_AB, {4, 4}, {-4, 4}},
      {"chord y = 4 from its ends", {-4, 4}, {4, 4}, MEET_AROUND_SEGMENT, {4, 4}, {-4, 4}},
      {"chord y = 4 backwards", {8, 4}, {-8, 4}, MEET_BOTH_ON_AB, {-4, 4}, {4, 4}},
      {"parallel to the axis", {2, 0}, {2, 5}, MEET_PARALLEL_TO_AXIS, {2, 1}, {2, 1}},
      {"tangent at the vertex, outside the segment", {5, 0}, {6, 0}, MEET_TOUCH_ON_AB, {0, 0}, {0, 0}},
      {"slanted chord y = x", {-1, -1}, {1, 1}, MEET_ON_AB_AND_BEYOND_B, {4, 4}, {0, 0}},
      {"below the vertex", {-3, -2}, {3, -2}, MEET_NONE, {0, 0}, {0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Point2 out[2];
    // The two directrix points come first, then the focus.
    const short code = IntersectLineFocusDirectrixConic(row.A, row.B, {-1, -1}, {1, -1}, {0, 1}, out);
    EXPECT_EQ(code, row.code);
    if (code != MEET_NONE) {
      EXPECT_TRUE(PointNear(out[0], row.out0, 1e-14));
      EXPECT_TRUE(PointNear(out[1], row.out1, 1e-14));
    }
  }
}

TEST(LineFocalConic, HyperbolaWithFoci5And5) {
  Point2 out[2];
  // The focal distances differ by 10 / (5/3) = 6, which puts the vertices at x = 3 and x = -3.
  EXPECT_EQ(IntersectLineHyperbola({-10, 0}, {10, 0}, {-5, 0}, {5, 0}, kFiveThirds, out), MEET_BOTH_ON_AB);
  EXPECT_TRUE(PointNear(out[0], {3, 0}, 1e-15));
  EXPECT_TRUE(PointNear(out[1], {-3, 0}, 1e-15));

  // Slope 4/3 is the asymptote's: one point, on the curve 16 x^2 - 9 y^2 = 144.
  EXPECT_EQ(IntersectLineHyperbola({0, 1}, {3, 5}, {-5, 0}, {5, 0}, kFiveThirds, out), MEET_PARALLEL_TO_AXIS);
  // Both outputs hold the one point. Putting y = 4x/3 + 1 into the curve cancels x^2 and leaves
  // -24x - 9 = 144, so it is (-6.375, -7.5).
  EXPECT_TRUE(PointNear(out[0], out[1], 0));
  EXPECT_TRUE(RealNear(16 * out[0].x * out[0].x - 9 * out[0].y * out[0].y, 144, 1e-12));
  EXPECT_TRUE(RealNear(OffLine({0, 1}, {3, 5}, out[0]), 0, 1e-15));

  // The line x = 0 runs between the branches. The next two calls have coinciding foci and an
  // eccentricity below 1, neither of which describes a hyperbola.
  EXPECT_EQ(IntersectLineHyperbola({0, -10}, {0, 10}, {-5, 0}, {5, 0}, kFiveThirds, out), MEET_NONE);
  EXPECT_EQ(IntersectLineHyperbola({-10, 0}, {10, 0}, {2, 2}, {2, 2}, kFiveThirds, out), MEET_NONE);
  EXPECT_EQ(IntersectLineHyperbola({-10, 0}, {10, 0}, {-5, 0}, {5, 0}, 0.5, out), MEET_NONE);
}

// Random lines through random turned conics, given both ways round: every meeting point lies on the
// line and on the conic (focal definition), out[0] has the larger parameter, the code matches the
// parameters, and reversing the line swaps the points.
TEST(LineFocalConic, RandomMeetingsLieOnBothCurvesInEitherDirection) {
  SeededReals random(143);
  int met = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int kind = trial % 3;
    const Point2 F1 = random.Point2In(-4, 4);
    const Point2 F2 = random.Point2In(-4, 4);
    const Point2 D2 = random.Point2In(-4, 4);
    // The ranges stay clear of 1, where ellipse and hyperbola degenerate. A parabola trial draws e
    // as well but does not pass it on.
    const Real e = kind == 0 ? random.Uniform(0.2, 0.9) : random.Uniform(1.2, 3);
    const Point2 A = random.Point2In(-8, 8);
    const Point2 B = random.Point2In(-8, 8);
    Point2 forward[2];
    Point2 backward[2];
    short code = 0;
    short reverse = 0;
    if (kind == 0) {
      code = IntersectLineEllipse(A, B, F1, F2, e, forward);
      reverse = IntersectLineEllipse(B, A, F1, F2, e, backward);
    } else if (kind == 1) {
      // For a parabola F2 and D2 span the directrix and F1 is the focus, which the distance check
      // below relies on.
      code = IntersectLineFocusDirectrixConic(A, B, F2, D2, F1, forward);
      reverse = IntersectLineFocusDirectrixConic(B, A, F2, D2, F1, backward);
    } else {
      code = IntersectLineHyperbola(A, B, F1, F2, e, forward);
      reverse = IntersectLineHyperbola(B, A, F1, F2, e, backward);
    }
    const std::string trace = "trial " + std::to_string(trial) + " kind " + std::to_string(kind);
    SCOPED_TRACE(trace);
    EXPECT_EQ(code == MEET_NONE, reverse == MEET_NONE);
    if (code == MEET_NONE) {
      continue;
    }
    ++met;
    for (const Point2& p : forward) {
      // Meetings can lie far out, where rounding errors are larger, so the tolerances grow with
      // the distance from the origin.
      const Real scale = 1 + Length(p);
      EXPECT_LT(OffLine(A, B, p), 1e-12 * scale);
      const Real d1 = Length(p - F1);
      if (kind == 0) {
        EXPECT_TRUE(RealNear(d1 + Length(p - F2), Length(F2 - F1) / e, 1e-11 * scale));
      } else if (kind == 1) {
        EXPECT_TRUE(RealNear(d1, OffLine(F2, D2, p), 1e-10 * scale));
      } else {
        EXPECT_TRUE(RealNear(std::fabs(d1 - Length(p - F2)), Length(F2 - F1) / e, 1e-10 * scale));
      }
    }
    EXPECT_TRUE(PointNear(backward[0], forward[1], 1e-9 * (1 + Length(forward[1]))));
    EXPECT_TRUE(PointNear(backward[1], forward[0], 1e-9 * (1 + Length(forward[0]))));
    const Real t0 = Along(A, B, forward[0]);
    const Real t1 = Along(A, B, forward[1]);
    EXPECT_GE(t0, t1 - 1e-12);
    // The remainder drops the one-point codes 1, 2 and 33 and keeps 35 and 67, which both leave 3;
    // the parallel case also has one point and is excluded by name. Nearly equal points and
    // parameters within 1e-9 of 0 or 1 are skipped, because rounding could move them into a
    // neighbouring class.
    if (code % 32 >= 3 && code != MEET_PARALLEL_TO_AXIS && Length(forward[0] - forward[1]) > 1e-6 &&
        std::fabs(t0) > 1e-9 && std::fabs(t1) > 1e-9 && std::fabs(t0 - 1) > 1e-9 && std::fabs(t1 - 1) > 1e-9) {
      EXPECT_EQ(code, ExpectedTwoPointCode(t0, t1));
    }
  }
  // Trials without a meeting leave the loop early, so this keeps the test from passing with almost
  // nothing checked.
  EXPECT_GT(met, 100);
}

// The circle of radius 5 and the parabola y = x^2, each through five of its points.
TEST(LineConic, LineMeetsConicThroughFivePoints) {
  struct Row {
    const char* name;
    Point2 conic[5];
    Point2 A, B;
    short count;
    Point2 p7, p8;
  };
  const Point2 circle[5] = {{5, 0}, {0, 5}, {-5, 0}, {0, -5}, {3, 4}};
  const Point2 parabola[5] = {{0, 0}, {1, 1}, {-1, 1}, {2, 4}, {-2, 4}};
  const auto row = [](const char* name, const Point2 (&conic)[5], Point2 A, Point2 B, short count, Point2 p7,
                      Point2 p8) {
    Row r{name, {}, A, B, count, p7, p8};
    for (int i = 0; i < 5; ++i) r.conic[i] = conic[i];
    return r;
  };
  // A touching line counts as 2 here, with the same point twice. Where the count is below 2, p8 is
  // a filler that is not compared.
  const Row rows[] = {
      row("circle, horizontal diameter", circle, {-10, 0}, {10, 0}, 2, {5, 0}, {-5, 0}),
      row("circle, diameter backwards", circle, {10, 0}, {-10, 0}, 2, {-5, 0}, {5, 0}),
      row("circle, vertical chord", circle, {3, -10}, {3, 10}, 2, {3, 4}, {3, -4}),
      row("circle, touching line y = 5", circle, {-1, 5}, {1, 5}, 2, {0, 5}, {0, 5}),
      row("circle, missing line", circle, {-1, 6}, {1, 6}, 0, {0, 0}, {0, 0}),
      row("parabola, parallel to the axis", parabola, {2, 0}, {2, 5}, 1, {2, 4}, {0, 0}),
      row("parabola, chord y = 1", parabola, {-5, 1}, {5, 1}, 2, {1, 1}, {-1, 1}),
      row("parabola, line y = -1", parabola, {-5, -1}, {5, -1}, 0, {0, 0}, {0, 0}),
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Entries 0 and 1 hold the line and 2 to 6 the conic's points; 7 and 8 receive the meetings.
    Point2 work[9] = {r.A, r.B};
    for (int i = 0; i < 5; ++i) work[2 + i] = r.conic[i];
    const short count = IntersectLineConic5(work);
    EXPECT_EQ(count, r.count);
    if (count >= 1) {
      EXPECT_TRUE(PointNear(work[7], r.p7, 1e-9));
    }
    if (count == 2) {
      EXPECT_TRUE(PointNear(work[8], r.p8, 1e-9));
    }
  }

  // Four of the five points lie on y = 0, so that line paired with any line through (0, 1) fits
  // them: no single conic is determined, and the count must be 0.
  Point2 collinear[9] = {{0, -1}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}};
  EXPECT_EQ(IntersectLineConic5(collinear), 0);
}

TEST(LineConic, CaseCodesCountAsPoints) {
  struct Row {
    short code;
    short count;
  };
  const Row rows[] = {{30, 0}, {1, 1}, {2, 1}, {33, 1}, {40, 1}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {35, 2}, {67, 2}};
  for (const Row& row : rows) {
    EXPECT_EQ(MeetingPointCount(row.code), row.count) << row.code;
  }
}

// The dispatcher hands each kind to its own meeting and leaves the points in entries 7 and 8.
TEST(LineConic, DispatchByKind) {
  Point2 ellipse[9] = {{-10, 0}, {10, 0}, {-3, 0}, {3, 0}};
  EXPECT_EQ(IntersectLineConic(ellipse, CONIC_ELLIPSE, kThreeFifths), 2);
  EXPECT_TRUE(PointNear(ellipse[7], {5, 0}, 1e-15));
  EXPECT_TRUE(PointNear(ellipse[8], {-5, 0}, 1e-15));

  Point2 hyperbola[9] = {{-10, 0}, {10, 0}, {-5, 0}, {5, 0}};
  EXPECT_EQ(IntersectLineConic(hyperbola, CONIC_HYPERBOLA, kFiveThirds), 2);
  EXPECT_TRUE(PointNear(hyperbola[7], {3, 0}, 1e-15));

  // The directrix points take entries 2 and 3, where the other kinds have their foci, and the
  // focus takes entry 4.
  Point2 parabola[9] = {{2, 0}, {2, 5}, {-1, -1}, {1, -1}, {0, 1}};
  EXPECT_EQ(IntersectLineConic(parabola, CONIC_PARABOLA, 1), 1);
  EXPECT_TRUE(PointNear(parabola[7], {2, 1}, 1e-15));

  // A touch counts as 1 through the dispatcher, unlike the 2 that the five-point version reports.
  Point2 touching[9] = {{1, 4}, {2, 4}, {-3, 0}, {3, 0}};
  EXPECT_EQ(IntersectLineConic(touching, CONIC_ELLIPSE, kThreeFifths), 1);

  Point2 missing[9] = {{-3, -2}, {3, -2}, {-1, -1}, {1, -1}, {0, 1}};
  EXPECT_EQ(IntersectLineConic(missing, 4, 1), 0);
}

// Random lines against random conics through five points: the meeting points lie on the line and
// satisfy the conic's equation, and work[7] lies farther along A -> B.
TEST(LineConic, RandomMeetingsWithFivePointConicsLieOnBoth) {
  SeededReals random(123);
  int met = 0;
  for (int trial = 0; trial < 100; ++trial) {
    Point2 work[9];
    work[0] = random.Point2In(-6, 6);
    work[1] = random.Point2In(-6, 6);
    const Point2 centre = random.Point2In(-2, 2);
    for (int i = 0; i < 5; ++i) {
      // The angles fall in separate ranges, from [0, 1] up to [4.8, 5.8], all within one turn, so
      // no two of the five points coincide.
      const Real angle = 1.2 * i + random.Uniform(0, 1);
      const Real radius = random.Uniform(1, 4);
      work[2 + i] = centre + Point2{radius * std::cos(angle), radius * std::sin(angle)};
    }
    Real k[6];
    ASSERT_TRUE(ConicThroughFivePoints(work + 2, k));
    const short count = IntersectLineConic5(work);
    for (int i = 0; i < count; ++i) {
      const Point2 p = work[7 + i];
      const Real value = k[0] * p.x * p.x + k[1] * p.x * p.y + k[2] * p.y * p.y + k[3] * p.x + k[4] * p.y + k[5];
      // The equation is fixed only up to a factor, so its value is divided by the largest
      // coefficient before it is compared.
      Real size = 0;
      for (Real c : k) size = std::fmax(size, std::fabs(c));
      EXPECT_LT(std::fabs(value) / size, 1e-9 * (1 + p.x * p.x + p.y * p.y)) << "trial " << trial;
      EXPECT_LT(OffLine(work[0], work[1], p), 1e-12 * (1 + Length(p))) << "trial " << trial;
    }
    if (count == 2) {
      ++met;
      EXPECT_GE(Along(work[0], work[1], work[7]), Along(work[0], work[1], work[8]));
    }
  }
  EXPECT_GT(met, 20);
}
