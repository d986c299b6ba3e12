// Tangents to circles in the plane windows, run as the window runs a new step: touch points worked by hand in the
// Euclidean plane and the disk (the half-plane holding the same figure mapped), the lists the touch points join,
// the statuses of points inside a circle and of circles without common tangents, and a replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/ModelWindows.h"

namespace {

constexpr Real kTight = 1e-14L;

class CircleTangents : public ModelWindowsTest {
 protected:
  // A circle about a new point at c through a new point at q; its number.
  static short Circle(TKestEWin& w, Point2 c, Point2 q) {
    const short centre = static_cast<short>(Free(w, c));
    const short on = static_cast<short>(Free(w, q));
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {centre, on, -1, 0, 0, 0})), 0);
    return static_cast<short>(w.Figure().Objects().circles.Last());
  }
};

// Hyperbolic distance in the disk: cosh d = 1 + 2 |a - b|^2 / ((1 - |a|^2)(1 - |b|^2)).
Real DiskDistance(Point2 a, Point2 b) {
  const Real ab = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
  return std::acosh(1 + 2 * ab / ((1 - a.x * a.x - a.y * a.y) * (1 - b.x * b.x - b.y * b.y)));
}

// From P(2, 0) to the unit circle about 0 the tangents touch where the radius makes 60 degrees with OP (cos = r / d),
// the first touch point turned counter-clockwise. In the disk, the circle about 0 through (0.5, 0) and P(0.8, 0):
// the right angle at the touch point T gives cos(TOP) = tanh |OT| / tanh |OP|, and tanh d = 2 s / (1 + s^2) for a
// point at disk radius s, so cos = 0.8 / (1.6 / 1.64) = 0.82.
TEST_F(CircleTangents, TangentsFromPoint) {
  struct Case {
    const char* name;
    int model;
    Point2 c, q, p;
    Point2 t1, t2;
  };
  const Real s3 = std::sqrt(3.0L);
  const Real sine = std::sqrt(1 - 0.82L * 0.82L);
  const Point2 d1{0.5L * 0.82L, 0.5L * sine}, d2{0.5L * 0.82L, -0.5L * sine};
  const Case cases[] = {
      {"Euclidean", kEuclidean, {0, 0}, {1, 0}, {2, 0}, {0.5L, s3 / 2}, {0.5L, -s3 / 2}},
      {"disk", kDisk, {0, 0}, {0.5L, 0}, {0.8L, 0}, d1, d2},
      {"half-plane", kHalfPlane, ToHalfPlane({0, 0}), ToHalfPlane({0.5L, 0}), ToHalfPlane({0.8L, 0}),
       ToHalfPlane(d1), ToHalfPlane(d2)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Open(k.model);
    const short circle = Circle(w, k.c, k.q);
    ASSERT_EQ(Free(w, k.p), 2);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENTS_FROM_POINT, {0, 1, 2, circle, 0, 0, 0})), 0);
    ExpectNear(P(w, 3), k.t1, kTight);
    ExpectNear(P(w, 4), k.t2, kTight);
    const FigureObjectTables& objects = w.Figure().Objects();
    const CircleRecord& c = objects.circles[circle];
    EXPECT_EQ(c.count, 3);
    EXPECT_EQ(c.points[1], 3);
    EXPECT_EQ(c.points[2], 4);
    ASSERT_EQ(objects.segments.Last(), 1);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(objects.segments[s].points[1], 2);
      EXPECT_EQ(objects.segments[s].points[2], 3 + s);
      EXPECT_EQ(objects.segments[s].extendsAfterLast + objects.segments[s].extendsBeforeFirst, 0);
    }
    EXPECT_TRUE(LastLine(w).starts_with("04: CE,CD tangenta na AB (boja ")) << LastLine(w);
  }
}

