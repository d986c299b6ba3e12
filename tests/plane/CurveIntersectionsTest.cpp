// Meetings of the equidistant curves and horocycles of a hyperbolic window with each other and with lines and
// circles, run as the window runs a new step. Expected points come from hyperbolic distances worked by hand in the
// Poincare disk (the distance of (x, y) from the x-axis diameter has sinh d = 2|y| / (1 - x^2 - y^2)) or from the
// circles of hand-placed horocycles; each step keeps two point slots whatever it makes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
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

class CurveIntersections : public PlaneWindowsTest {
 protected:
  TKestEWin& Disk() {
    TKest2Win& w = ShownWindow(1);
    w.SetDefaultHyperbolicView();
    return w;
  }

  static short Line(TKestEWin& w, Point2 a, Point2 b, StepCode kind = STEP_SEGMENTS) {
    const short pa = Free(w, a);
    const short pb = Free(w, b);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(kind, {pa, pb, -1, 0, 0, 0})), 0);
    return static_cast<short>(w.Figure().Objects().segments.Last());
  }
  static short Circle(TKestEWin& w, Point2 centre, Point2 on) {
    const short pc = Free(w, centre);
    const short po = Free(w, on);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {pc, po, -1, 0, 0, 0})), 0);
    return static_cast<short>(w.Figure().Objects().circles.Last());
  }
  // The equidistant curve of the line through a and b that passes through p.
  static short Equidistant(TKestEWin& w, Point2 a, Point2 b, Point2 p) {
    const short base = Line(w, a, b);
    const short point = Free(w, p);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_EQUIDISTANT_CURVE, {base, point})), 0);
    return static_cast<short>(w.Figure().Objects().hypercycles.Last());
  }
  // The horocycle through a, touching there the line from a towards b.
  static short Horocycle(TKestEWin& w, Point2 a, Point2 b) {
    const short s = Line(w, a, b);
    const SegmentRecord& seg = w.Figure().Objects().segments[s];
    const short pa = seg.points[1];
    const short pb = SegmentLastPoint(seg);
    EXPECT_EQ(w.ExecuteStep(MakeFigureStep(STEP_HOROCYCLE, {pa, pb, s, pa})), 0);
    return static_cast<short>(w.Figure().Objects().horocycles.Last());
  }
  static short Meet(TKestEWin& w, StepCode code, short a, short b, short known = -1) {
    return w.ExecuteStep(MakeFigureStep(code, {a, b, known}));
  }
  static Point2 P(TKestEWin& w, int i) { return w.Figure().Plane(i); }
  static bool Alive(TKestEWin& w, int i) { return w.Figure().Points().PointExists(i); }
  static int AliveAfter(TKestEWin& w, int i) {
    int n = 0;
    for (int k = i + 1; k <= w.Figure().Points().LastPoint(); ++k) n += Alive(w, k) ? 1 : 0;
    return n;
  }
  static std::string LastLine(TKestEWin& w) {
    const std::string text = w.Figure().HistoryText();
    const std::size_t end = text.rfind("\r\n");
    const std::size_t begin = text.rfind("\r\n", end - 1);
    return text.substr(begin + 2, end - begin - 2);
  }
};

// sinh of the hyperbolic distance of a disk point from the x-axis diameter (and, swapped, from the y-axis one).
double SinhFromXAxis(double x, double y) { return 2 * std::fabs(y) / (1 - x * x - y * y); }

// The points a step made, in slot order: the two slots after `before`.
struct Made {
  bool alive[2];
  Point2 at[2];
};
Made Slots(TKestEWin& w, int before) {
  Made m{};
  EXPECT_EQ(w.Figure().Points().LastPoint(), before + 2);
  for (int k = 0; k < 2; ++k) {
    m.alive[k] = w.Figure().Points().PointExists(before + 1 + k);
    if (m.alive[k]) m.at[k] = w.Figure().Plane(before + 1 + k);
  }
  return m;
}

// The one made point of a step that kept the other slot dead.
Point2 OnlyPoint(const Made& m) {
  EXPECT_NE(m.alive[0], m.alive[1]);
  return m.alive[0] ? m.at[0] : m.at[1];
}

void ExpectNear(Point2 got, Point2 want, double tolerance = 1e-12) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), tolerance);
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), tolerance);
}

