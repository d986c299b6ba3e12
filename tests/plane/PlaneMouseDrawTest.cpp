// The left-button tools of a plane window on the headless back end, driven by pressed, moved and released mouse
// events: segments, rays, lines and circles drawn with a rubber band in the Euclidean plane and both hyperbolic
// models, lines drawn again, and points dragged (free, in a rigid group, on a segment or circle, made from others).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "kernel/HyperbolicModels.h"
#include "plane/PlaneFigure.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kSide = 400;

enum class Model { Euclidean, Disk, HalfPlane };

const char* Name(Model m) { return m == Model::Euclidean ? "plane" : (m == Model::Disk ? "disk" : "half-plane"); }

class PlaneMouseDraw : public ::testing::Test {
 protected:
  PlaneMouseDraw() { SetCurrentBackend(&backend_); }
  ~PlaneMouseDraw() override {
    if (window_) window_->Destroy();
    window_.reset();
    SetCurrentBackend(nullptr);
  }

  // The Euclidean plane shows -5..5 (40 pixels a unit); the disk -1.25..1.25; the half-plane -2..2 across and
  // -0.5..3.5 up.
  TKestEWin& Open(Model m) {
    if (window_) window_->Destroy();
    if (m == Model::HalfPlane) {
      window_ = std::make_unique<TKestEWin>(nullptr, "lik", 1, 1);
    } else {
      window_ = std::make_unique<TKest2Win>(nullptr, "lik", m == Model::Disk ? 1 : 0);
    }
    window_->Create();
    window_->SetFrame({0, 0, kSide, kSide});
    window_->SetFrame({0, 0, kSide, 2 * kSide - window_->ClientSize().height});
    window_->Show();
    window_->PaintPicture();
    if (m == Model::HalfPlane) {
      window_->GetView().SetViewCentre(0, 1.5L, 2);
    } else {
      window_->GetView().SetViewCentre(0, 0, m == Model::Disk ? 1.25L : 5);
    }
    window_->RecomputeView();
    window_->ProjectAllPoints(-1);
    window_->ClearModified();
    return *window_;
  }

  DevicePoint Screen(Point2 p) const {
    const View& view = window_->GetView();
    return {view.WorldToScreenX(p.x), view.WorldToScreenY(p.y)};
  }
  Point2 World(DevicePoint d) const { return window_->GetView().ScreenToWorld(d); }

  // A free point exactly at p; its number.
  short Free(Point2 p) {
    BaseFigure& f = window_->Figure();
    f.Points().Arrays().plane[f.Points().LastPoint() + 1] = p;
    EXPECT_EQ(window_->ExecuteStep(MakeFigureStep(STEP_FREE_POINT, {-1})), 0);
    return static_cast<short>(f.Points().LastPoint());
  }
  void Run(StepCode code, std::vector<short> operands) {
    operands.resize(6, 0);
    ASSERT_EQ(window_->ExecuteStep(MakeFigureStep(code, operands)), 0);
  }

  // Press at `from`, move through the points between (a few steps), release at `to`, with the tool.
  void Drag(int tool, Point2 from, Point2 to, int steps = 4) {
    window_->SetMouseToolMode(static_cast<int16_t>(tool));
    std::vector<DevicePoint> path;
    for (int k = 0; k <= steps; ++k) path.push_back(Screen(from + (to - from) * (static_cast<Real>(k) / steps)));
    backend_.DragMouse(*window_, path);
    backend_.ProcessEvents();
  }
  void RightClick(Point2 at) {
    window_->SetMouseToolMode(CM_TOOL_SEGMENTS);
    const DevicePoint d = Screen(at);
    backend_.PressMouse(*window_, d.x, d.y, MouseButton::Right);
    backend_.ReleaseMouse(*window_, d.x, d.y, MouseButton::Right);
    backend_.ProcessEvents();
  }

  Point2 P(int i) const { return window_->Figure().Plane(i); }
  const ConstructionStep& LastStep() const { return window_->History().DoneList().back(); }
  std::size_t Steps() const { return window_->History().DoneList().size(); }
  const SegmentRecord& Seg(int i) const { return window_->Figure().Objects().segments[i]; }

  IsolatedProgramFolders folders_;
  HeadlessBackend backend_;
  std::unique_ptr<TKestEWin> window_;
};

void ExpectNear(Point2 got, Point2 want, double tolerance) {
  EXPECT_NEAR(static_cast<double>(got.x), static_cast<double>(want.x), tolerance);
  EXPECT_NEAR(static_cast<double>(got.y), static_cast<double>(want.y), tolerance);
}

