// The left-button tools of a plane window on the headless back end, driven by pressed, moved and released mouse
// events: segments, rays, lines and circles drawn with a rubber band in the Euclidean plane and both hyperbolic
// models, lines drawn again, and points dragged (free, in a rigid group, on a segment or circle, made from others).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "figure/ObjectLookup.h"
#include "figure/StepCodes.h"
#include "base/Angles.h"
#include "draw/TextItem.h"
#include "kernel/HyperbolicModels.h"
#include "plane/model/PlaneFigure.h"
#include "plane/TKest2Win.h"
#include "platform/headless/HeadlessBackend.h"
#include "resources/CommandIds.h"
#include "tests/support/FigureSteps.h"
#include "tests/support/FreePoints.h"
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
  short Free(Point2 p) { return ::Free(*window_, p); }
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
  // The world place of the pixel a drag to p is released on.
  Point2 Released(Point2 p) const { return World(Screen(p)); }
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

// The point at distance r from c in the direction of m.
Point2 Towards(Point2 c, Real r, Point2 m) {
  const Real d = Dist(c, m);
  return {c.x + (m.x - c.x) * r / d, c.y + (m.y - c.y) * r / d};
}

// Hyperbolic distance in the disk: acosh(1 + 2 |u - v|^2 / ((1 - |u|^2)(1 - |v|^2))).
double DiskDistance(Point2 u, Point2 v) {
  const double dx = static_cast<double>(u.x - v.x), dy = static_cast<double>(u.y - v.y);
  const double nu = static_cast<double>(u.x * u.x + u.y * u.y), nv = static_cast<double>(v.x * v.x + v.y * v.y);
  return std::acosh(1 + 2 * (dx * dx + dy * dy) / ((1 - nu) * (1 - nv)));
}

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
    w.figureOptions.eraseOnRedraw = c.erase;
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
    w.figureOptions.eraseOnRedraw = erase;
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

// The grid option: switched on, every free point goes to its nearest node (halves toward zero) and the figure is
// replayed from the moved points; points made from others or sliding on a line are not rounded; switched off,
// nothing moves.
TEST_F(PlaneMouseDraw, SwitchingGridNodesOnRoundsTheFreePoints) {
  TKestEWin& w = Open(Model::Euclidean);
  CommandState state;
  ASSERT_TRUE(w.QueryCommand(CM_SNAP_TO_GRID, state));
  EXPECT_FALSE(state.checked.value_or(true));
  struct Case {
    Point2 at, node;
  };
  const Case cases[] = {{{2.4L, -0.6L}, {2, -1}},  {{2.5L, -2.5L}, {2, -2}},   {{-2.51L, 0.49L}, {-3, 0}},
                        {{0.5L, -0.5L}, {0, 0}},   {{-1, 3}, {-1, 3}}};
  for (const Case& c : cases) Free(c.at);
  // On the segment between the first two: the point at the typed ratio one half, and a sliding point a third of
  // the way along.
  Run(STEP_SEGMENTS, {0, 1, -1});
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POINT_ON_SEGMENT, {0, 1, 0}, {"1/2"})), 0);
  w.Points().Definition(w.Points().LastPoint() + 1).parameter = 1.0L / 3;
  Run(STEP_MOVABLE_POINT_ON_SEGMENT, {0, 1, 0});
  const int mid = 5, onSegment = 6;
  w.HandleCommand(CM_SNAP_TO_GRID);
  ASSERT_TRUE(w.QueryCommand(CM_SNAP_TO_GRID, state));
  EXPECT_TRUE(state.checked.value_or(false));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(P(i).x, cases[i].node.x);
    EXPECT_EQ(P(i).y, cases[i].node.y);
  }
  // Replayed from the nodes: the midpoint of (2, -1) and (2, -2), a third of the way from (2, -1).
  ExpectNear(P(mid), {2, -1.5L}, 1e-15);
  ExpectNear(P(onSegment), {2, -1 - 1.0L / 3}, 1e-15);
  EXPECT_TRUE(w.IsModified());
  // Off again: nothing moves, and a point dragged then stays where it is let go.
  w.HandleCommand(CM_SNAP_TO_GRID);
  ASSERT_TRUE(w.QueryCommand(CM_SNAP_TO_GRID, state));
  EXPECT_FALSE(state.checked.value_or(true));
  EXPECT_EQ(P(0).x, 2);
  Drag(CM_TOOL_DRAG_VERTEX, {-1, 3}, {-1.6L, 2.3L});
  ExpectNear(P(4), {-1.6L, 2.3L}, 1e-12);
}