// A point inside the circle or on it has no tangents from it (the tangent at a point is its own step); a point
// dragged inside fails in the replay, which keeps the two points and segments reserved.
TEST_F(CircleTangents, TangentsFromPointRefused) {
  struct Case {
    const char* name;
    int model;
    Point2 p;
  };
  const Case cases[] = {
      {"inside", kEuclidean, {0.5L, 0.5L}},     {"on the circle", kEuclidean, {0, 1}},
      {"centre", kEuclidean, {0, 0}},           {"inside, disk", kDisk, {0.2L, 0.1L}},
      {"on the circle, disk", kDisk, {0, 0.5L}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Open(k.model);
    const short circle = Circle(w, {0, 0}, k.model == kEuclidean ? Point2{1, 0} : Point2{0.5L, 0});
    Free(w, k.p);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENTS_FROM_POINT, {0, 1, 2, circle, 0, 0, 0})),
              ERR_CONTRADICTORY_DATA);
    EXPECT_EQ(w.Figure().Objects().circles[circle].count, 1);
  }

  TKestEWin& w = Open(kEuclidean);
  const short circle = Circle(w, {0, 0}, {1, 0});
  Free(w, {2, 0});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENTS_FROM_POINT, {0, 1, 2, circle, 0, 0, 0})), 0);
  ASSERT_EQ(Free(w, {3, 3}), 5);
  // Moved: the touch points follow, and the circle lists each of them once.
  w.Figure().Points().Arrays().plane[2] = {0, -2};
  w.Figure().RebuildFigure(nullptr);
  ExpectNear(P(w, 3), {std::sqrt(3.0L) / 2, -0.5L}, kTight);
  EXPECT_EQ(w.Figure().Objects().circles[circle].count, 3);
  w.Figure().Points().Arrays().plane[2] = {0.1L, 0};
  w.Figure().RebuildFigure(nullptr);
  EXPECT_FALSE(w.Figure().Points().PointExists(3));
  EXPECT_FALSE(w.Figure().Points().PointExists(4));
  EXPECT_EQ(w.Figure().Objects().segments.Last(), 1);
  EXPECT_EQ(w.Figure().Objects().segments[0].alive, 0);
  EXPECT_EQ(w.Figure().Points().PointLabelText(5), "F");
}

// At Q(4, 5) on the circle about C(1, 1) the radius (3, 4) turned a quarter turn is (-4, 3): T = (0, 8). In the
// disk, at Q(0.5, 0) on a circle about 0 the tangent is the line perpendicular to the diameter there: the circle
// about (1.25, 0) of radius 0.75 (through Q, and 1.25^2 = 0.75^2 + 1 for a right angle with the boundary).
TEST_F(CircleTangents, TangentAtPoint) {
  TKestEWin& w = Open(kEuclidean);
  const short circle = Circle(w, {1, 1}, {4, 5});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENT_AT_POINT, {0, 1, circle, 0, 0, 0})), 0);
  ExpectNear(P(w, 2), {0, 8}, kTight);
  const SegmentRecord& line = w.Figure().Objects().segments[0];
  EXPECT_EQ(line.points[1], 1);
  EXPECT_EQ(line.points[2], 2);
  EXPECT_EQ(line.extendsAfterLast, 1);
  EXPECT_EQ(line.extendsBeforeFirst, 1);
  EXPECT_TRUE(LastLine(w).starts_with("03: BC tangenta na AB (boja ")) << LastLine(w);
  // A point on the circle by its place but not in its list.
  Free(w, {6, 1});
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_TANGENT_AT_POINT, {0, 3, circle, 0, 0, 0})), ERR_CONTRADICTORY_DATA);

  TKestEWin& d = Open(kDisk);
  const short dc = Circle(d, {0, 0}, {0.5L, 0});
  ASSERT_EQ(d.ExecuteStep(MakeFigureStep(STEP_TANGENT_AT_POINT, {0, 1, dc, 0, 0, 0})), 0);
  const Point2 t = P(d, 2);
  EXPECT_NEAR(static_cast<double>(std::hypot(t.x - 1.25L, t.y)), 0.75, 1e-14);
  EXPECT_GT(t.y, 0.01L);
}