Real Dist(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Two points of each model, well inside it and apart.
std::vector<Point2> TwoPoints(Model m) {
  if (m == Model::Euclidean) return {{-2, -1}, {3, 2}};
  if (m == Model::Disk) return {{-0.5L, -0.2L}, {0.4L, 0.3L}};
  return {{-1, 1}, {1, 2}};
}

TEST_F(PlaneMouseDraw, ANewWindowDrawsSegments) {
  for (const Model m : {Model::Euclidean, Model::Disk, Model::HalfPlane}) {
    SCOPED_TRACE(Name(m));
    EXPECT_EQ(Open(m).MouseToolMode(), CM_TOOL_SEGMENTS);
  }
}

// Dragged from one point to another, each drawing tool makes its object between them, in every model.
TEST_F(PlaneMouseDraw, EachDrawingToolMakesItsObjectBetweenTwoPoints) {
  struct Case {
    int tool;
    StepCode code;
    bool openAtEnd, openAtStart;
  };
  const Case cases[] = {{CM_TOOL_SEGMENTS, STEP_SEGMENTS, false, false},
                        {CM_TOOL_RAYS, STEP_RAYS, true, false},
                        {CM_TOOL_LINES, STEP_LINES, true, true},
                        {CM_TOOL_CIRCLES, STEP_CIRCLE_CENTRE_POINT, false, false}};
  for (const Model m : {Model::Euclidean, Model::Disk, Model::HalfPlane}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << Name(m) << ", tool " << c.tool);
      TKestEWin& w = Open(m);
      const std::vector<Point2> p = TwoPoints(m);
      const short a = Free(p[0]);
      const short b = Free(p[1]);
      // Pressed and released two pixels off the points: within the reach of both.
      const Point2 off = World({2, 2}) - World({0, 0});
      Drag(c.tool, p[0] + off, p[1] - off);
      ASSERT_EQ(Steps(), 3u);
      EXPECT_EQ(LastStep().code, c.code);
      EXPECT_EQ(LastStep().operands[0], a);
      EXPECT_EQ(LastStep().operands[1], b);
      EXPECT_EQ(w.Points().LastPoint(), 1);
      if (c.tool == CM_TOOL_CIRCLES) {
        EXPECT_EQ(FindCircle(w.Figure(), a, b), 0);
        continue;
      }
      ASSERT_EQ(FindSegment(w.Figure(), a, b), 0);
      EXPECT_EQ(Seg(0).extendsAfterLast != 0, c.openAtEnd);
      EXPECT_EQ(Seg(0).extendsBeforeFirst != 0, c.openAtStart);
    }
  }
}