// With the option on, what the mouse makes or lets go sits on a node: a right-clicked free point, the free point a
// circle is released on, a dragged free point (2.4, -0.6 ends at 2, -1); a point dragged along a segment keeps its
// place on it.
TEST_F(PlaneMouseDraw, WithGridNodesOnMouseMadePointsSitOnNodes) {
  TKestEWin& w = Open(Model::Euclidean);
  w.HandleCommand(CM_SNAP_TO_GRID);
  RightClick({1.3L, -2.7L});
  ASSERT_EQ(w.Points().LastPoint(), 0);
  EXPECT_EQ(P(0).x, 1);
  EXPECT_EQ(P(0).y, -3);
  Drag(CM_TOOL_CIRCLES, {1, -3}, {3.2L, -1.4L});
  ASSERT_EQ(w.Points().LastPoint(), 1);
  EXPECT_EQ(P(1).x, 3);
  EXPECT_EQ(P(1).y, -1);
  EXPECT_EQ(FindCircle(w.Figure(), 0, 1), 0);
  Drag(CM_TOOL_DRAG_VERTEX, {3, -1}, {2.4L, -0.6L});
  EXPECT_EQ(P(1).x, 2);
  EXPECT_EQ(P(1).y, -1);
  // The circle follows its point to the node.
  EXPECT_NEAR(static_cast<double>(w.CircleRadius(0)), std::sqrt(5.0), 1e-15);
  Drag(CM_TOOL_SEGMENTS, {1, -3}, {2, -1});
  ASSERT_EQ(w.Figure().Objects().segments.Last(), 0);
  w.Points().Definition(w.Points().LastPoint() + 1).parameter = 0.5L;
  Run(STEP_MOVABLE_POINT_ON_SEGMENT, {0, 1, 0});
  const int slider = w.Points().LastPoint();
  // Along the segment from (1, -3) to (2, -1) to about t = 0.7: not pulled to a node.
  Drag(CM_TOOL_DRAG_VERTEX, P(slider), {1.7L, -1.6L});
  const Point2 m = Released({1.7L, -1.6L});
  const Real t = ((m.x - 1) * 1 + (m.y + 3) * 2) / 5;
  ExpectNear(P(slider), {1 + t, -3 + 2 * t}, 1e-12);
  EXPECT_NEAR(static_cast<double>(w.Points().Definition(slider).parameter), static_cast<double>(t), 1e-12);
  EXPECT_NEAR(static_cast<double>(t), 0.7, 0.02);
}

