// Lines, rays and curves through given points, run in real plane windows on the headless back end (the Euclidean
// plane, the disk and the half-plane) as their commands hand them over: the new points where an independent
// construction puts them, the records they make, the statuses of bad input, the reservations of a step that fails
// in a replay, and the history lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
#include "tests/support/StepRowChecks.h"

namespace {

constexpr Real kTight = 1e-14L;
// The share of the way to its reference point at which a Euclidean ray at an angle places its point.
constexpr Real kRayShare = 0.69314718056L;

enum class Model { Euclidean, Disk, HalfPlane };

class LinesThroughPoints : public PlaneWindowsTest {
 protected:
  TKestEWin& Open(Model m) {
    if (m == Model::HalfPlane) return ShownHalfPlaneWindow();
    TKest2Win& w = ShownWindow(m == Model::Disk ? 1 : 0);
    if (m == Model::Disk) w.SetDefaultHyperbolicView();
    return w;
  }

  // A segment (or whole line) through points a and b; its number.
  static int Line(TKestEWin& w, int a, int b, StepCode code = STEP_SEGMENTS) {
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(code, {static_cast<short>(a), static_cast<short>(b), -1, 0, 0, 0})), 0);
    return w.Figure().Objects().segments.Last();
  }
  // Moves a free point as a drag does and replays the history.
  static void Drag(TKestEWin& w, int point, Point2 to) {
    w.Figure().Points().Arrays().plane[point] = to;
    w.Figure().RebuildFigure(nullptr);
  }
  static Point2 P(TKestEWin& w, int i) { return w.Figure().Plane(i); }
  static const SegmentRecord& Seg(TKestEWin& w, int i) { return w.Figure().Objects().segments[i]; }

  // The line of the last step in the history text.
  static std::string LastLine(TKestEWin& w) {
    const std::string text = w.Figure().HistoryText();
    const std::size_t end = text.rfind("\r\n");
    const std::size_t begin = text.rfind("\r\n", end - 1);
    return text.substr(begin == std::string::npos ? 0 : begin + 2, end - (begin == std::string::npos ? 0 : begin + 2));
  }
};

void ExpectNear(Point2 got, Point2 want, Real tolerance = kTight) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), static_cast<double>(tolerance));
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), static_cast<double>(tolerance));
}

Point2 Unit(Point2 v) {
  const Real l = std::hypot(v.x, v.y);
  return {v.x / l, v.y / l};
}

// The Euclidean bisector: the new point lies on the sum of the arms' unit vectors (a different construction from
// the half-angle turn), ln 2 of the first arm's length from the vertex; for a straight angle the first arm is
// turned a quarter turn counter-clockwise (the directed angle is pi).
TEST_F(LinesThroughPoints, EuclideanBisectorHalvesTheAngle) {
  struct Case {
    const char* name;
    Point2 a, v, b;
  };
  const Case cases[] = {
      {"right angle, counter-clockwise", {4, 0}, {0, 0}, {0, 3}},
      {"right angle, clockwise", {0, 3}, {0, 0}, {4, 0}},
      {"acute angle away from the origin", {5, 2}, {1, 1}, {2, 6}},
      {"obtuse angle", {3, 1}, {-1, -1}, {-6, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = ShownWindow();
    const int a = Free(w, c.a);
    const int v = Free(w, c.v);
    const int b = Free(w, c.b);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ANGLE_BISECTOR, {static_cast<short>(a), static_cast<short>(v),
                                                                 static_cast<short>(b), 0, 0, 0})),
              0);
    const Point2 d = Unit(Unit(c.a - c.v) + Unit(c.b - c.v));
    const Real length = kRayShare * std::hypot(c.a.x - c.v.x, c.a.y - c.v.y);
    ExpectNear(P(w, 3), c.v + d * length, 1e-12L);
    const SegmentRecord& ray = Seg(w, 0);
    EXPECT_EQ(ray.points[1], v);
    EXPECT_EQ(ray.points[2], 3);
    EXPECT_EQ(ray.extendsAfterLast, 1);
    EXPECT_EQ(ray.extendsBeforeFirst, 0);
    // Free points are group 0, so the new point has no group of its own.
    EXPECT_EQ(w.Figure().Points().Definition(3).group, -1);
    EXPECT_EQ(LastLine(w).substr(0, 33), "03: zraka BD prepolovljen kut ABC");
  }
}

