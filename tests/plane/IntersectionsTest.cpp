// Meetings of lines and circles in the plane windows, run as a window runs a new step: points where a hand-worked
// case or an independent formula puts them, touching, no meeting, the drawn parts of segments, rays and arcs, the
// slots a failed meeting keeps, full point lists, and the history lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/StatusCodes.h"
#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "plane/model/PlaneFigure.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"

namespace {

class Intersections : public PlaneWindowsTest {
 protected:
  // A shown window of the Euclidean plane, the disk, or (halfPlane) the upper half-plane.
  TKestEWin& Window(int hyperbolic = 0, bool halfPlane = false) {
    if (halfPlane) return ShownHalfPlaneWindow();
    TKest2Win& w = ShownWindow(hyperbolic);
    if (hyperbolic != 0) w.SetDefaultHyperbolicView();
    return w;
  }
  // A segment (or ray, line) through two new free points; its index. The points are the two last ones.
  static short Line(TKestEWin& w, Point2 a, Point2 b, StepCode kind = STEP_SEGMENTS) {
    const int pa = Free(w, a);
    const int pb = Free(w, b);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(kind, {static_cast<short>(pa), static_cast<short>(pb), -1, 0, 0, 0})), 0);
    return static_cast<short>(w.Figure().Objects().segments.Last());
  }
  // A circle about a new free point through another; its index.
  static short Circle(TKestEWin& w, Point2 centre, Point2 on) {
    const int pc = Free(w, centre);
    const int po = Free(w, on);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT,
                                           {static_cast<short>(pc), static_cast<short>(po), -1, 0, 0, 0})),
              0);
    return static_cast<short>(w.Figure().Objects().circles.Last());
  }
  static std::vector<short> LineOperands(TKestEWin& w, short s) {
    const SegmentRecord& seg = w.Figure().Objects().segments[s];
    return {seg.points[1], SegmentLastPoint(seg)};
  }
  static std::vector<short> CircleOperands(TKestEWin& w, short c) {
    const CircleRecord& rec = w.Figure().Objects().circles[c];
    return {rec.centre, rec.points[0]};
  }
  static short LineLine(TKestEWin& w, short s1, short s2) {
    const auto a = LineOperands(w, s1);
    const auto b = LineOperands(w, s2);
    return w.ExecuteStep(MakeFigureStep(STEP_LINE_LINE_INTERSECTION, {a[0], a[1], b[0], b[1], s1, s2}));
  }
  static short LineCircle(TKestEWin& w, short s, short c, short known = -1) {
    const auto a = LineOperands(w, s);
    const auto b = CircleOperands(w, c);
    return w.ExecuteStep(MakeFigureStep(STEP_LINE_CIRCLE_INTERSECTION, {a[0], a[1], b[0], b[1], s, c, known}));
  }
  static short CircleCircle(TKestEWin& w, short c1, short c2) {
    const auto a = CircleOperands(w, c1);
    const auto b = CircleOperands(w, c2);
    return w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CIRCLE_INTERSECTION, {a[0], a[1], b[0], b[1], c1, c2}));
  }
  static std::string LastLine(TKestEWin& w) {
    const std::string text = w.Figure().HistoryText();
    const std::size_t end = text.rfind("\r\n");
    const std::size_t begin = text.rfind("\r\n", end - 1);
    return text.substr(begin + 2, end - begin - 2);
  }
  static bool Alive(TKestEWin& w, int i) { return w.Figure().Points().PointExists(i); }
  // How many points after point i exist (a failed step leaves only dead slots).
  static int AliveAfter(TKestEWin& w, int i) {
    int n = 0;
    for (int k = i + 1; k <= w.Figure().Points().LastPoint(); ++k) n += Alive(w, k) ? 1 : 0;
    return n;
  }
  static Point2 P(TKestEWin& w, int i) { return w.Figure().Plane(i); }
};

void ExpectNear(Point2 got, Point2 want, double tolerance = 1e-12) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), tolerance);
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), tolerance);
}

// Hyperbolic distance in the disk: acosh(1 + 2 |u - v|^2 / ((1 - |u|^2)(1 - |v|^2))).
double DiskDistance(Point2 u, Point2 v) {
  const double dx = static_cast<double>(u.x - v.x), dy = static_cast<double>(u.y - v.y);
  const double nu = static_cast<double>(u.x * u.x + u.y * u.y), nv = static_cast<double>(v.x * v.x + v.y * v.y);
  return std::acosh(1 + 2 * (dx * dx + dy * dy) / ((1 - nu) * (1 - nv)));
}