// In the hyperbolic models a node outside the model, or on its edge, is no place for a point: such a point stays.
TEST_F(PlaneMouseDraw, GridNodesNeverTakeAPointOutOfTheHyperbolicPlane) {
  struct Case {
    const char* name;
    Model model;
    Point2 at, after;
  };
  const Case cases[] = {
      {"disk, to the centre", Model::Disk, {0.3L, -0.2L}, {0, 0}},
      {"disk, node on the rim", Model::Disk, {0.7L, 0.2L}, {0.7L, 0.2L}},
      {"disk, node beyond the rim", Model::Disk, {0.6L, 0.6L}, {0.6L, 0.6L}},
      {"half-plane, inside", Model::HalfPlane, {1.4L, 1.6L}, {1, 2}},
      {"half-plane, node on the edge", Model::HalfPlane, {-1.4L, 0.4L}, {-1.4L, 0.4L}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Open(c.model);
    Free(c.at);
    w.HandleCommand(CM_SNAP_TO_GRID);
    EXPECT_EQ(P(0).x, c.after.x);
    EXPECT_EQ(P(0).y, c.after.y);
  }
}

// The rotation tool turns a free point about the centre set by a right click so that it keeps its distance and
// points where the mouse is; a right click near a point makes that point the centre.
TEST_F(PlaneMouseDraw, TheRotationToolTurnsAFreePointAboutTheCentre) {
  TKestEWin& w = Open(Model::Euclidean);
  const short a = Free({3, 1});
  const short c = Free({-1, -1});
  w.SetMouseToolMode(CM_TOOL_ROTATE);
  // Right click on empty space at (1, 1): the centre is there.
  const DevicePoint at = Screen({1, 1});
  backend_.PressMouse(*window_, at.x, at.y, MouseButton::Right);
  backend_.ReleaseMouse(*window_, at.x, at.y, MouseButton::Right);
  backend_.ProcessEvents();
  ExpectNear(w.RotationCentre(), {1, 1}, 1e-12);
  Drag(CM_TOOL_ROTATE, {3, 1}, {1, 4});
  // Two from the centre, straight up from it (towards the place of the pixel released on).
  ExpectNear(P(a), Towards({1, 1}, 2, Released({1, 4})), 1e-12);
  EXPECT_TRUE(w.IsModified());
  // A right click three pixels off C takes C itself as the centre; turning A a quarter turn back about it.
  const DevicePoint nearC = Screen({-1, -1});
  backend_.PressMouse(*window_, nearC.x + 3, nearC.y, MouseButton::Right);
  backend_.ReleaseMouse(*window_, nearC.x + 3, nearC.y, MouseButton::Right);
  backend_.ProcessEvents();
  ExpectNear(w.RotationCentre(), P(c), 0);
  const Real r = Dist(P(a), P(c));  // from (-1, -1) to (1, 3): sqrt(20)
  Drag(CM_TOOL_ROTATE, P(a), {-1, -4});
  ExpectNear(P(a), Towards(P(c), r, Released({-1, -4})), 1e-12);
  EXPECT_NEAR(static_cast<double>(P(a).y), static_cast<double>(-1 - r), 1e-3);
  EXPECT_EQ(w.Points().LastPoint(), 1);
}

// A point of a rigid group turns its whole group by the same angle; points on lines and points made from others do
// not turn, nor does the centre itself. In the disk the turn is a hyperbolic rotation about the centre.
TEST_F(PlaneMouseDraw, TheRotationToolTurnsRigidGroupsAndNothingElse) {
  {
    SCOPED_TRACE("rigid group");
    TKestEWin& w = Open(Model::Euclidean);
    Run(STEP_RANDOM_ISOSCELES_TRIANGLE, {0, 0, 0, 0, 0, 0});
    ASSERT_GT(w.Points().Definition(0).group, 0);
    const Point2 before[3] = {P(0), P(1), P(2)};
    // The centre is the origin until one is set; vertex 0 is turned towards a place a quarter turn on from it.
    const Point2 to{-before[0].y, before[0].x};
    Drag(CM_TOOL_ROTATE, before[0], to, 8);
    const Point2 mouse = Released(to);
    const Real turn = std::atan2(mouse.y, mouse.x) - std::atan2(before[0].y, before[0].x);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const Point2 want{before[i].x * std::cos(turn) - before[i].y * std::sin(turn),
                        before[i].x * std::sin(turn) + before[i].y * std::cos(turn)};
      ExpectNear(P(i), want, 1e-9);
    }
  }
  {
    SCOPED_TRACE("points that do not turn");
    TKestEWin& w = Open(Model::Euclidean);
    const short a = Free({2, 0});
    const short b = Free({4, 0});
    Run(STEP_SEGMENTS, {a, b, -1});
    w.Points().Definition(w.Points().LastPoint() + 1).parameter = 0.5L;
    Run(STEP_MOVABLE_POINT_ON_SEGMENT, {a, b, 0});
    const short centre = Free({0, 0});
    const std::size_t steps = Steps();
    w.ClearModified();
    for (const Point2 from : {Point2{3, 0}, Point2{0, 0}}) {
      Drag(CM_TOOL_ROTATE, from, {0, 3});
      EXPECT_EQ(Steps(), steps);
    }
    ExpectNear(P(2), {3, 0}, 1e-12);
    ExpectNear(P(centre), {0, 0}, 0);
    EXPECT_FALSE(w.IsModified());
  }
  {
    SCOPED_TRACE("disk");
    TKestEWin& w = Open(Model::Disk);
    const short a = Free({0.5L, 0});
    const short c = Free({0, 0.3L});
    Drag(CM_TOOL_ROTATE, {0.5L, 0}, {0, -0.5L}, 8);
    // About the origin the hyperbolic rotation is the Euclidean one.
    ExpectNear(P(a), Towards({0, 0}, 0.5L, Released({0, -0.5L})), 1e-9);
    // About C: the hyperbolic distance to C is kept.
    w.SetRotationCentre(P(c));
    const double d = DiskDistance(P(a), P(c));
    Drag(CM_TOOL_ROTATE, P(a), {0.1L, -0.4L}, 8);
    EXPECT_NEAR(DiskDistance(P(a), P(c)), d, 1e-9);
    // and A lies on the hyperbolic ray from C towards the mouse: the angle there is 0.
    EXPECT_NEAR(static_cast<double>(HyperbolicVertexAngle(HyperbolicModel::Disk, P(a), P(c), {0.1L, -0.4L})), 0, 1e-6);
  }
}