// Unit circles about (0, 0) and (4, 0): the outer tangents are y = 1 and y = -1; the inner ones cross at (2, 0)
// and touch where cos = r / 2 = 1/2, at (0.5, +-sqrt 3 / 2) and, opposite, (3.5, -+sqrt 3 / 2).
TEST_F(CircleTangents, CommonTangents) {
  const Real h = std::sqrt(3.0L) / 2;
  struct Case {
    const char* name;
    unsigned char inner;
    Point2 first[2], second[2];  // a tangent's touch points on circle 1 and on circle 2
  };
  const Case cases[] = {
      {"outer", 0, {{0, 1}, {4, 1}}, {{0, -1}, {4, -1}}},
      {"inner", 1, {{0.5L, h}, {3.5L, -h}}, {{0.5L, -h}, {3.5L, h}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Open(kEuclidean);
    const short c1 = Circle(w, {0, 0}, {1, 0});
    const short c2 = Circle(w, {4, 0}, {5, 0});
    ConstructionStep step = MakeFigureStep(STEP_COMMON_TANGENTS, {0, 1, c1, 2, 3, c2, 0, 0, 0});
    step.variant = k.inner;
    ASSERT_EQ(w.ExecuteStep(step), 0);
    // Either tangent may come first; each pairs its own touch points.
    const bool upper = (P(w, 4).y > 0) == (k.first[0].y > 0);
    ExpectNear(P(w, 4), upper ? k.first[0] : k.second[0], kTight);
    ExpectNear(P(w, 5), upper ? k.first[1] : k.second[1], kTight);
    ExpectNear(P(w, 6), upper ? k.second[0] : k.first[0], kTight);
    ExpectNear(P(w, 7), upper ? k.second[1] : k.first[1], kTight);
    const FigureObjectTables& objects = w.Figure().Objects();
    EXPECT_EQ(objects.circles[c1].count, 3);
    EXPECT_EQ(objects.circles[c2].count, 3);
    EXPECT_GE(FindCirclePoint(objects.circles[c1], 4), 0);
    EXPECT_GE(FindCirclePoint(objects.circles[c2], 5), 0);
    EXPECT_GE(FindCirclePoint(objects.circles[c1], 6), 0);
    EXPECT_GE(FindCirclePoint(objects.circles[c2], 7), 0);
    EXPECT_EQ(objects.segments[0].points[1], 4);
    EXPECT_EQ(objects.segments[0].points[2], 5);
    EXPECT_EQ(objects.segments[1].points[1], 6);
    EXPECT_EQ(objects.segments[1].points[2], 7);
    EXPECT_EQ(LastLine(w),
              "06: HG,FE tangenta na (sredi\x9Ate A; kroz B) i kru\x9Enica (sredi\x9Ate C; kroz D)");
  }
}

// Concentric circles have no common tangent; equal circles always have outer ones but inner ones only when they lie
// apart (touching or overlapping circles have none). A failed step keeps its four points and two segments reserved.
TEST_F(CircleTangents, CommonTangentsRefused) {
  struct Case {
    const char* name;
    Point2 c2, q2;
    unsigned char inner;
    short status;
  };
  const Case cases[] = {
      {"concentric, outer", {0, 0}, {2, 0}, 0, ERR_NOTHING_TO_SHOW},
      {"concentric, inner", {0, 0}, {2, 0}, 1, ERR_NOTHING_TO_SHOW},
      {"touching, inner", {2, 0}, {3, 0}, 1, ERR_NOTHING_TO_SHOW},
      {"overlapping, inner", {1.5L, 0}, {2.5L, 0}, 1, ERR_NOTHING_TO_SHOW},
      {"overlapping, outer", {1.5L, 0}, {2.5L, 0}, 0, 0},
      {"inside, outer", {0.2L, 0}, {0.5L, 0}, 0, ERR_NOTHING_TO_SHOW},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Open(kEuclidean);
    const short c1 = Circle(w, {0, 0}, {1, 0});
    const short c2 = Circle(w, k.c2, k.q2);
    ConstructionStep step = MakeFigureStep(STEP_COMMON_TANGENTS, {0, 1, c1, 2, 3, c2, 0, 0, 0});
    step.variant = k.inner;
    EXPECT_EQ(w.ExecuteStep(step), k.status);
    if (k.status == 0) continue;
    EXPECT_EQ(w.Figure().Objects().circles[c1].count, 1);
    EXPECT_EQ(w.Figure().Points().LastPoint(), 7);
    for (int p = 4; p <= 7; ++p) EXPECT_FALSE(w.Figure().Points().PointExists(p));
    EXPECT_EQ(w.Figure().Objects().segments.Last(), 1);
  }
}

// Two circles of one radius about (-0.5, 0) and (0.5, 0) in the disk: the outer tangents are mirror images in the
// x-axis, each touch point at the circle's radius from its centre; the inner ones cross at 0 (mirror images in
// the y-axis too).
TEST_F(CircleTangents, HyperbolicCommonTangents) {
  for (const unsigned char inner : {0, 1}) {
    SCOPED_TRACE(inner);
    TKestEWin& w = Open(kDisk);
    const short c1 = Circle(w, {-0.5L, 0}, {-0.5L, 0.2L});
    const short c2 = Circle(w, {0.5L, 0}, {0.5L, 0.2L});
    const Real radius = DiskDistance({-0.5L, 0}, {-0.5L, 0.2L});
    ConstructionStep step = MakeFigureStep(STEP_COMMON_TANGENTS, {0, 1, c1, 2, 3, c2, 0, 0, 0});
    step.variant = inner;
    ASSERT_EQ(w.ExecuteStep(step), 0);
    const Point2 centre[2] = {{-0.5L, 0}, {0.5L, 0}};
    for (int p = 4; p <= 7; ++p) {
      EXPECT_NEAR(static_cast<double>(DiskDistance(P(w, p), centre[(p - 4) % 2])), static_cast<double>(radius), 1e-13)
          << p;
    }
    // The second tangent is the first mirrored in the x-axis.
    ExpectNear(P(w, 6), {P(w, 4).x, -P(w, 4).y}, 1e-13L);
    ExpectNear(P(w, 7), {P(w, 5).x, -P(w, 5).y}, 1e-13L);
    // Outer: the touch points of one tangent lie mirrored in the y-axis; inner: mirrored through 0.
    ExpectNear(P(w, 5), inner ? Point2{-P(w, 4).x, -P(w, 4).y} : Point2{-P(w, 4).x, P(w, 4).y}, 1e-13L);
  }
}

}  // namespace