TEST_F(Intersections, TwoLinesInTheEuclideanPlane) {
  struct Case {
    const char* name;
    Point2 a, b;
    StepCode first;
    Point2 c, d;
    StepCode second;
    bool extend;
    short status;
    Point2 want;
  };
  const Case cases[] = {
      {"diagonals of a square", {0, 0}, {4, 4}, STEP_SEGMENTS, {0, 4}, {4, 0}, STEP_SEGMENTS, false, 0, {2, 2}},
      {"meeting at an end point", {0, 0}, {4, 0}, STEP_SEGMENTS, {4, -1}, {4, 3}, STEP_SEGMENTS, false, 0, {4, 0}},
      {"beyond both segments", {0, 0}, {1, 0}, STEP_SEGMENTS, {3, 1}, {3, 2}, STEP_SEGMENTS, false,
       ERR_NO_INTERSECTION, {}},
      {"beyond both segments, lines grow", {0, 0}, {1, 0}, STEP_SEGMENTS, {3, 1}, {3, 2}, STEP_SEGMENTS, true, 0,
       {3, 0}},
      {"on the ray beyond its point", {0, 0}, {1, 0}, STEP_RAYS, {3, -1}, {3, 2}, STEP_SEGMENTS, false, 0, {3, 0}},
      {"behind the ray's start", {0, 0}, {1, 0}, STEP_RAYS, {-3, -1}, {-3, 2}, STEP_SEGMENTS, false,
       ERR_NO_INTERSECTION, {}},
      {"two lines far out", {0, 0}, {1, 0}, STEP_LINES, {-7, 1}, {-6, 2}, STEP_LINES, false, 0, {-8, 0}},
      {"parallel lines", {0, 0}, {1, 1}, STEP_LINES, {0, 1}, {1, 2}, STEP_LINES, false, ERR_NO_INTERSECTION, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Window();
    static_cast<PlaneFigure&>(w.Figure()).SetAutoExtendLines(c.extend);
    const short s1 = Line(w, c.a, c.b, c.first);
    const short s2 = Line(w, c.c, c.d, c.second);
    const std::size_t steps = w.History().DoneList().size();
    EXPECT_EQ(LineLine(w, s1, s2), c.status);
    if (c.status != 0) {
      EXPECT_EQ(w.History().DoneList().size(), steps);
      EXPECT_EQ(AliveAfter(w, 3), 0);
      continue;
    }
    ASSERT_EQ(w.Figure().Points().LastPoint(), 4);
    ExpectNear(P(w, 4), c.want);
    // The new point lies on both lines' lists, and the history names it.
    EXPECT_GE(FindSegmentPoint(w.Figure().Objects().segments[s1], 4), 0);
    EXPECT_GE(FindSegmentPoint(w.Figure().Objects().segments[s2], 4), 0);
    EXPECT_EQ(LastLine(w), "06: E = AB presjek CD");
  }
}

// The half-plane's vertical line x = 1 and the half circle about the origin of radius 2 meet at (1, sqrt 3); in
// the disk the diameter on the x-axis meets the line through (0.3, 0.2) and (0.3, -0.2), whose carrying circle is
// centred at (c, 0) with c^2 - r^2 = 1 (orthogonal to the rim) and (0.3 - c)^2 + 0.04 = r^2: c = 1.13 / 0.6, and
// the meeting is at c - r.
TEST_F(Intersections, TwoLinesInTheHyperbolicModels) {
  const Real c = 1.13L / 0.6L;
  const Real r = std::sqrt(c * c - 1);
  struct Case {
    const char* name;
    bool halfPlane;
    Point2 a, b, p, q;
    Point2 want;
  };
  const Case cases[] = {
      {"disk, two diameters", false, {-0.5L, 0}, {0.5L, 0}, {0, -0.5L}, {0, 0.5L}, {0, 0}},
      {"disk, a diameter and an arc", false, {-0.6L, 0}, {0.6L, 0}, {0.3L, 0.2L}, {0.3L, -0.2L}, {c - r, 0}},
      {"half-plane, vertical and round", true, {1, 0.5L}, {1, 3}, {0, 2}, {-std::sqrt(2.0L), std::sqrt(2.0L)},
       {1, std::sqrt(3.0L)}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Window(1, k.halfPlane);
    const short s1 = Line(w, k.a, k.b, STEP_LINES);
    const short s2 = Line(w, k.p, k.q, STEP_LINES);
    ASSERT_EQ(LineLine(w, s1, s2), 0);
    ExpectNear(P(w, 4), k.want);
  }
  // Hyperbolic segments meet only on their drawn parts: the arc from (0.3, 0.2) to (0.3, 0.1) stops short of the
  // axis, and so does the part of the diameter from (-0.6, 0) to 0.
  for (const bool extend : {false, true}) {
    TKestEWin& w = Window(1);
    static_cast<PlaneFigure&>(w.Figure()).SetAutoExtendLines(extend);
    const short s1 = Line(w, {-0.6L, 0}, {0.6L, 0}, STEP_SEGMENTS);
    const short s2 = Line(w, {0.3L, 0.2L}, {0.3L, 0.1L}, STEP_SEGMENTS);
    const short s3 = Line(w, {-0.6L, 0.3L}, {-0.6L, -0.3L}, STEP_SEGMENTS);
    EXPECT_EQ(LineLine(w, s1, s2), extend ? 0 : ERR_NO_INTERSECTION) << extend;
    const short s4 = Line(w, {-0.6L, 0}, {0, 0}, STEP_SEGMENTS);
    EXPECT_EQ(LineLine(w, s4, s2), extend ? 0 : ERR_NO_INTERSECTION) << extend;
    // Crossing the diameter inside its drawn part is a meeting either way.
    EXPECT_EQ(LineLine(w, s1, s3), 0) << extend;
  }
}

TEST_F(Intersections, LineAndCircleInTheEuclideanPlane) {
  struct Case {
    const char* name;
    Point2 a, b;
    StepCode kind;
    Real arc;  // degrees, 360 for the full circle about (0, 0) through (5, 0)
    short status;
    std::vector<Point2> made;  // the new points in order; a dead slot stands for a missing one
    std::vector<bool> alive;
    const char* line;  // empty for an arc: the history's replay draws full circles (no step makes arcs here)
  };
  const Point2 none{};
  const Real h = 5 / std::sqrt(2.0L);
  const Case cases[] = {
      // The larger parameter along the line from its first point comes first.
      {"secant", {-10, 3}, {10, 3}, STEP_LINES, 360, 0, {{4, 3}, {-4, 3}}, {true, true},
       "06: EF = AB presjek kru\x9Enica CD"},
      {"tangent: one point", {-10, 5}, {10, 5}, STEP_LINES, 360, 0, {{0, 5}, none}, {true, false},
       "06: E = AB presjek kru\x9Enica CD"},
      {"no meeting", {-10, 6}, {10, 6}, STEP_LINES, 360, ERR_NOT_FOUND, {}, {}, ""},
      {"segment reaches one meeting", {0, 3}, {10, 3}, STEP_SEGMENTS, 360, 0, {{4, 3}, none}, {true, false},
       "06: E = AB presjek kru\x9Enica CD"},
      {"segment inside the circle", {-1, 3}, {1, 3}, STEP_SEGMENTS, 360, ERR_NOT_FOUND, {}, {}, ""},
      {"quarter arc holds one meeting", {-10, -10}, {10, 10}, STEP_LINES, 90, 0, {{h, h}, none}, {true, false}, ""},
      // The arc ends at 90 degrees exactly: (0, 5) is not on it, and (0, -5) lies at 270.
      {"meetings at the arc's end and beyond", {0, -10}, {0, 10}, STEP_LINES, 90, ERR_NOT_FOUND, {}, {}, ""},
      {"clockwise arc", {0, -10}, {0, 10}, STEP_LINES, -135, 0, {none, {0, -5}}, {false, true}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Window();
    const short s = Line(w, c.a, c.b, c.kind);
    const short k = Circle(w, {0, 0}, {5, 0});
    SetCircleArcAngle(w.Figure().Objects().circles[k], c.arc);
    const std::size_t steps = w.History().DoneList().size();
    EXPECT_EQ(LineCircle(w, s, k), c.status);
    if (c.status != 0) {
      EXPECT_EQ(w.History().DoneList().size(), steps);
      continue;
    }
    // Two slots always: a meeting not made keeps a dead one.
    ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Alive(w, 4 + i), c.alive[static_cast<std::size_t>(i)]) << i;
      if (!c.alive[static_cast<std::size_t>(i)]) continue;
      ExpectNear(P(w, 4 + i), c.made[static_cast<std::size_t>(i)]);
      EXPECT_GE(FindSegmentPoint(w.Figure().Objects().segments[s], static_cast<short>(4 + i)), 0);
      EXPECT_GE(FindCirclePoint(w.Figure().Objects().circles[k], static_cast<short>(4 + i)), 1);
    }
    if (*c.line != 0) {
      EXPECT_EQ(LastLine(w), c.line);
    }
  }
}

// A line through the circle's own point B = (5, 0) given as the known common point: only the other meeting, (0, 5),
// is made (first: it lies farther along the line from B), and the line names B for the second.
TEST_F(Intersections, KnownCommonPointIsNotMadeAgain) {
  TKestEWin& w = Window();
  const short k = Circle(w, {0, 0}, {5, 0});
  const int far = Free(w, {-5, 10});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_LINES, {1, static_cast<short>(far), -1, 0, 0, 0})), 0);
  const short s = static_cast<short>(w.Figure().Objects().segments.Last());
  ASSERT_EQ(LineCircle(w, s, k, 1), 0);
  ASSERT_TRUE(Alive(w, 3));
  ExpectNear(P(w, 3), {0, 5});
  EXPECT_FALSE(Alive(w, 4));
  EXPECT_EQ(LastLine(w), "05: DB = BC presjek kru\x9Enica AB");
}