// A press or a release away from every point draws no line; the circle tool released on empty space makes a free
// point there and the circle through it, but never outside the hyperbolic model.
TEST_F(PlaneMouseDraw, ReleasedOnEmptySpace) {
  struct Case {
    const char* name;
    Model model;
    int tool;
    bool pressOnPoint;
    Point2 release;
    std::size_t steps;
  };
  const Case cases[] = {
      {"segment from nowhere", Model::Euclidean, CM_TOOL_SEGMENTS, false, {3, 2}, 1},
      {"segment to nowhere", Model::Euclidean, CM_TOOL_SEGMENTS, true, {3, 2}, 1},
      {"line to nowhere", Model::Disk, CM_TOOL_LINES, true, {0.4L, 0.3L}, 1},
      {"circle to empty space", Model::Euclidean, CM_TOOL_CIRCLES, true, {3, 2}, 3},
      {"circle to empty space in the disk", Model::Disk, CM_TOOL_CIRCLES, true, {0.4L, 0.3L}, 3},
      {"circle to empty space in the half-plane", Model::HalfPlane, CM_TOOL_CIRCLES, true, {1, 2}, 3},
      {"circle released outside the disk", Model::Disk, CM_TOOL_CIRCLES, true, {1.1L, 0.3L}, 1},
      {"circle released below the half-plane", Model::HalfPlane, CM_TOOL_CIRCLES, true, {1, -0.2L}, 1},
      {"circle released on its centre", Model::Euclidean, CM_TOOL_CIRCLES, true, {-2, -1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Open(c.model);
    const Point2 a = TwoPoints(c.model)[0];
    Free(a);
    const Point2 press = c.pressOnPoint ? a : a + (World({12, 0}) - World({0, 0}));
    Drag(c.tool, press, c.release);
    EXPECT_EQ(Steps(), c.steps);
    if (c.steps != 3) continue;
    EXPECT_EQ(w.History().DoneList()[1].code, STEP_FREE_POINT);
    EXPECT_EQ(LastStep().code, STEP_CIRCLE_CENTRE_POINT);
    // The new point is where the mouse was released, to the pixel.
    const Real pixel = w.GetView().UnitsPerPixel().x;
    ExpectNear(P(1), c.release, static_cast<double>(pixel));
  }
}

// Drawing over an existing line: the ray tool from A to B makes the segment AB the ray from A through B, from B to
// A the ray from B; the segment tool closes a line again; the line tool over a line deletes it with
// erase-on-redraw and else does nothing.
TEST_F(PlaneMouseDraw, DrawingAnExistingLineAgain) {
  struct Case {
    const char* name;
    StepCode made;
    int tool;
    bool fromA;
    bool erase;
    bool openAtEnd, openAtStart, alive;
    std::size_t newSteps;
  };
  const Case cases[] = {
      {"ray over a segment", STEP_SEGMENTS, CM_TOOL_RAYS, true, false, true, false, true, 1},
      {"ray backwards over a segment", STEP_SEGMENTS, CM_TOOL_RAYS, false, false, false, true, true, 1},
      {"ray backwards over a ray", STEP_RAYS, CM_TOOL_RAYS, false, false, false, true, true, 2},
      {"line over a segment", STEP_SEGMENTS, CM_TOOL_LINES, true, false, true, true, true, 2},
      {"segment over a line", STEP_LINES, CM_TOOL_SEGMENTS, false, false, false, false, true, 2},
      {"line over a line", STEP_LINES, CM_TOOL_LINES, true, false, true, true, true, 0},
      {"line over a line, erasing", STEP_LINES, CM_TOOL_LINES, true, true, true, true, false, 1},
      {"segment over a segment, erasing", STEP_SEGMENTS, CM_TOOL_SEGMENTS, false, true, false, false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Open(Model::Euclidean);
    w.eraseOnRedraw = c.erase;
    const Point2 A{-2, -1}, B{3, 2};
    const short a = Free(A);
    const short b = Free(B);
    Run(c.made, {a, b, -1});
    const std::size_t before = Steps();
    Drag(c.tool, c.fromA ? A : B, c.fromA ? B : A);
    EXPECT_EQ(Steps(), before + c.newSteps);
    EXPECT_EQ(w.Figure().Objects().segments.Last(), 0);
    EXPECT_EQ(Seg(0).alive != 0, c.alive);
    if (!c.alive) continue;
    EXPECT_EQ(Seg(0).extendsAfterLast != 0, c.openAtEnd);
    EXPECT_EQ(Seg(0).extendsBeforeFirst != 0, c.openAtStart);
  }
  // A circle drawn again is deleted with erase-on-redraw, else left alone.
  for (const bool erase : {false, true}) {
    TKestEWin& w = Open(Model::Euclidean);
    w.eraseOnRedraw = erase;
    const short a = Free({0, 0});
    const short b = Free({2, 0});
    Run(STEP_CIRCLE_CENTRE_POINT, {a, b, -1});
    Drag(CM_TOOL_CIRCLES, {0, 0}, {2, 0});
    EXPECT_EQ(Steps(), erase ? 4u : 3u) << erase;
    EXPECT_EQ(w.Figure().Objects().circles[0].alive != 0, !erase) << erase;
  }
}

// What a user does first: a triangle drawn with the segment tool from right-clicked points, a circle with the
// circle tool, right clicks where they cross for the meeting points, and a vertex dragged with everything made
// from it following.
TEST_F(PlaneMouseDraw, TriangleCircleMeetingsAndADraggedVertex) {
  TKestEWin& w = Open(Model::Euclidean);
  const Point2 corners[3] = {{-3, -2}, {3, -2}, {0, 3}};
  for (const Point2 c : corners) RightClick(c);
  ASSERT_EQ(w.Points().LastPoint(), 2);
  const Point2 A = P(0), B = P(1), C = P(2);
  Drag(CM_TOOL_SEGMENTS, A, B);
  Drag(CM_TOOL_SEGMENTS, B, C);
  Drag(CM_TOOL_SEGMENTS, C, A);
  ASSERT_EQ(w.Figure().Objects().segments.Last(), 2);
  // The circle about C through a new point on empty space, large enough to cut both sides from C.
  Drag(CM_TOOL_CIRCLES, C, C + Point2{0, -2.5L});
  ASSERT_EQ(w.Figure().Objects().circles.Last(), 0);
  const Point2 K = P(2);
  const Real r = Dist(P(3), K);
  // Right clicks on the circle where it crosses side CA and side BC make the two pairs of meetings.
  const std::size_t before = Steps();
  for (const Point2 end : {A, B}) {
    const Point2 cross = K + (end - K) * (r / Dist(end, K));
    RightClick(cross);
  }
  ASSERT_EQ(Steps(), before + 2);
  EXPECT_EQ(w.History().DoneList()[before].code, STEP_LINE_CIRCLE_INTERSECTION);
  EXPECT_EQ(LastStep().code, STEP_LINE_CIRCLE_INTERSECTION);
  // Each line meets the circle once within the segment: one point made, one slot kept, per click.
  int made = 0;
  for (int i = 4; i <= w.Points().LastPoint(); ++i) made += w.Points().PointExists(i) ? 1 : 0;
  EXPECT_EQ(made, 2);
  // Drag the vertex C; every meeting stays on the circle about C and on its side.
  const Point2 to = C + Point2{1, 0.5L};
  Drag(CM_TOOL_DRAG_VERTEX, C, to, 6);
  const Real pixel = w.GetView().UnitsPerPixel().x;
  ExpectNear(P(2), to, static_cast<double>(pixel));
  const Real radius = Dist(P(3), P(2));
  for (int i = 4; i <= w.Points().LastPoint(); ++i) {
    if (!w.Points().PointExists(i)) continue;
    EXPECT_NEAR(static_cast<double>(Dist(P(i), P(2))), static_cast<double>(radius), 1e-12) << i;
  }
  EXPECT_TRUE(w.IsModified());
  EXPECT_FALSE(w.MouseGestureUnderWay());
}

}  // namespace