// A point on a segment slides along it but not past a closed end, unless the line runs on there or the figure lets
// lines grow; a point on a circle goes round it to the mouse's direction.
TEST_F(PlaneMouseDraw, PointsOnLinesAndCirclesSlideAlongThem) {
  struct Case {
    const char* name;
    StepCode line;
    bool autoExtend;
    Point2 to;
    int moves;  // the moves of the drag: one of them reaches the end exactly
    Real x;     // where the point ends on the x-axis
  };
  // A move that would take the point past a closed end is refused: it stays where the last move left it.
  const Case cases[] = {
      {"segment, past its end", STEP_SEGMENTS, false, {4.5L, 1}, 5, 4},
      {"segment, past its start", STEP_SEGMENTS, false, {-2, 1}, 4, 0},
      {"segment, within", STEP_SEGMENTS, false, {3, -1}, 4, 3},
      {"ray, past its end", STEP_RAYS, false, {4.5L, 1}, 5, 4.5L},
      {"ray, past its start", STEP_RAYS, false, {-2, 1}, 4, 0},
      {"line, past its start", STEP_LINES, false, {-2, 1}, 4, -2},
      {"segment growing with the figure", STEP_SEGMENTS, true, {4.5L, 1}, 5, 4.5L},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Open(Model::Euclidean);
    static_cast<PlaneFigure&>(w.Figure()).SetAutoExtendLines(c.autoExtend);
    const short a = Free({0, 0});
    const short b = Free({4, 0});
    Run(c.line, {a, b, -1});
    w.Points().Definition(2).parameter = 0.5L;
    Run(STEP_MOVABLE_POINT_ON_SEGMENT, {a, b, 0});
    Drag(CM_TOOL_DRAG_VERTEX, {2, 0}, c.to, c.moves);
    ExpectNear(P(2), {c.x, 0}, 1e-12);
    EXPECT_NEAR(static_cast<double>(w.Points().Definition(2).parameter), static_cast<double>(c.x / 4), 1e-12);
    // Replayed from the stored position, it stays there.
    w.Figure().RebuildFigure(nullptr);
    ExpectNear(P(2), {c.x, 0}, 1e-12);
  }
  TKestEWin& w = Open(Model::Euclidean);
  const short k = Free({0, 0});
  const short q = Free({2, 0});
  Run(STEP_CIRCLE_CENTRE_POINT, {k, q, -1});
  // A quarter turn from Q: at (0, 2).
  w.Points().Definition(2).parameter = PI / 2;
  Run(STEP_MOVABLE_POINT_ON_CIRCLE, {k, q, 0});
  ExpectNear(P(2), {0, 2}, 1e-12);
  Drag(CM_TOOL_DRAG_VERTEX, {0, 2}, {-1.5L, 3});
  ExpectNear(P(2), Towards({0, 0}, 2, Released({-1.5L, 3})), 1e-12);
}