TEST_F(LinesThroughPoints, BisectorOfAStraightAngleIsThePerpendicular) {
  TKest2Win& w = ShownWindow();
  Free(w, {-2, 1});
  Free(w, {1, 1});
  Free(w, {4, 1});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ANGLE_BISECTOR, {0, 1, 2, 0, 0, 0})), 0);
  ExpectNear(P(w, 3), {1, 1 - 3 * kRayShare});
}

// Hyperbolic bisectors checked against the carrying circles worked by hand. The disk's centre sees true
// angles along diameters; in the half-plane the arms from (0, 1) are the vertical line and the unit half-circle
// (tangent directions up and to the right), so the bisector is the geodesic leaving (0, 1) in direction (1, 1):
// the half-circle about (1, 0) of radius sqrt 2.
TEST_F(LinesThroughPoints, HyperbolicBisectorLiesOnTheBisectingGeodesic) {
  {
    TKestEWin& w = Open(Model::Disk);
    Free(w, {0.5, 0});
    Free(w, {0, 0});
    Free(w, {0, 0.4L});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ANGLE_BISECTOR, {0, 1, 2, 0, 0, 0})), 0);
    const Point2 x = P(w, 3);
    EXPECT_NEAR(static_cast<double>(x.x - x.y), 0, 1e-15);
    EXPECT_GT(x.x, 0);
    EXPECT_LT(x.x * x.x + x.y * x.y, 1);
    EXPECT_EQ(Seg(w, 0).extendsAfterLast, 1);
  }
  {
    TKestEWin& w = Open(Model::HalfPlane);
    Free(w, {0, 3});
    Free(w, {0, 1});
    Free(w, {0.6L, 0.8L});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ANGLE_BISECTOR, {0, 1, 2, 0, 0, 0})), 0);
    const Point2 x = P(w, 3);
    EXPECT_NEAR(static_cast<double>((x.x - 1) * (x.x - 1) + x.y * x.y), 2, 1e-14);
    EXPECT_GT(x.x, 0);
    EXPECT_GT(x.y, 0);
  }
}

TEST_F(LinesThroughPoints, RayAtATypedAngle) {
  TKest2Win& w = ShownWindow();
  Free(w, {1, 2});
  Free(w, {4, 2});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_RAY_AT_ANGLE, {0, 1, -1, 0, 0, 0}, {"90"})), 0);
  ExpectNear(P(w, 2), {1, 2 + 3 * kRayShare});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_RAY_AT_ANGLE, {0, 1, -1, 0, 0, 0}, {"100+35"})), 0);
  const Real s = 3 * kRayShare / std::sqrt(2.0L);
  ExpectNear(P(w, 3), {1 - s, 2 + s});
  EXPECT_EQ(Seg(w, 1).extendsAfterLast, 1);
  EXPECT_EQ(LastLine(w).substr(0, 21), "03: kut BAD = 100+35 ");

  // In the disk, from its centre, the point lies 0.577 from the centre in the turned direction.
  TKestEWin& d = Open(Model::Disk);
  Free(d, {0, 0});
  Free(d, {0.5, 0});
  ASSERT_EQ(d.ExecuteStep(MakeFigureStep(STEP_RAY_AT_ANGLE, {0, 1, -1, 0, 0, 0}, {"90"})), 0);
  ExpectNear(P(d, 2), {0, 0.577L}, 1e-12L);
}

