// Picking in a plane window: the tables of what a click hits, every kind of line, circle and curve in the
// Euclidean plane and in both hyperbolic models, found by painting the figure through the picker canvas; and the
// hit tests behind the position values: segments with their open ends, arcs in either direction with their end
// points excluded in the Euclidean plane and included in the hyperbolic one.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "figure/StepCodes.h"
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"
#include "plane/PlanePicking.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

TEST(PlanePicking, SegmentHitsAndTheirPositions) {
  struct Case {
    Point2 P;
    bool openAtStart, openAtEnd;
    bool hit;
    Real t;
  };
  const Case cases[] = {
      {{1, 0.05L}, false, false, true, 0.5L},     {{1, 0.2L}, false, false, false, 0},
      {{-0.5L, 0.05L}, false, false, false, 0},   {{-0.5L, 0.05L}, true, false, true, -0.25L},
      {{3, -0.05L}, false, false, false, 0},      {{3, -0.05L}, false, true, true, 1.5L},
      {{0, 0}, false, false, true, 0},            {{2, 0.1L}, false, false, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.P.x) << "," << static_cast<double>(c.P.y));
    Point2 P = c.P;
    Real t = -7;
    EXPECT_EQ(HitTestSegment({0, 0}, {2, 0}, P, t, 0.1L, c.openAtStart, c.openAtEnd), c.hit);
    if (!c.hit) continue;
    EXPECT_NEAR(static_cast<double>(t), static_cast<double>(c.t), 1e-15);
    EXPECT_EQ(P.y, 0);  // moved onto the line
  }
  Point2 P{1, 0};
  Real t = 0;
  EXPECT_FALSE(HitTestSegment({1, 1}, {1, 1}, P, t, 0.1L, true, true));
}

TEST(PlanePicking, ArcHitsAndTheirFractions) {
  struct Case {
    Real arc;      // degrees from (1, 0) about the origin
    Real degrees;  // where the mouse is
    Real distance; // from the origin
    bool euclidean, hyperbolic;
    Real fraction;
  };
  const Case cases[] = {
      {90, 45, 0.51L, true, true, 0.5L},    {90, 90, 0.5L, false, true, 1},      {90, 0, 0.5L, false, true, 0},
      {90, -90, 0.5L, false, false, 3},     {-90, -45, 0.49L, true, true, 0.5L}, {-90, 45, 0.5L, false, false, 3.5L},
      {360, 270, 0.5L, true, true, 0.75L},  {360, 45, 0.65L, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(c.arc) << " arc, " << static_cast<double>(c.degrees));
    const Real w = c.degrees / 57.29577951308232L;
    Point2 mouse{c.distance * std::cos(w), c.distance * std::sin(w)};
    // Exactly on the axes, where the arcs end.
    if (std::fabs(mouse.x) < 1e-15L) mouse.x = 0;
    if (std::fabs(mouse.y) < 1e-15L) mouse.y = 0;
    Point2 P = mouse;
    Real fraction = c.arc;
    EXPECT_EQ(HitTestCircle({0, 0}, {0.5L, 0}, fraction, 0.05L, P), c.euclidean);
    if (c.distance < 0.6L) {
      EXPECT_NEAR(static_cast<double>(fraction), static_cast<double>(c.fraction), 1e-12);
      EXPECT_NEAR(static_cast<double>(std::hypot(P.x, P.y)), 0.5, 1e-15);
    }
    // About the centre of the disk the hyperbolic circle is the Euclidean one, but its ends count.
    Point2 Q = mouse;
    Real hyperbolicFraction = c.arc;
    EXPECT_EQ(HitTestCircleHyperbolic(HyperbolicModel::Disk, {0, 0}, {0.5L, 0}, hyperbolicFraction, 0.05L, Q),
              c.hyperbolic);
  }
}