// A point made from others cannot move by itself: in the Euclidean plane the view follows the mouse instead (the
// figure stays where it is and the grabbed place stays under the mouse); in the disk the whole figure moves by the
// hyperbolic translation that takes the point to the mouse, every distance kept. A rigid group moves as one.
TEST_F(PlaneMouseDraw, DerivedPointsAndRigidGroupsMoveTheWholeOfWhatTheyBelongTo) {
  {
    SCOPED_TRACE("Euclidean, a meeting of two segments");
    TKestEWin& w = Open(Model::Euclidean);
    const short a = Free({-2, -2}), b = Free({2, 2}), c = Free({-2, 2}), d = Free({2, -2});
    Run(STEP_SEGMENTS, {a, b, -1});
    Run(STEP_SEGMENTS, {c, d, -1});
    Run(STEP_LINE_LINE_INTERSECTION, {a, b, c, d, 0, 1});
    ASSERT_LT(w.Points().Definition(4).group, 0);
    const Point2 centre = w.GetView().Centre();
    const DevicePoint from = Screen({0, 0});
    // 40 pixels to the right and 60 up (a unit is 40 pixels).
    Drag(CM_TOOL_DRAG_VERTEX, {0, 0}, {1, 1.5L});
    ExpectNear(P(4), {0, 0}, 0);
    ExpectNear(P(0), {-2, -2}, 0);
    // The view's centre went the other way, by as much as the mouse moved, and the meeting is under the mouse.
    ExpectNear(w.GetView().Centre(), centre - Point2{1, 1.5L}, 0.03);
    const DevicePoint now = Screen({0, 0});
    EXPECT_NEAR(now.x, from.x + 40, 1);
    EXPECT_NEAR(now.y, from.y - 60, 1);
  }
  {
    SCOPED_TRACE("disk, a meeting of two segments");
    Open(Model::Disk);
    const short a = Free({-0.5L, -0.4L}), b = Free({0.5L, 0.4L}), c = Free({-0.5L, 0.4L}), d = Free({0.5L, -0.4L});
    Run(STEP_SEGMENTS, {a, b, -1});
    Run(STEP_SEGMENTS, {c, d, -1});
    Run(STEP_LINE_LINE_INTERSECTION, {a, b, c, d, 0, 1});
    ExpectNear(P(4), {0, 0}, 1e-12);
    std::vector<double> distances;
    for (int i = 0; i < 4; ++i) distances.push_back(DiskDistance(P(i), P(4)));
    const Point2 to{0.3L, 0.2L};
    Drag(CM_TOOL_DRAG_VERTEX, {0, 0}, to, 6);
    ExpectNear(P(4), Released(to), 1e-9);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(DiskDistance(P(i), P(4)), distances[static_cast<std::size_t>(i)], 1e-9) << i;
  }
  {
    SCOPED_TRACE("Euclidean, a rigid group");
    Open(Model::Euclidean);
    Run(STEP_RANDOM_ISOSCELES_TRIANGLE, {0, 0, 0, 0, 0, 0});
    const Point2 before[3] = {P(0), P(1), P(2)};
    const Point2 to = before[0] + Point2{1, -0.5L};
    Drag(CM_TOOL_DRAG_VERTEX, before[0], to);
    ExpectNear(P(0), Released(to), 1e-12);
    const Point2 shift = P(0) - before[0];
    for (int i = 1; i < 3; ++i) ExpectNear(P(i) - before[i], shift, 1e-12);
  }
}

// A point on a polygon goes to where the ray from the vertices' centroid through the mouse crosses the outline, and
// keeps that place as its share of the perimeter.
TEST_F(PlaneMouseDraw, APointOnAPolygonFollowsTheRayFromItsCentroid) {
  TKestEWin& w = Open(Model::Euclidean);
  for (const Point2 v : {Point2{0, 0}, Point2{4, 0}, Point2{4, 4}, Point2{0, 4}}) Free(v);
  w.Points().Definition(4).parameter = 0.1L;
  ASSERT_EQ(w.ExecuteStep(MakeFigureStep(STEP_POINT_ON_POLYGON, {0, 1, 2, 3, -1}, {"ABCD"})), 0);
  ExpectNear(P(4), {1.6L, 0}, 1e-12);
  struct Case {
    Point2 to;
    Point2 at;
    Real share;
  };
  // From the centroid (2, 2): towards (5, 2) the second side at (4, 2); towards (2, 6) the third at (2, 4); towards
  // (-1, -1) the corner (0, 0) itself, the start of the first side.
  const Case cases[] = {{{4.8L, 2}, {4, 2}, 6.0L / 16}, {{2, 4.8L}, {2, 4}, 10.0L / 16}, {{-1, -1}, {0, 0}, 0}};
  Point2 from = P(4);
  for (const Case& c : cases) {
    Drag(CM_TOOL_DRAG_VERTEX, from, c.to);
    ExpectNear(P(4), c.at, 1e-12);
    EXPECT_NEAR(static_cast<double>(w.Points().Definition(4).parameter), static_cast<double>(c.share), 1e-12);
    from = P(4);
  }
}