// Bad input: the status each gives, nothing committed, and the later objects keep their numbers.
TEST_F(LinesThroughPoints, RayAndBisectorRefuseBadInput) {
  struct Case {
    const char* name;
    StepCode code;
    std::vector<short> operands;
    const char* angle;
    short status;
  };
  const Case cases[] = {
      {"ray from a point to itself", STEP_RAY_AT_ANGLE, {0, 0, -1, 0, 0, 0}, "30", ERR_LABEL_EXISTS},
      {"ray between points at one place", STEP_RAY_AT_ANGLE, {0, 3, -1, 0, 0, 0}, "30", ERR_LABEL_EXISTS},
      {"angle that is no number", STEP_RAY_AT_ANGLE, {0, 1, -1, 0, 0, 0}, "3+", ERR_UNINTELLIGIBLE},
      {"bad angle beats equal points", STEP_RAY_AT_ANGLE, {0, 0, -1, 0, 0, 0}, "(", ERR_UNINTELLIGIBLE},
      {"ray from a missing point", STEP_RAY_AT_ANGLE, {9, 1, -1, 0, 0, 0}, "30", ERR_NOT_FOUND},
      {"bisector with a repeated point", STEP_ANGLE_BISECTOR, {0, 1, 0, 0, 0, 0}, "", ERR_LABEL_EXISTS},
      {"bisector with an arm of no length", STEP_ANGLE_BISECTOR, {0, 3, 1, 0, 0, 0}, "", ERR_COINCIDENT_POINTS},
      {"bisector of a missing point", STEP_ANGLE_BISECTOR, {0, 1, 8, 0, 0, 0}, "", ERR_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = ShownWindow();
    Free(w, {0, 0});
    Free(w, {1, 0});
    Free(w, {0, 1});
    Free(w, {0, 0});
    const std::size_t steps = w.History().DoneList().size();
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(c.code, c.operands, {c.angle})), c.status);
    EXPECT_EQ(w.History().DoneList().size(), steps);
  }
}

// A bisector whose arm shrinks to nothing after a drag fails in the replay, keeps its point and ray as dead
// entries, and the point made after it keeps its number and label.
TEST_F(LinesThroughPoints, FailingBisectorKeepsLaterNumbersInAReplay) {
  for (const Model m : {Model::Euclidean, Model::Disk}) {
    SCOPED_TRACE(static_cast<int>(m));
    TKestEWin& w = Open(m);
    Free(w, {0.5, 0});
    Free(w, {0, 0});
    Free(w, {0, 0.5});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_ANGLE_BISECTOR, {0, 1, 2, 0, 0, 0})), 0);
    const int later = Free(w, {0.1L, 0.3L});
    ASSERT_EQ(later, 4);
    Drag(w, 0, {0, 0});
    EXPECT_FALSE(w.Figure().Points().PointExists(3));
    EXPECT_EQ(w.Figure().Objects().segments.Last(), 0);
    EXPECT_EQ(Seg(w, 0).alive, 0);
    EXPECT_TRUE(w.Figure().Points().PointExists(4));
    EXPECT_EQ(w.Figure().Points().PointLabelText(4), "E");
    EXPECT_NE(w.Figure().HistoryText().find("03: nemogu\xE6 korak"), std::string::npos);
    Drag(w, 0, {0.5, 0});
    EXPECT_TRUE(w.Figure().Points().PointExists(3));
    EXPECT_EQ(Seg(w, 0).alive, 1);
  }
}