// Circles about (0, 0) of radius 5 and about (6, 0) of radius 5 meet at (3, -4) (right of the way between the
// centres) and (3, 4); about (0, 8) with radius 3 the second touches the first at (0, 5).
TEST_F(Intersections, TwoCirclesInTheEuclideanPlane) {
  struct Case {
    const char* name;
    Point2 centre, on;
    short status;
    std::vector<Point2> made;
    std::vector<bool> alive;
  };
  const Case cases[] = {
      {"two meetings", {6, 0}, {11, 0}, 0, {{3, -4}, {3, 4}}, {true, true}},
      {"touching from outside", {0, 8}, {0, 11}, 0, {{0, 5}, {}}, {true, false}},
      {"touching from inside", {0, 2}, {3, 2}, 0, {{0, 5}, {}}, {true, false}},
      {"apart", {20, 0}, {21, 0}, ERR_NOT_FOUND, {}, {}},
      {"one inside the other", {1, 0}, {2, 0}, ERR_NOT_FOUND, {}, {}},
      {"concentric", {0, 0}, {3, 0}, ERR_NOT_FOUND, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Window();
    const short k1 = Circle(w, {0, 0}, {5, 0});
    const short k2 = Circle(w, c.centre, c.on);
    EXPECT_EQ(CircleCircle(w, k1, k2), c.status);
    if (c.status != 0) {
      EXPECT_EQ(AliveAfter(w, 3), 0);
      continue;
    }
    ASSERT_EQ(w.Figure().Points().LastPoint(), 5);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Alive(w, 4 + i), c.alive[static_cast<std::size_t>(i)]) << i;
      if (!c.alive[static_cast<std::size_t>(i)]) continue;
      ExpectNear(P(w, 4 + i), c.made[static_cast<std::size_t>(i)]);
      EXPECT_GE(FindCirclePoint(w.Figure().Objects().circles[k1], static_cast<short>(4 + i)), 1);
      EXPECT_GE(FindCirclePoint(w.Figure().Objects().circles[k2], static_cast<short>(4 + i)), 1);
    }
  }
}