// In the disk a point on an equidistant curve goes to the curve's place on the ray from the centre of the circle
// that draws it through the mouse; a point on a horocycle goes round it the same way but never across the point
// where the horocycle touches the disk's rim.
TEST_F(PlaneMouseDraw, PointsOnHyperbolicCurvesFollowTheMouse) {
  {
    SCOPED_TRACE("equidistant curve");
    TKestEWin& w = Open(Model::Disk);
    const short a = Free({-0.5L, 0}), b = Free({0.5L, 0}), p = Free({0, 0.3L});
    Run(STEP_SEGMENTS, {a, b, -1});
    Run(STEP_EQUIDISTANT_CURVE, {0, p});
    // A quarter of the way along the arc through (-1, 0), (0, 0.3) and (1, 0), whose circle has its centre at
    // (0, c), c = (0.09 - 1) / 0.6, and the radius 0.3 - c.
    w.Points().Definition(3).parameter = 0.25L;
    Run(STEP_MOVABLE_POINT_ON_EQUIDISTANT, {0});
    const Real c = (0.09L - 1) / 0.6L;
    EXPECT_NEAR(static_cast<double>(Dist(P(3), {0, c})), static_cast<double>(0.3L - c), 1e-12);
    EXPECT_LT(P(3).x, -0.1L);
    const Point2 to{0.5L, 0.6L};
    Drag(CM_TOOL_DRAG_VERTEX, P(3), to, 6);
    const Point2 x = Towards({0, c}, 0.3L - c, Released(to));
    ExpectNear(P(3), x, 1e-9);
    // On the curve: as far from the x-axis as (0, 0.3) is.
    const double xx = static_cast<double>(x.x), xy = static_cast<double>(x.y);
    EXPECT_NEAR(2 * xy / (1 - xx * xx - xy * xy), 2 * 0.3 / (1 - 0.09), 1e-9);
  }
  {
    SCOPED_TRACE("horocycle");
    TKestEWin& w = Open(Model::Disk);
    const short a = Free({0, 0}), b = Free({0.5L, 0});
    Run(STEP_SEGMENTS, {a, b, -1});
    Run(STEP_HOROCYCLE, {a, b, 0, a});
    // The circle of radius 1/2 about (0, 1/2), touching the rim at (0, 1); half a turn from its point (1/2, 1/2).
    w.Points().Definition(2).parameter = 0.5L;
    Run(STEP_MOVABLE_POINT_ON_HOROCYCLE, {0});
    ExpectNear(P(2), {-0.5L, 0.5L}, 1e-12);
    Drag(CM_TOOL_DRAG_VERTEX, {-0.5L, 0.5L}, {-0.3L, 0.2L});
    ExpectNear(P(2), Towards({0, 0.5L}, 0.5L, Released({-0.3L, 0.2L})), 1e-9);
    // Up over the top towards the right: it stops before (0, 1).
    const std::vector<Point2> path = {P(2), {-0.45L, 0.8L}, {-0.2L, 0.95L}, {0.2L, 0.95L}, {0.45L, 0.8L}, {0.5L, 0.5L}};
    std::vector<DevicePoint> pixels;
    for (const Point2 q : path) pixels.push_back(Screen(q));
    w.SetMouseToolMode(CM_TOOL_DRAG_VERTEX);
    backend_.DragMouse(*window_, pixels);
    backend_.ProcessEvents();
    ExpectNear(P(2), Towards({0, 0.5L}, 0.5L, Released({-0.2L, 0.95L})), 1e-9);
    EXPECT_LT(P(2).x, 0);
  }
}

// In the disk a right click where two horocycles cross makes their meeting there; the other meeting is the point
// both already pass through, which is not made again.
TEST_F(PlaneMouseDraw, ARightClickWhereTwoHorocyclesCrossMakesTheirMeeting) {
  TKestEWin& w = Open(Model::Disk);
  const short a = Free({0, 0}), b = Free({0.5L, 0}), c = Free({0, 0.5L});
  Run(STEP_SEGMENTS, {a, b, -1});
  Run(STEP_SEGMENTS, {a, c, -1});
  // The circles of radius 1/2 about (0, 1/2) and about (-1/2, 0), both through the centre.
  Run(STEP_HOROCYCLE, {a, b, 0, a});
  Run(STEP_HOROCYCLE, {a, c, 1, a});
  const std::size_t steps = Steps();
  RightClick({-0.49L, 0.5L});
  ASSERT_EQ(Steps(), steps + 1);
  EXPECT_EQ(LastStep().code, STEP_HOROCYCLE_HOROCYCLE_INTERSECTION);
  EXPECT_EQ(LastStep().operands[2], a);
  int made = 0;
  for (int i = 3; i <= w.Points().LastPoint(); ++i) {
    if (!w.Points().PointExists(i)) continue;
    ++made;
    ExpectNear(P(i), {-0.5L, 0.5L}, 1e-12);
  }
  EXPECT_EQ(made, 1);
}

}  // namespace