// Parallels and perpendiculars to the line A(0, 0) B(2, 1) and to the axes through P(1, 4); the foot of the
// perpendicular from P is its projection (2.4, 1.2), worked by hand.
TEST_F(LinesThroughPoints, EuclideanParallelsAndPerpendiculars) {
  const Real e = 2.718281828459045L;
  const Real k = 1.2345678910111213L;
  struct Case {
    const char* name;
    short kind;
    Point2 want;
    bool whole;
    const char* word;
  };
  const Case cases[] = {
      {"parallel to AB", 2, {1 + 2 * k, 4 + k}, true, "paralelno s(a)"},
      {"perpendicular to AB", 3, {1 - k, 4 + 2 * k}, true, "okomito na"},
      {"foot on AB", 4, {2.4L, 1.2L}, false, "okomito na"},
      {"parallel to the x-axis", 12, {1 + e, 4}, true, "paralelno s(a)"},
      {"perpendicular to the y-axis", 23, {1 + e, 4}, true, "okomito na"},
      {"perpendicular to the x-axis", 13, {1, 4 + e}, true, "okomito na"},
      {"parallel to the y-axis", 22, {1, 4 + e}, true, "paralelno s(a)"},
      {"foot on the x-axis", 14, {1, 0}, false, "okomito na"},
      {"foot on the y-axis", 24, {0, 4}, false, "okomito na"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = ShownWindow();
    Free(w, {0, 0});
    Free(w, {2, 1});
    const int line = Line(w, 0, 1);
    Free(w, {1, 4});
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_PERPENDICULAR, {2, 0, 1, static_cast<short>(line), c.kind, 0, 0, 0},
                                           {"", "", "AB"})),
              0);
    ExpectNear(P(w, 3), c.want);
    const SegmentRecord& s = Seg(w, 1);
    EXPECT_EQ(s.points[1], 2);
    EXPECT_EQ(s.points[2], 3);
    EXPECT_EQ(s.extendsAfterLast, c.whole ? 1 : 0);
    EXPECT_EQ(s.extendsBeforeFirst, c.whole ? 1 : 0);
    // Only the foot on the given line joins that line.
    EXPECT_EQ(Seg(w, line).count, c.kind == 4 ? 3 : 2);
    EXPECT_EQ(LastLine(w).substr(0, 8 + std::string(c.word).size()), std::string("04: CD ") + c.word + " ");
  }
}

TEST_F(LinesThroughPoints, PerpendicularRefusesBadInput) {
  struct Case {
    const char* name;
    std::vector<short> operands;
    short status;
  };
  const Case cases[] = {
      {"missing point", {7, 0, 1, 0, 3, 0, 0, 0}, ERR_NOT_FOUND},
      {"line point missing", {2, 0, 9, 0, 3, 0, 0, 0}, ERR_NOT_FOUND},
      {"line missing", {2, 0, 1, 4, 3, 0, 0, 0}, ERR_NOT_FOUND},
      {"line of no direction", {2, 0, 3, 0, 2, 0, 0, 0}, ERR_NOT_FOUND},
      {"foot from a point on a line of no direction", {2, 0, 3, 0, 4, 0, 0, 0}, ERR_NOT_FOUND},
      {"unknown kind", {2, 0, 1, 0, 7, 0, 0, 0}, ERR_CONTRADICTORY_DATA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& w = ShownWindow();
    Free(w, {0, 0});
    Free(w, {2, 1});
    Line(w, 0, 1);
    Free(w, {1, 4});
    Free(w, {0, 0});
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_PERPENDICULAR, c.operands)), c.status);
    EXPECT_EQ(w.History().DoneList().size(), 5u);
  }
  // An axis needs no line.
  TKest2Win& w = ShownWindow();
  Free(w, {1, 4});
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_PERPENDICULAR, {0, -1, -1, -1, 14, 0, 0, 0})), 0);
  ExpectNear(P(w, 1), {1, 0});
}

// Hyperbolic perpendiculars. Disk: from P(0.2, 0.4) to the diameter along the x-axis the perpendicular is the
// circle orthogonal to the unit circle with its centre on the axis, (c - 0.2)^2 + 0.16 = c^2 - 1: c = 3, radius
// sqrt 8, foot 3 - sqrt 8. Half-plane: from P(3, 4) to the vertical line x = 0 it is the half-circle about the
// origin of radius 5, foot (0, 5). Parallels have no place there.
TEST_F(LinesThroughPoints, HyperbolicPerpendiculars) {
  struct Case {
    const char* name;
    Model model;
    Point2 a, b, p;
    Point2 centre;
    Real radius;
    Point2 foot;
  };
  const Case cases[] = {
      {"disk", Model::Disk, {-0.5, 0}, {0.5, 0}, {0.2L, 0.4L}, {3, 0}, std::sqrt(8.0L), {3 - std::sqrt(8.0L), 0}},
      {"half-plane", Model::HalfPlane, {0, 1}, {0, 2}, {3, 4}, {0, 0}, 5, {0, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Open(c.model);
    Free(w, c.a);
    Free(w, c.b);
    Line(w, 0, 1);
    Free(w, c.p);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_PERPENDICULAR, {2, 0, 1, 0, 3, 0, 0, 0})), 0);
    const Point2 x = P(w, 3);
    EXPECT_NEAR(static_cast<double>(std::hypot(x.x - c.centre.x, x.y - c.centre.y)), static_cast<double>(c.radius),
                1e-13);
    EXPECT_EQ(Seg(w, 1).extendsBeforeFirst, 1);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_PERPENDICULAR, {2, 0, 1, 0, 4, 0, 0, 0})), 0);
    ExpectNear(P(w, 4), c.foot, 1e-13L);
    EXPECT_EQ(Seg(w, 0).count, 3);
    EXPECT_EQ(Seg(w, 2).extendsAfterLast, 0);
    for (const short kind : {short{2}, short{12}, short{14}}) {
      EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_PERPENDICULAR, {2, 0, 1, 0, kind, 0, 0, 0})), ERR_NOT_FOUND);
    }
  }
}