TEST(PlanePicking, HyperbolicSegmentPositionsRunByHyperbolicDistance) {
  const HyperbolicModel model = HyperbolicModel::Disk;
  SegmentRecord seg;
  InitSegmentRecord(seg, 0, 1, 0, 1, 0);
  const Point2 A{-0.5L, 0.1L};
  const Point2 B{0.4L, 0.3L};
  for (const Real t : {Real{0.25L}, Real{0.5L}, Real{0.9L}}) {
    Point2 on;
    HyperbolicPointAtRatio(model, A, B, t, on);
    Point2 P = on;
    Real found = -1;
    ASSERT_TRUE(HitTestSegmentHyperbolic(model, seg, A, B, P, 0.01L, found));
    EXPECT_NEAR(static_cast<double>(found), static_cast<double>(t), 1e-9);
  }
  // Before A only a record open at its start is there, and the position is negative.
  Point2 before;
  HyperbolicPointAtRatio(model, A, B, -0.3L, before);
  Point2 P = before;
  Real t = 0;
  EXPECT_FALSE(HitTestSegmentHyperbolic(model, seg, A, B, P, 0.01L, t));
  seg.extendsBeforeFirst = 1;
  P = before;
  ASSERT_TRUE(HitTestSegmentHyperbolic(model, seg, A, B, P, 0.01L, t));
  EXPECT_NEAR(static_cast<double>(t), -0.3, 1e-9);
}

}  // namespace