// Both made, in either order, at want[0] and want[1].
void ExpectPair(const Made& m, Point2 a, Point2 b, double tolerance = 1e-12) {
  ASSERT_TRUE(m.alive[0] && m.alive[1]);
  const bool straight = std::hypot(static_cast<double>(m.at[0].x - a.x), static_cast<double>(m.at[0].y - a.y)) < 1e-6;
  ExpectNear(m.at[0], straight ? a : b, tolerance);
  ExpectNear(m.at[1], straight ? b : a, tolerance);
}

constexpr double kR0 = 0.3;                       // the equidistant curves pass 0.3 from the centre
const double kK = kR0 / (1 - kR0 * kR0);          // half the sinh of their distance from their base line

// A line through the centre at 60 degrees meets the equidistant curve of the x-axis through (0, 0.3) once inside
// the disk, at s (cos 60, sin 60) with s sin 60 / (1 - s^2) = k; it joins both lists. Beyond the segment's drawn
// end it meets nothing; a ray carries on to it.
TEST_F(CurveIntersections, LineWithEquidistantCurve) {
  const double c = std::cos(M_PI / 3), s60 = std::sin(M_PI / 3);
  const double s = (-s60 + std::sqrt(s60 * s60 + 4 * kK * kK)) / (2 * kK);
  struct Case {
    const char* name;
    double from, to;
    StepCode kind;
    bool made;
  };
  const Case cases[] = {{"segment across it", -0.2, 0.9, STEP_SEGMENTS, true},
                        {"segment short of it", -0.2, 0.2, STEP_SEGMENTS, false},
                        {"ray short of it, running on", -0.2, 0.2, STEP_RAYS, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TKestEWin& w = Disk();
    const short e = Equidistant(w, {-0.5L, 0}, {0.5L, 0}, {0, kR0});
    const short line = Line(w, {k.from * c, k.from * s60}, {k.to * c, k.to * s60}, k.kind);
    const int before = w.Figure().Points().LastPoint();
    const short status = Meet(w, STEP_LINE_EQUIDISTANT_INTERSECTION, line, e);
    const Made m = Slots(w, before);
    if (!k.made) {
      // The only meeting lies off the segment: nothing is made, and that is no failure of the step.
      EXPECT_EQ(status, 0);
      EXPECT_FALSE(m.alive[0] || m.alive[1]);
      continue;
    }
    ASSERT_EQ(status, 0);
    const Point2 x = OnlyPoint(m);
    ExpectNear(x, {s * c, s * s60});
    EXPECT_NEAR(SinhFromXAxis(static_cast<double>(x.x), static_cast<double>(x.y)), 2 * kK, 1e-12);
    const int point = m.alive[0] ? before + 1 : before + 2;
    EXPECT_GE(FindSegmentPoint(w.Figure().Objects().segments[line], static_cast<short>(point)), 0);
    const SegmentRecord& curve = w.Figure().Objects().hypercycles[e];
    EXPECT_EQ(curve.points[curve.count], point);
  }
}

// The hyperbolic circle about the centre through (0.5, 0) is the Euclidean circle of radius 1/2; it meets the
// equidistant curve where 2y / (1 - 1/4) = 2k, twice, mirror images in the y-axis.
TEST_F(CurveIntersections, CircleWithEquidistantCurve) {
  TKestEWin& w = Disk();
  const short e = Equidistant(w, {-0.5L, 0}, {0.5L, 0}, {0, kR0});
  const short k = Circle(w, {0, 0}, {0.5L, 0});
  const int before = w.Figure().Points().LastPoint();
  const int listed = w.Figure().Objects().circles[k].count;
  ASSERT_EQ(Meet(w, STEP_CIRCLE_EQUIDISTANT_INTERSECTION, k, e), 0);
  const double y = 0.75 * kK;
  const double x = std::sqrt(0.25 - y * y);
  ExpectPair(Slots(w, before), {x, y}, {-x, y});
  EXPECT_EQ(w.Figure().Objects().circles[k].count, listed + 2);
}

// The equidistant curves of the two axes through (0, 0.3) and (0.3, 0) meet once in the disk, on the diagonal at
// (s, s) with s / (1 - 2 s^2) = k; their circles' other meeting lies outside the disk and keeps a dead slot.
TEST_F(CurveIntersections, TwoEquidistantCurves) {
  TKestEWin& w = Disk();
  const short e1 = Equidistant(w, {-0.5L, 0}, {0.5L, 0}, {0, kR0});
  const short e2 = Equidistant(w, {0, -0.5L}, {0, 0.5L}, {kR0, 0});
  const int before = w.Figure().Points().LastPoint();
  ASSERT_EQ(Meet(w, STEP_EQUIDISTANT_EQUIDISTANT_INTERSECTION, e1, e2), 0);
  const double s = (-1 + std::sqrt(1 + 8 * kK * kK)) / (4 * kK);
  ExpectNear(OnlyPoint(Slots(w, before)), {s, s});
}

// Horocycles placed by hand: through the centre, touching the x-axis diameter there, it is the circle of radius
// 1/2 about (0, 1/2); touching the y-axis, the one about (-1/2, 0).
class HorocycleMeetings : public CurveIntersections {
 protected:
  short Up(TKestEWin& w) {
    const short h = Horocycle(w, {0, 0}, {0.5L, 0});
    ExpectNear(w.Figure().Objects().horocycleCurves[static_cast<std::size_t>(h)].points[1], {0, 0.5L});
    return h;
  }
  short Left(TKestEWin& w) {
    const short h = Horocycle(w, {0, 0}, {0, 0.5L});
    ExpectNear(w.Figure().Objects().horocycleCurves[static_cast<std::size_t>(h)].points[1], {-0.5L, 0});
    return h;
  }
};

TEST_F(HorocycleMeetings, TwoHorocyclesCrossingAndTouching) {
  {
    SCOPED_TRACE("crossing");
    TKestEWin& w = Disk();
    const short h1 = Up(w);
    const short h2 = Left(w);
    const int before = w.Figure().Points().LastPoint();
    const int listed = w.Figure().Objects().horocycles[h1].count;
    ASSERT_EQ(Meet(w, STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, h1, h2), 0);
    ExpectPair(Slots(w, before), {0, 0}, {-0.5L, 0.5L});
    EXPECT_EQ(w.Figure().Objects().horocycles[h1].count, listed + 2);
    EXPECT_EQ(w.Figure().Objects().horocycles[h2].count, listed + 2);
  }
  {
    SCOPED_TRACE("crossing at a known common point");
    TKestEWin& w = Disk();
    const short h1 = Up(w);
    const short h2 = Left(w);
    // Point 0 is the centre, where both horocycles pass: only the other meeting is made.
    const int before = w.Figure().Points().LastPoint();
    ASSERT_EQ(Meet(w, STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, h1, h2, 0), 0);
    ExpectNear(OnlyPoint(Slots(w, before)), {-0.5L, 0.5L});
    // The line names the known point for the meeting it stands for.
    const std::string line = LastLine(w);
    const std::string a = w.Figure().Points().PointLabelText(0);
    EXPECT_LT(line.find(a), line.find(" = ")) << line;
    EXPECT_NE(line.find("horocikl"), std::string::npos) << line;
    EXPECT_NE(line.find("presjek"), std::string::npos) << line;
  }
  {
    SCOPED_TRACE("touching");
    TKestEWin& w = Disk();
    const short h1 = Up(w);
    // Through the centre towards -x: the horocycle about (0, -1/2), touching the first one at the centre.
    const short h2 = Horocycle(w, {0, 0}, {-0.5L, 0});
    ExpectNear(w.Figure().Objects().horocycleCurves[static_cast<std::size_t>(h2)].points[1], {0, -0.5L});
    const int before = w.Figure().Points().LastPoint();
    ASSERT_EQ(Meet(w, STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, h1, h2), 0);
    const Made m = Slots(w, before);
    EXPECT_TRUE(m.alive[0]);
    EXPECT_FALSE(m.alive[1]);
    ExpectNear(m.at[0], {0, 0}, 1e-9);
  }
}

// The diameter y = x meets the horocycle about (0, 1/2) where 2x^2 = x: at the centre and at (1/2, 1/2); a
// segment that ends before (1/2, 1/2) gets only the first; a ray from below runs on to both.
TEST_F(HorocycleMeetings, LineWithHorocycle) {
  struct Case {
    const char* name;
    Real from, to;
    StepCode kind;
    int points;
  };
  const Case cases[] = {{"segment across both", -0.6L, 0.6L, STEP_SEGMENTS, 2},
                        {"segment ending between", -0.6L, 0.3L, STEP_SEGMENTS, 1},
                        {"ray whose listed points lie before both", -0.6L, -0.3L, STEP_RAYS, 2},
                        {"segment before both", -0.6L, -0.3L, STEP_SEGMENTS, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Disk();
    const short h = Up(w);
    const short line = Line(w, {c.from, c.from}, {c.to, c.to}, c.kind);
    const int before = w.Figure().Points().LastPoint();
    EXPECT_EQ(Meet(w, STEP_LINE_HOROCYCLE_INTERSECTION, line, h), 0);
    const Made m = Slots(w, before);
    EXPECT_EQ(int{m.alive[0]} + int{m.alive[1]}, c.points);
    if (c.points == 2) ExpectPair(m, {0, 0}, {0.5L, 0.5L});
    if (c.points == 1) ExpectNear(OnlyPoint(m), {0, 0});
  }
}

// The circle of radius 1/2 about the centre meets the horocycle about (0, 1/2) at (+-sqrt(3)/4, 1/4); a
// hyperbolic circle below it does not meet it at all: the step fails with 2 and keeps both slots.
TEST_F(HorocycleMeetings, CircleWithHorocycle) {
  {
    TKestEWin& w = Disk();
    const short h = Up(w);
    const short k = Circle(w, {0, 0}, {0.5L, 0});
    const int before = w.Figure().Points().LastPoint();
    ASSERT_EQ(Meet(w, STEP_CIRCLE_HOROCYCLE_INTERSECTION, k, h), 0);
    ExpectPair(Slots(w, before), {std::sqrt(3.0L) / 4, 0.25L}, {-std::sqrt(3.0L) / 4, 0.25L});
  }
  {
    TKestEWin& w = Disk();
    const short h = Up(w);
    const short k = Circle(w, {0, -0.5L}, {0, -0.6L});
    const int before = w.Figure().Points().LastPoint();
    EXPECT_EQ(Meet(w, STEP_CIRCLE_HOROCYCLE_INTERSECTION, k, h), ERR_NOT_FOUND);
    EXPECT_EQ(AliveAfter(w, before), 0);
  }
}

// The equidistant curve of the x-axis through (0, 0.3) meets the horocycle x^2 + y^2 = y where 2y / (1 - y) = 2k.
TEST_F(HorocycleMeetings, EquidistantCurveWithHorocycle) {
  TKestEWin& w = Disk();
  const short e = Equidistant(w, {-0.5L, 0}, {0.5L, 0}, {0, kR0});
  const short h = Up(w);
  const int before = w.Figure().Points().LastPoint();
  ASSERT_EQ(Meet(w, STEP_HOROCYCLE_EQUIDISTANT_INTERSECTION, e, h), 0);
  const double y = kK / (1 + kK);
  const double x = std::sqrt(y - y * y);
  ExpectPair(Slots(w, before), {x, y}, {-x, y});
  // The line names the horocycle first.
  const std::string line = LastLine(w);
  EXPECT_LT(line.find("horocikl"), line.find("ekvidistantna")) << line;
}

// In the upper half-plane a point of the hyperbolic plane is one above the x-axis, wherever it lies from the
// origin. The horocycles through (0, 1) and (0.5, 1) touching the vertical lines there are circles of radius 1
// about (s, 1) and (s + 0.5, 1), s = 1 or -1; they cross at (s + 0.25, 1 +- sqrt(15) / 4), both points made.
TEST_F(CurveIntersections, HalfPlaneKeepsEveryPointAboveTheAxis) {
  TKestEWin& w = ShownHalfPlaneWindow();
  const short h1 = Horocycle(w, {0, 1}, {0, 2});
  const short h2 = Horocycle(w, {0.5L, 1}, {0.5L, 2});
  const Point2 k1 = w.Figure().Objects().horocycleCurves[static_cast<std::size_t>(h1)].points[1];
  ASSERT_NEAR(std::fabs(static_cast<double>(k1.x)), 1, 1e-12);
  ASSERT_NEAR(static_cast<double>(k1.y), 1, 1e-12);
  const Real s = k1.x;
  const int before = w.Figure().Points().LastPoint();
  ASSERT_EQ(Meet(w, STEP_HOROCYCLE_HOROCYCLE_INTERSECTION, h1, h2), 0);
  const Real r = std::sqrt(15.0L) / 4;
  ExpectPair(Slots(w, before), {s + 0.25L, 1 + r}, {s + 0.25L, 1 - r}, 1e-9);
}

// Every member keeps two slots when it fails for a dead operand, and refuses a full point list before it makes
// anything.
TEST_F(CurveIntersections, DeadOperandsAndFullLists) {
  TKestEWin& w = Disk();
  const short e = Equidistant(w, {-0.5L, 0}, {0.5L, 0}, {0, kR0});
  const short k = Circle(w, {0, 0}, {0.5L, 0});
  int before = w.Figure().Points().LastPoint();
  const std::size_t steps = w.History().DoneList().size();
  EXPECT_EQ(Meet(w, STEP_CIRCLE_EQUIDISTANT_INTERSECTION, k, static_cast<short>(e + 1)), ERR_NOT_FOUND);
  EXPECT_EQ(AliveAfter(w, before), 0);
  EXPECT_EQ(w.History().DoneList().size(), steps);
  // The circle's list filled up to 50 with points on it.
  CircleRecord& circle = w.Figure().Objects().circles[k];
  while (circle.count < OBJECT_POINT_LIST_MAX) {
    const short p = Free(w, {0.5L * std::cos(circle.count * 0.01L), -0.5L * std::sin(circle.count * 0.01L)});
    ASSERT_TRUE(AddPointToCircle(w.Figure(), p, k));
  }
  before = w.Figure().Points().LastPoint();
  const int listed = w.Figure().Objects().hypercycles[e].count;
  EXPECT_EQ(Meet(w, STEP_CIRCLE_EQUIDISTANT_INTERSECTION, k, e), ERR_CIRCLE_CROWDED);
  EXPECT_EQ(AliveAfter(w, before), 0);
  EXPECT_EQ(w.Figure().Objects().hypercycles[e].count, listed);
}

// Movable points on the curves: a horocycle's point at t turns its stored point by t full turns about the centre of
// its circle (t = 1 lands on the stored point); an equidistant curve's point at t = 1/2 lies on the arc through
// the curve's own point, also when that arc is the longer one, bulging past the centre of its circle.
TEST_F(HorocycleMeetings, MovablePointsOnCurves) {
  {
    TKestEWin& w = Disk();
    const short h = Up(w);
    // The stored point of the horocycle about (0, 1/2) made at the centre towards +x is (1/2, 1/2).
    ExpectNear(w.Figure().Objects().horocycleCurves[static_cast<std::size_t>(h)].points[0], {0.5L, 0.5L});
    const struct {
      Real t;
      Point2 at;
    } cases[] = {{1, {0.5L, 0.5L}},
                 {0.5L, {-0.5L, 0.5L}},
                 {0.75L, {0, 0}},
                 {0.125L, {0.5L * std::sqrt(0.5L), 0.5L + 0.5L * std::sqrt(0.5L)}}};
    for (const auto& c : cases) {
      SCOPED_TRACE(static_cast<double>(c.t));
      w.Figure().Points().Definition(w.Figure().Points().LastPoint() + 1).parameter = c.t;
      ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_MOVABLE_POINT_ON_HOROCYCLE, {h})), 0);
      ExpectNear(P(w, w.Figure().Points().LastPoint()), c.at);
    }
  }
  {
    TKestEWin& w = Disk();
    // The hyperbolic line through (0.5, -0.3) and (0.5, 0.3) and its equidistant curve through (-0.5, 0): the
    // circle through the line's ends and (-0.5, 0) has its centre on the x-axis left of the chord, on the
    // curve's side.
    const short e = Equidistant(w, {0.5L, -0.3L}, {0.5L, 0.3L}, {-0.5L, 0});
    const HyperbolicCurve& curve = w.Figure().Objects().hypercycleCurves[static_cast<std::size_t>(e)];
    ASSERT_LT(curve.points[2].x, curve.points[0].x);
    w.Figure().Points().Definition(w.Figure().Points().LastPoint() + 1).parameter = 0.5L;
    ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_MOVABLE_POINT_ON_EQUIDISTANT, {e})), 0);
    ExpectNear(P(w, w.Figure().Points().LastPoint()), {-0.5L, 0}, 1e-9);
  }
}

}  // namespace