// The arc through P(1, 0) and Q(0, 1) orthogonal to the circle of radius 2 about the origin: by symmetry its
// centre is (c, c), and orthogonality 2 c^2 = 4 + r^2 with r^2 = (c - 1)^2 + c^2 gives c = 2.5, r^2 = 8.5; its
// ends solve x + y = 1.6, x^2 + y^2 = 4, so x y = -0.72.
TEST_F(LinesThroughPoints, PoincareLink) {
  TKest2Win& w = ShownWindow();
  Free(w, {0, 0});
  Free(w, {2, 0});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0})), 0);
  Free(w, {1, 0});
  Free(w, {0, 1});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POINCARE_LINK, {0, 2, 3})), 0);
  ExpectNear(P(w, 4), {2.5L, 2.5L}, 1e-13L);
  const Real root = std::sqrt(1.6L * 1.6L + 4 * 0.72L);
  const Real hi = (1.6L + root) / 2;
  const Real lo = (1.6L - root) / 2;
  const Point2 e1 = P(w, 5);
  const Point2 e2 = P(w, 6);
  EXPECT_NEAR(static_cast<double>(std::max(e1.x, e2.x)), static_cast<double>(hi), 1e-13);
  EXPECT_NEAR(static_cast<double>(std::min(e1.x, e2.x)), static_cast<double>(lo), 1e-13);
  EXPECT_NEAR(static_cast<double>(e1.x + e1.y), 1.6, 1e-13);
  EXPECT_NEAR(static_cast<double>(e2.x + e2.y), 1.6, 1e-13);
  const CircleRecord& arc = w.Figure().Objects().circles[1];
  EXPECT_EQ(arc.centre, 4);
  EXPECT_EQ(arc.points[0], 5);
  EXPECT_EQ(arc.points[1], 6);
  EXPECT_EQ(arc.secondFlag, 1);
  // The arc inside the circle: less than a half turn, and its chord seen from the centre.
  EXPECT_LT(std::fabs(arc.arcAngle), 180);
  EXPECT_NEAR(static_cast<double>(w.Figure().Objects().circleRadii[1]), std::sqrt(8.5), 1e-13);
  // The history is kept in code page 1250.
  EXPECT_EQ(LastLine(w), "05: luk FG kroz CD sredi\x9Ate E, okomito na kru\x9Enica AB");

  // A point on the circle, a missing circle, a missing point.
  Free(w, {0, 2});
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POINCARE_LINK, {0, 2, 7})), ERR_OUT_OF_RANGE);
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POINCARE_LINK, {3, 2, 3})), ERR_NOT_FOUND);
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POINCARE_LINK, {0, 2, 40})), ERR_NOT_FOUND);
  // The hyperbolic models draw their lines themselves.
  TKestEWin& d = Open(Model::Disk);
  EXPECT_EQ(d.ExecuteStep(MakeFigureStep(STEP_POINCARE_LINK, {0, 2, 3})), ERR_NO_EXECUTOR);
}

// The carrying circle of the hyperbolic line through P and the ideal point E of the disk: orthogonal to the unit
// circle, K.P = (1 + |P|^2) / 2 and K.E = 1.
Point2 DiskLineCentre(Point2 p, Point2 e) {
  const Real r1 = (1 + p.x * p.x + p.y * p.y) / 2;
  const Real det = p.x * e.y - p.y * e.x;
  return {(r1 * e.y - p.y) / det, (p.x - r1 * e.x) / det};
}