// Circles that share their two meetings already have nothing left to meet in; a circle through the other's
// defining point meets it there without a second point at that place.
TEST_F(Intersections, MeetingsTheCirclesShareAreNotMadeAgain) {
  TKestEWin& w = Window();
  const short k1 = Circle(w, {0, 0}, {5, 0});
  const short k2 = Circle(w, {6, 0}, {11, 0});
  ASSERT_EQ(CircleCircle(w, k1, k2), 0);
  EXPECT_EQ(LastLine(w), "06: EF = kru\x9Enica AB presjek kru\x9Enica CD");
  const int last = w.Figure().Points().LastPoint();
  EXPECT_EQ(CircleCircle(w, k1, k2), ERR_NOT_FOUND);
  EXPECT_EQ(AliveAfter(w, last), 0);

  TKestEWin& v = Window();
  const short c1 = Circle(v, {0, 0}, {5, 0});
  const int centre = Free(v, {8, 0});
  ASSERT_EQ(v.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {static_cast<short>(centre), 1, -1, 0, 0, 0})), 0);
  const short c2 = static_cast<short>(v.Figure().Objects().circles.Last());
  // Radius 5 about (0, 0) and radius 3 about (8, 0) touch at B = (5, 0), which both lists hold.
  ASSERT_EQ(CircleCircle(v, c1, c2), 0);
  EXPECT_FALSE(Alive(v, 3));
  EXPECT_FALSE(Alive(v, 4));
  EXPECT_EQ(LastLine(v), "05: B = kru\x9Enica AB presjek kru\x9Enica CB");
}