namespace {

constexpr Real kDegree = 0.017453292519943295769L;

enum class Model { Euclidean, Disk, HalfPlane };

const char* ModelName(Model model) {
  return model == Model::Euclidean ? "Euclidean plane" : model == Model::Disk ? "disk" : "half-plane";
}

// A plane window 400 pixels square: the Euclidean plane shows -5..5 (the pick tolerance of 5 pixels is 0.125),
// the disk -1.25..1.25 (0.03125), the half-plane -2..2 across and -0.5..3.5 up (0.05).
class PlanePickingWindow : public ::testing::Test {
 protected:
  PlanePickingWindow() { SetCurrentBackend(&backend_); }
  ~PlanePickingWindow() override {
    if (window_) window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  TKestEWin& Open(Model model) {
    if (window_) window_->Destroy();
    if (model == Model::HalfPlane) {
      window_ = std::make_unique<TKestEWin>(nullptr, "lik", 1, 1);
    } else {
      window_ = std::make_unique<TKest2Win>(nullptr, "lik", model == Model::Disk ? 1 : 0);
    }
    window_->Create();
    window_->SetFrame({0, 0, 400, 400});
    window_->Show();
    window_->PaintPicture();
    if (model == Model::HalfPlane) {
      window_->GetView().SetViewCentre(0, 1.5L, 2);
    } else {
      window_->GetView().SetViewCentre(0, 0, model == Model::Disk ? 1.25L : 5);
    }
    window_->RecomputeView();
    return *window_;
  }
  HyperbolicModel ModelOf(Model model) const {
    return model == Model::HalfPlane ? HyperbolicModel::HalfPlane : HyperbolicModel::Disk;
  }

  // A free point at the world point; its number.
  short Point(Real x, Real y) {
    EXPECT_EQ(window_->CreatePointAtClick({x, y}), 0);
    return static_cast<short>(window_->Points().LastPoint());
  }
  Point2 At(int i) const { return window_->FigurePoints().plane[i]; }
  void Run(StepCode code, short a, short b) { ASSERT_EQ(window_->ExecuteStep(MakeFigureStep(code, {a, b, -1})), 0); }

  // An equidistant curve of line `line` through point `point`, or a horocycle at a tangent to b -> c, put in the
  // figure's tables as their construction steps do.
  int AddEquidistant(int line, int point) {
    window_->Objects().hypercycles.Append()->alive = 1;
    const int i = window_->Objects().hypercycles.Last();
    EXPECT_TRUE(window_->Figure().ComputeHypercycle(window_->Objects().hypercycleCurves[static_cast<std::size_t>(i)],
                                                    line, point));
    return i;
  }
  int AddHorocycle(int a, int b, int c) {
    window_->Objects().horocycles.Append()->alive = 1;
    const int i = window_->Objects().horocycles.Last();
    EXPECT_TRUE(window_->Figure().ComputeHorocycle(window_->Objects().horocycleCurves[static_cast<std::size_t>(i)],
                                                   a, b, c));
    return i;
  }

  // The click moved by a couple of pixels up and right, as a hand does.
  Point2 Beside(Point2 p) const {
    const Point2 pixel = window_->GetView().UnitsPerPixel();
    return {p.x + 2 * pixel.x, p.y + 2 * pixel.y};
  }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestEWin> window_;
};

// What one click should hit: nothing (kind 0), or one object of a kind with its index and position value.
struct PickRow {
  std::string name;
  Point2 click;
  int kind = 0;
  int index = -1;
  Real value = 0;
  Real precision = 1e-9L;
};

void ExpectPick(TKestEWin& window, const PickRow& row) {
  SCOPED_TRACE(row.name);
  const PlanePicks picks = window.PickObjectsAt(row.click);
  if (row.kind == 0) {
    EXPECT_EQ(picks.Count(), 0);
    return;
  }
  ASSERT_EQ(picks.Count(), 1);
  const PickResult* results[] = {&picks.segments, &picks.circles, &picks.equidistants, &picks.horocycles};
  const PickResult& found = *results[row.kind - kPickSegment];
  EXPECT_EQ(found.first, row.index);
  EXPECT_NEAR(static_cast<double>(found.value), static_cast<double>(row.value), static_cast<double>(row.precision));
}

TEST_F(PlanePickingWindow, EveryLineAndCircleOfTheEuclideanPlane) {
  TKestEWin& window = Open(Model::Euclidean);
  const short a = Point(-4, -4), b = Point(-1, -4);
  const short c = Point(-4, -2), d = Point(-3, -2);
  const short e = Point(-4, 0), f = Point(-3, 0);
  const short g = Point(1, -4), h = Point(4, -4);
  const short k = Point(2, 2), r = Point(3, 2);
  const short m = Point(-2, 3), n = Point(-1, 3);
  Run(STEP_SEGMENTS, a, b);                     // segment 0
  Run(STEP_RAYS, c, d);                         // segment 1: from C through D and on
  Run(STEP_LINES, e, f);                        // segment 2
  Run(STEP_SEGMENTS, g, h);                     // segment 3, never painted
  window.Objects().segments[3].pen.style = 5;
  Run(STEP_CIRCLE_CENTRE_POINT, k, r);          // circle 0
  Run(STEP_CIRCLE_CENTRE_POINT, m, n);          // circle 1: the upper half only
  SetCircleArcAngle(window.Objects().circles[1], 180);
  const PickRow rows[] = {
      {"a quarter along a segment", {-3.25L, -3.95L}, kPickSegment, 0, 0.25L},
      {"past a segment's end", {-0.5L, -4.02L}},
      {"a ray beyond its second point", {-1, -2.05L}, kPickSegment, 1, 3},
      {"behind a ray's start", {-4.5L, -2.02L}},
      {"a line behind its first point", {-4.5L, 0.05L}, kPickSegment, 2, -0.5L},
      {"a segment that is never painted", {2.5L, -3.95L}, kPickSegment, 3, 0.5L},
      {"a quarter round a circle", {2, 3.05L}, kPickCircle, 0, 0.25L},
      {"the middle of an arc", {-2, 4.04L}, kPickCircle, 1, 0.5L},
      {"where an arc is not drawn", {-2, 1.96L}},
      {"far from everything", {0, -1}},
  };
  for (const PickRow& row : rows) ExpectPick(window, row);
  // The circle's turn to the hit is a quarter turn in radians.
  EXPECT_NEAR(static_cast<double>(window.PickObjectsAt({2, 3.05L}).circles.turn), PI / 2, 1e-9);

  // Hidden lines are not shown, but they are still there to pick.
  window.fillDisplay.hideLines = true;
  ExpectPick(window, {"a hidden segment", {-3.25L, -3.95L}, kPickSegment, 0, 0.25L});
}

TEST_F(PlanePickingWindow, EveryLineCircleAndCurveOfBothHyperbolicModels) {
  for (const Model model : {Model::Disk, Model::HalfPlane}) {
    SCOPED_TRACE(ModelName(model));
    const HyperbolicModel hyperbolic = ModelOf(model);
    const bool disk = model == Model::Disk;
    // Each row on a figure of its own, so that no other object lies near its click. A line of the given kind
    // through A and B (made segment 0), and the point `ratio` along it by hyperbolic distance.
    const auto lineThrough = [&](StepCode code, Real ratio) {
      Open(model);
      const short a = disk ? Point(-0.6L, -0.2L) : Point(-1, 0.5L);
      const short b = disk ? Point(0.5L, 0.4L) : Point(1, 1);
      Run(code, a, b);
      Point2 on;
      HyperbolicPointAtRatio(hyperbolic, At(a), At(b), ratio, on);
      return on;
    };
    // A horocycle at A tangent to B -> C (made horocycle 0).
    const auto horocycle = [&] {
      Open(model);
      const short a = disk ? Point(-0.2L, -0.3L) : Point(0, 1);
      const short b = disk ? Point(0.3L, 0.5L) : Point(1, 2.5L);
      const short c = disk ? Point(0.6L, 0.5L) : Point(1.5L, 3);
      return AddHorocycle(a, b, c);
    };
    const std::vector<std::function<PickRow()>> rows = {
        [&] {
          const Point2 on = lineThrough(STEP_SEGMENTS, 0.3L);
          return PickRow{"three tenths along a segment", Beside(on), kPickSegment, 0, 0.3L, 0.02L};
        },
        [&] { return PickRow{"past a segment's end", lineThrough(STEP_SEGMENTS, 1.3L)}; },
        [&] {
          const Point2 beyond = lineThrough(STEP_LINES, 1.3L);
          return PickRow{"a line beyond its second point", Beside(beyond), kPickSegment, 0, 1.3L, 0.05L};
        },
        [&] {
          Open(model);
          const short k = disk ? Point(0.2L, 0.1L) : Point(0, 1.5L);
          const short r = disk ? Point(0.6L, 0.1L) : Point(0.8L, 1.5L);
          Run(STEP_CIRCLE_CENTRE_POINT, k, r);
          Point2 on;
          HyperbolicRotate(hyperbolic, At(k), At(r), 250 * kDegree, on);
          return PickRow{"250 degrees round a circle", Beside(on), kPickCircle, 0, 250.0L / 360, 0.01L};
        },
        [&] {
          Open(model);
          const short a = disk ? Point(-0.7L, -0.3L) : Point(-1, 0.4L);
          const short b = disk ? Point(0.6L, -0.4L) : Point(1, 0.4L);
          const short p = disk ? Point(0.1L, 0.3L) : Point(0, 2);
          Run(STEP_SEGMENTS, a, b);
          const int curve = AddEquidistant(0, p);
          // The curve runs from its first ideal end round its circle through P to the second: the fraction at P is
          // the turn from the first end to P over the turn from the first end to the second, the way through P.
          const HyperbolicCurve& record = window_->Objects().hypercycleCurves[static_cast<std::size_t>(curve)];
          const Point2 Z = record.points[2];
          const auto angle = [&](Point2 q) { return std::atan2(q.y - Z.y, q.x - Z.x); };
          const auto turn = [](Real from, Real to, bool counter) {
            Real t = counter ? to - from : from - to;
            while (t < 0) t += 2 * PI;
            return t;
          };
          const Real start = angle(record.points[0]);
          const Real end = angle(record.points[1]);
          const Real through = angle(At(p));
          const bool counter = turn(start, through, true) < turn(start, end, true);
          const Real expected = turn(start, through, counter) / turn(start, end, counter);
          return PickRow{"an equidistant curve at its point", Beside(At(p)), kPickEquidistant, curve, expected, 0.01L};
        },
        [&] {
          const int curve = horocycle();
          const HyperbolicCurve& record = window_->Objects().horocycleCurves[static_cast<std::size_t>(curve)];
          const Point2 centre = record.points[1];
          const Point2 v = record.points[0] - centre;
          // A quarter turn from where the drawn circle starts.
          const Point2 quarter{centre.x - v.y, centre.y + v.x};
          return PickRow{"a quarter round a horocycle", Beside(quarter), kPickHorocycle, curve, 0.25L, 0.01L};
        },
        [&] {
          horocycle();
          return PickRow{"far from a horocycle", disk ? Point2{0.9L, -0.2L} : Point2{-1.8L, 3.3L}};
        },
    };
    for (const auto& row : rows) {
      const PickRow expected = row();
      ExpectPick(*window_, expected);
    }
  }
}

TEST_F(PlanePickingWindow, AStraightEquidistantCurveIsPickedAlongItsLine) {
  TKestEWin& window = Open(Model::Disk);
  // A curve whose carrying circle could not be formed is drawn as the line between its ideal ends.
  window.Objects().hypercycles.Append()->alive = 1;
  HyperbolicCurve& curve = window.Objects().hypercycleCurves[0];
  curve.flag = 1;
  curve.points[0] = {-1, 0};
  curve.points[1] = {1, 0};
  ExpectPick(window, {"three quarters along the line", {0.5L, 0.01L}, kPickEquidistant, 0, 0.75L});
  ExpectPick(window, {"beside the line", {0.5L, 0.1L}});
}

}  // namespace