// The ideal ends of the line through (0.5, -0.3) and (0.5, 0.3): its circle is centred at (1.34, 0) (from
// (0.5 - c)^2 + 0.09 = c^2 - 1), so the ends have x = 2 / 2.68.
TEST_F(LinesThroughPoints, LimitingParallelsInTheDisk) {
  const Real ex = 2 / 2.68L;
  const Point2 ends[2] = {{ex, -std::sqrt(1 - ex * ex)}, {ex, std::sqrt(1 - ex * ex)}};
  for (const Point2 p : {Point2{0, 0}, Point2{-0.3L, 0.2L}}) {
    SCOPED_TRACE(static_cast<double>(p.x));
    TKestEWin& w = Open(Model::Disk);
    Free(w, {0.5, -0.3L});
    Free(w, {0.5, 0.3L});
    Line(w, 0, 1);
    Free(w, p);
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_HYPERBOLIC_PARALLELS, {2, 0, 1, 0, 0, 0, 0}, {"AB"})), 0);
    for (int k = 0; k < 2; ++k) {
      const Point2 x = P(w, 3 + k);
      // Each new point goes with the end on its side of the x-axis.
      const Point2 e = ends[x.y < 0 ? 0 : 1];
      if (p.x == 0) {
        ExpectNear(x, e * 0.693L, 1e-13L);
      } else {
        const Point2 centre = DiskLineCentre(p, e);
        const Real r = std::hypot(p.x - centre.x, p.y - centre.y);
        EXPECT_NEAR(static_cast<double>(std::hypot(x.x - centre.x, x.y - centre.y)), static_cast<double>(r), 1e-13);
        EXPECT_NEAR(static_cast<double>(std::hypot(e.x - centre.x, e.y - centre.y)), static_cast<double>(r), 1e-13);
      }
      const SegmentRecord& ray = Seg(w, 1 + k);
      EXPECT_EQ(ray.points[1], 2);
      EXPECT_EQ(ray.points[2], 3 + k);
      EXPECT_EQ(ray.extendsAfterLast, 1);
    }
    EXPECT_NE(P(w, 3).y < 0, P(w, 4).y < 0);
    EXPECT_EQ(LastLine(w).substr(0, 48), "04: CD paralelno s(a) AB; CE paralelno s(a) AB (");
  }
}

// In the half-plane the line x = 2 has the ends (2, 0) and infinity. From P(0, 1) the parallel towards (2, 0) is
// the half-circle about (0.75, 0) of radius 1.25; the one towards infinity is the vertical half-line up from P.
TEST_F(LinesThroughPoints, LimitingParallelsInTheHalfPlaneGoBothWays) {
  TKestEWin& w = Open(Model::HalfPlane);
  Free(w, {2, 1});
  Free(w, {2, 3});
  Line(w, 0, 1);
  Free(w, {0, 1});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_HYPERBOLIC_PARALLELS, {2, 0, 1, 0, 0, 0, 0}, {"AB"})), 0);
  const int up = P(w, 3).x == 0 ? 3 : 4;
  const int down = 7 - up;
  const Point2 x = P(w, down);
  EXPECT_NEAR(static_cast<double>(std::hypot(x.x - 0.75L, x.y)), 1.25, 1e-13);
  EXPECT_GT(x.x, 0);
  EXPECT_EQ(P(w, up).x, 0);
  EXPECT_GT(P(w, up).y, 1);
}