namespace {

// While a point is dragged or turned, the points of the temporary trace leave a dot at every move where they are
// then, and with the data window on the moves add rows of the shown measures.
TEST_F(PlaneMouseDraw, DragsAndRotationsLeaveTheTrailAndDataRows) {
  struct Case {
    const char* name;
    int tool;
    Point2 to;
  };
  const Case cases[] = {{"drag", CM_TOOL_DRAG_VERTEX, {2, 3}}, {"rotation", CM_TOOL_ROTATE, {-1, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKestEWin& w = Open(Model::Euclidean);
    const short a = Free({0, 0});
    const short b = Free({3, 0});
    Run(STEP_SEGMENTS, {a, b, -1});
    std::array<int16_t, TEMPORARY_TRACE_POINTS + 1> traced;
    traced.fill(-1);
    traced[0] = b;
    w.SetTemporaryTracePoints(traced);
    // B's coordinates, shown.
    TextItem place;
    place.text = "B";
    place.displayMode = 1;
    w.ValueTexts() = {place};
    ASSERT_TRUE(w.ExecuteCommand(CM_DATA_WINDOW));
    const std::size_t rows = w.DataTable().size();
    w.ClearTrail();
    // The rotation turns B about the origin.
    w.SetRotationCentre({0, 0});
    constexpr int kMoves = 4;
    Drag(c.tool, P(b), c.to, kMoves);
    ASSERT_GE(w.Trail().size(), 2u);
    ExpectNear(w.Trail().back().world, P(b), 1e-12);
    // Each dot is where B was after a move: they differ.
    EXPECT_NE(w.Trail().front().world.x, w.Trail().back().world.x);
    EXPECT_GE(w.DataTable().size(), rows + 2);
    EXPECT_EQ(w.DataTable().back().columns[0], P(b).x);
    EXPECT_EQ(w.DataTable().back().columns[1], P(b).y);
  }
}

}  // namespace

namespace {

// "Produljuj crte do presjeka" (1156): switched off, the points that sit outside their segment's drawn part come
// back to its middle; the others stay.
TEST_F(PlaneMouseDraw, SwitchingAutomaticExtensionOffBringsPointsBackOntoTheirLines) {
  TKestEWin& w = Open(Model::Euclidean);
  const short a = Free({0, 0});
  const short b = Free({4, 0});
  Run(STEP_SEGMENTS, {a, b, -1});
  const Real placed[3] = {0.25L, 0.5L, 0.75L};
  for (const Real t : placed) {
    w.Points().Definition(w.Points().LastPoint() + 1).parameter = t;
    Run(STEP_MOVABLE_POINT_ON_SEGMENT, {a, b, 0});
  }
  CommandState state;
  ASSERT_TRUE(w.QueryCommand(CM_AUTO_EXTEND, state));
  EXPECT_EQ(state.checked, std::optional<bool>(false));
  ASSERT_TRUE(w.ExecuteCommand(CM_AUTO_EXTEND));
  EXPECT_TRUE(static_cast<PlaneFigure&>(w.Figure()).AutoExtendLines());
  ASSERT_TRUE(w.QueryCommand(CM_AUTO_EXTEND, state));
  EXPECT_EQ(state.checked, std::optional<bool>(true));
  // Beyond either end, as a drag with the lines growing leaves them.
  w.Points().Definition(2).parameter = 1.0000001L;
  w.Points().Definition(3).parameter = -0.2L;
  w.Figure().RebuildFigure(nullptr);
  ExpectNear(P(3), {-0.8L, 0}, 1e-12);
  ASSERT_TRUE(w.ExecuteCommand(CM_AUTO_EXTEND));
  EXPECT_FALSE(static_cast<PlaneFigure&>(w.Figure()).AutoExtendLines());
  EXPECT_EQ(w.Points().Definition(2).parameter, 0.5L);
  EXPECT_EQ(w.Points().Definition(3).parameter, 0.5L);
  EXPECT_EQ(w.Points().Definition(4).parameter, 0.75L);
  ExpectNear(P(2), {2, 0}, 1e-12);
  ExpectNear(P(3), {2, 0}, 1e-12);
  ExpectNear(P(4), {3, 0}, 1e-12);
  EXPECT_TRUE(w.IsModified());
}

}  // namespace