// In the disk the hyperbolic circle about the centre through (0.5, 0) is the Euclidean circle of radius 0.5, and the
// diameter on the x-axis meets it at (0.5, 0) and (-0.5, 0). In the half-plane the circle about (0, 2) of hyperbolic
// radius ln 2 is drawn about (0, 2 cosh ln 2) = (0, 2.5) with radius 2 sinh ln 2 = 1.5, and meets the vertical
// line x = 0 at 2 e^(+-ln 2): (0, 4) and (0, 1).
TEST_F(Intersections, LineAndCircleInTheHyperbolicModels) {
  struct Case {
    const char* name;
    bool halfPlane;
    Point2 a, b;
    StepCode kind;
    Point2 centre, on;
    std::vector<bool> alive;
    std::vector<Point2> made;
  };
  const Case cases[] = {
      {"disk, diameter", false, {-0.8L, 0}, {0.8L, 0}, STEP_LINES, {0, 0}, {0, 0.5L}, {true, true},
       {{0.5L, 0}, {-0.5L, 0}}},
      {"disk, part of the diameter", false, {0, 0}, {0.8L, 0}, STEP_SEGMENTS, {0, 0}, {0, 0.5L}, {true, false},
       {{0.5L, 0}, {}}},
      {"half-plane, vertical line", true, {0, 0.5L}, {0, 3}, STEP_LINES, {0, 2}, {1.5L, 2.5L}, {true, true},
       {{0, 4}, {0, 1}}},
      {"half-plane, vertical segment", true, {0, 0.5L}, {0, 3}, STEP_SEGMENTS, {0, 2}, {1.5L, 2.5L},
       {false, true}, {{}, {0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Window(1, c.halfPlane);
    const short s = Line(w, c.a, c.b, c.kind);
    const short k = Circle(w, c.centre, c.on);
    ASSERT_EQ(LineCircle(w, s, k), 0);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(Alive(w, 4 + i), c.alive[static_cast<std::size_t>(i)]) << i;
      if (c.alive[static_cast<std::size_t>(i)]) ExpectNear(P(w, 4 + i), c.made[static_cast<std::size_t>(i)]);
    }
  }
}

// Two hyperbolic circles of the disk meet where the hyperbolic distances to both centres are the radii.
TEST_F(Intersections, TwoCirclesInTheDisk) {
  TKestEWin& w = Window(1);
  const Point2 z1{-0.2L, 0.1L}, q1{0.3L, 0.1L}, z2{0.3L, -0.2L}, q2{0.3L, 0.3L};
  const short k1 = Circle(w, z1, q1);
  const short k2 = Circle(w, z2, q2);
  ASSERT_EQ(CircleCircle(w, k1, k2), 0);
  ASSERT_TRUE(Alive(w, 4));
  ASSERT_TRUE(Alive(w, 5));
  for (const int i : {4, 5}) {
    EXPECT_NEAR(DiskDistance(P(w, i), z1), DiskDistance(q1, z1), 1e-12) << i;
    EXPECT_NEAR(DiskDistance(P(w, i), z2), DiskDistance(q2, z2), 1e-12) << i;
  }
  EXPECT_GT(std::fabs(static_cast<double>(P(w, 4).x - P(w, 5).x) + static_cast<double>(P(w, 4).y - P(w, 5).y)),
            1e-3);
  // Apart: the second circle much smaller and far from the first.
  TKestEWin& v = Window(1);
  const short a = Circle(v, {-0.5L, 0}, {-0.4L, 0});
  const short b = Circle(v, {0.5L, 0}, {0.45L, 0});
  EXPECT_EQ(CircleCircle(v, a, b), ERR_NOT_FOUND);
}

// A meeting that a replay cannot make keeps its slot dead, so a later point keeps its number and label; moving the
// line back brings the meeting back.
TEST_F(Intersections, ReplayKeepsTheSlotsOfAMissingMeeting) {
  TKestEWin& w = Window();
  const short s1 = Line(w, {0, 0}, {4, 4});
  const short s2 = Line(w, {0, 4}, {4, 0});
  ASSERT_EQ(LineLine(w, s1, s2), 0);
  const int later = Free(w, {-3, -3});
  ASSERT_EQ(later, 5);
  ASSERT_TRUE(w.MoveFreePoint(2, {10, 4}));  // C far to the right: the segments no longer cross
  EXPECT_FALSE(Alive(w, 4));
  ASSERT_TRUE(Alive(w, 5));
  EXPECT_EQ(w.Figure().Points().PointLabelText(5), "F");
  ASSERT_TRUE(w.MoveFreePoint(2, {0, 2}));  // from (0, 2) to (4, 0): crosses y = x at (4/3, 4/3)
  ASSERT_TRUE(Alive(w, 4));
  ExpectNear(P(w, 4), {4.0L / 3, 4.0L / 3});
}

// A line or circle lists at most 50 points: a meeting that would need a 51st entry is refused with a message that
// says so, and nothing is made.
TEST_F(Intersections, FullPointListMakesNothing) {
  for (const bool line : {true, false}) {
    SCOPED_TRACE(line ? "line" : "circle");
    TKestEWin& w = Window();
    const short s = Line(w, {-10, 3}, {10, 3}, STEP_LINES);
    const short k = Circle(w, {0, 0}, {5, 0});
    // Fill one of the lists with points made on it (a line lists its two points, a circle its one).
    const int more = OBJECT_POINT_LIST_MAX - (line ? 2 : 1);
    for (int n = 0; n < more; ++n) {
      const ConstructionStep step = line ? MakeFigureStep(STEP_MOVABLE_POINT_ON_SEGMENT, {0, 1, s})
                                         : MakeFigureStep(STEP_MOVABLE_POINT_ON_CIRCLE, {2, 3, k});
      ASSERT_EQ(w.ExecuteStep(step), 0) << n;
    }
    const int last = w.Figure().Points().LastPoint();
    const std::size_t steps = w.History().DoneList().size();
    EXPECT_EQ(LineCircle(w, s, k), line ? ERR_TOO_DENSE : ERR_CIRCLE_CROWDED);
    EXPECT_EQ(w.History().DoneList().size(), steps);
    for (int i = last + 1; i <= w.Figure().Points().LastPoint(); ++i) EXPECT_FALSE(Alive(w, i)) << i;
  }
}

// A line meets a conic of each kind the window keeps: hand-worked curves (the ellipse x^2/25 + y^2/16 = 1, the
// hyperbola x^2/9 - y^2/16 = 1, the parabola x^2 = 4y, the circle x^2 + y^2 = 25 through five of its points) met by
// lines whose meetings follow at once from the equations.
TEST_F(Intersections, LineWithConicOfEachKind) {
  struct Case {
    const char* name;
    short kind;
    std::vector<Point2> conic;
    std::string e;
    Point2 a, b;
    short status;
    std::vector<Point2> want;  // the points made, either order
  };
  const std::vector<Point2> ellipse = {{-3, 0}, {3, 0}, {0, 4}};
  const std::vector<Point2> circle = {{5, 0}, {0, 5}, {-5, 0}, {3, 4}, {4, -3}};
  const Case cases[] = {
      {"ellipse by foci and a point", 0, ellipse, "", {3, -5}, {3, 5}, 0, {{3, 3.2L}, {3, -3.2L}}},
      {"hyperbola by foci and a point", 2, {{-5, 0}, {5, 0}, {3, 0}}, "", {5, -6}, {5, 6}, 0,
       {{5, 16.0L / 3}, {5, -16.0L / 3}}},
      {"parabola by focus and directrix", 1, {{0, 1}, {-1, -1}, {1, -1}}, "1", {-3, 1}, {3, 1}, 0, {{2, 1}, {-2, 1}}},
      {"a hair above 1 is still a parabola", 1, {{0, 1}, {-1, -1}, {1, -1}}, "1.00000000000005", {-3, 1}, {3, 1}, 0,
       {{2, 1}, {-2, 1}}},
      {"ellipse by focus and directrix", 1, {{0, 0}, {4, -1}, {4, 1}}, "0.5", {0, -5}, {0, 5}, 0, {{0, 2}, {0, -2}}},
      {"ellipse by foci and eccentricity", 4, {{-3, 0}, {3, 0}}, "0.6", {3, -5}, {3, 5}, 0, {{3, 3.2L}, {3, -3.2L}}},
      {"conic through five points", 5, circle, "", {-6, 3}, {6, 3}, 0, {{4, 3}, {-4, 3}}},
      {"segment reaching one meeting", 0, ellipse, "", {3, 0}, {3, 5}, 0, {{3, 3.2L}}},
      {"touching line", 0, ellipse, "", {5, -5}, {5, 5}, 0, {{5, 0}}},
      {"line beside it", 0, ellipse, "", {6, -5}, {6, 5}, ERR_NOT_FOUND, {}},
      {"eccentricity 1 by two foci", 4, {{-3, 0}, {3, 0}}, "1", {3, -5}, {3, 5}, ERR_MISMATCH, {}},
      {"point as far from both foci", 2, {{-5, 0}, {5, 0}, {0, 4}}, "", {5, -6}, {5, 6}, ERR_MISMATCH, {}},
      {"eccentricity that is no number", 1, {{0, 1}, {-1, -1}, {1, -1}}, "e(", {-3, 1}, {3, 1}, ERR_UNINTELLIGIBLE,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Window();
    const short s = Line(w, c.a, c.b);
    std::vector<short> ops = LineOperands(w, s);
    for (const Point2 p : c.conic) ops.push_back(static_cast<short>(Free(w, p)));
    ops.resize(7, -1);
    ops.push_back(c.kind);
    ops.push_back(s);
    const int last = w.Figure().Points().LastPoint();
    const std::size_t steps = w.History().DoneList().size();
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_LINE_CONIC_INTERSECTION, ops, {c.e})), c.status);
    if (c.status != 0) {
      EXPECT_EQ(AliveAfter(w, last), 0);
      EXPECT_EQ(w.History().DoneList().size(), steps);
      continue;
    }
    // Two slots, one a dead one when only one point was made; every new point on the line's list.
    ASSERT_EQ(w.Figure().Points().LastPoint(), last + 2);
    std::vector<Point2> made;
    for (int i = last + 1; i <= last + 2; ++i) {
      if (!Alive(w, i)) continue;
      made.push_back(P(w, i));
      EXPECT_GE(FindSegmentPoint(w.Figure().Objects().segments[s], static_cast<short>(i)), 0) << i;
    }
    ASSERT_EQ(made.size(), c.want.size());
    for (const Point2 want : c.want) {
      bool found = false;
      for (const Point2 got : made) found = found || std::hypot(double(got.x - want.x), double(got.y - want.y)) < 1e-9;
      EXPECT_TRUE(found) << want.x << ", " << want.y;
    }
  }
}

// The history line names the line and the conic by their points; a conic through five points lists all five.
TEST_F(Intersections, LineWithConicHistoryLines) {
  TKestEWin& w = Window();
  const short s = Line(w, {-6, 3}, {6, 3});
  std::vector<short> ops = {0, 1};
  for (const Point2 p : std::vector<Point2>{{5, 0}, {0, 5}, {-5, 0}, {3, 4}, {4, -3}}) {
    ops.push_back(static_cast<short>(Free(w, p)));
  }
  ops.push_back(5);
  ops.push_back(s);
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_LINE_CONIC_INTERSECTION, ops)), 0);
  EXPECT_EQ(LastLine(w), "08: HI = AB presjek konika(CDEFG)");
  ops[7] = 0;
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_LINE_CONIC_INTERSECTION, ops)), 0);
  const std::string line = LastLine(w);
  EXPECT_EQ(line.substr(line.find(" = ")), " = AB presjek konika CDE");
}

}  // namespace