TEST_F(LinesThroughPoints, HyperbolicCurvesAndTheirFailures) {
  TKestEWin& w = Open(Model::Disk);
  Free(w, {-0.5, 0.3L});
  Free(w, {0.5, 0.3L});
  const int line = Line(w, 0, 1);
  Free(w, {0, -0.2L});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_EQUIDISTANT_CURVE, {static_cast<short>(line), 2})), 0);
  const SegmentRecord& curve = w.Figure().Objects().hypercycles[0];
  EXPECT_EQ(curve.alive, 1);
  EXPECT_EQ(curve.points[1], 2);
  EXPECT_EQ(curve.points[2], 2);
  EXPECT_EQ(FindEquidistant(w.Figure(), line, 2), 0);
  EXPECT_EQ(LastLine(w), "04: ekvidistantna krivulja (hipercikl) (AB,C)");

  // The horocycle's point must lie on its line.
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_HOROCYCLE, {0, 1, static_cast<short>(line), 2}, {"AB"})),
            ERR_CONTRADICTORY_DATA);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_HOROCYCLE, {0, 1, static_cast<short>(line), 1}, {"AB"})), 0);
  // The refused step's entry stays reserved until the figure is rebuilt.
  w.Figure().RebuildFigure(nullptr);
  EXPECT_EQ(FindHorocycle(w.Figure(), line, 1), 0);
  EXPECT_EQ(LastLine(w), "05: horocikl (AB,B)");
  EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_EQUIDISTANT_CURVE, {5, 2})), ERR_NOT_FOUND);

  // The Euclidean window has none of the hyperbolic curves.
  TKest2Win& e = ShownWindow();
  for (const StepCode code : {STEP_HYPERBOLIC_PARALLELS, STEP_EQUIDISTANT_CURVE, STEP_HOROCYCLE,
                              STEP_COMMON_PERPENDICULAR}) {
    EXPECT_EQ(e.ExecuteStep(MakeFigureStep(code, {0, 1, 0, 0})), ERR_NO_EXECUTOR) << code;
  }
}

// The lines through (+-0.5, 0.3) and (+-0.5, -0.3) are mirror images in the x-axis, so their common perpendicular
// is the y-axis; the first line's circle is centred at (0, k), 0.25 + (0.3 - k)^2 = k^2 - 1, k = 1.34 / 0.6, and
// meets the y-axis at k - sqrt(k^2 - 1).
TEST_F(LinesThroughPoints, CommonPerpendicularAndItsReplay) {
  TKestEWin& w = Open(Model::Disk);
  Free(w, {-0.5, 0.3L});
  Free(w, {0.5, 0.3L});
  Free(w, {-0.5, -0.3L});
  Free(w, {0.5, -0.3L});
  Line(w, 0, 1);
  Line(w, 2, 3);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_COMMON_PERPENDICULAR, {0, 1, -1, 0, 0, 0}, {"AB", "CD"})), 0);
  const Real k = 1.34L / 0.6L;
  const Real foot = k - std::sqrt(k * k - 1);
  ExpectNear(P(w, 4), {0, foot}, 1e-13L);
  ExpectNear(P(w, 5), {0, -foot}, 1e-13L);
  EXPECT_EQ(Seg(w, 0).count, 3);
  EXPECT_EQ(Seg(w, 1).count, 3);
  EXPECT_EQ(Seg(w, 2).extendsAfterLast, 1);
  EXPECT_EQ(Seg(w, 2).extendsBeforeFirst, 1);
  EXPECT_EQ(LastLine(w).substr(0, 26), "06: EF okomito na AB, CD (");
  const int later = Free(w, {0.1L, 0.1L});
  ASSERT_EQ(later, 6);

  // Lines that cross have no common perpendicular: in the replay its feet and line are kept dead.
  Drag(w, 3, {0.5, 0.6L});
  EXPECT_FALSE(w.Figure().Points().PointExists(4));
  EXPECT_FALSE(w.Figure().Points().PointExists(5));
  EXPECT_EQ(Seg(w, 2).alive, 0);
  EXPECT_EQ(w.Figure().Points().PointLabelText(6), "G");
  EXPECT_TRUE(w.Figure().Points().PointExists(6));
}

}  // namespace

namespace {

// The hyperbolic rows refuse operands that name nothing of their kind and reserve what they would have made,
// the equidistant curves and horocycles included.
TEST(HyperbolicPlaneSteps, MalformedOperandsAreRefused) {
  ExpectMalformedOperandsRefused([] { return std::make_unique<PlaneFigure>(FigureGeometry::HyperbolicDisk); });
}

}  // namespace
