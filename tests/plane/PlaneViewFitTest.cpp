// Fitting the plane view to the figure, in the Euclidean window and both hyperbolic models: the box each figure
// asks for, the grow-only fit after a construction, and the disk model's view that never moves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "figure/StepCodes.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "tests/plane/PlaneWindowsFixture.h"

namespace {

struct Box {
  Real cx, cy, hw, hh;
};

// A plane window that notes every view box it is asked for.
class RecordingWindow : public TKest2Win {
 public:
  using TKest2Win::TKest2Win;
  void SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) override {
    asked.push_back({cx, cy, halfWidth, halfHeight});
    TKest2Win::SetViewBox(cx, cy, halfWidth, halfHeight, exact);
  }
  std::vector<Box> asked;
};

void AddFreePoint(BaseFigure& f, Point2 p) {
  f.Points().Arrays().plane[f.Points().LastPoint() + 1] = p;
  ConstructionStep step;
  NewConstructionStep(step, STEP_FREE_POINT);
  ASSERT_EQ(f.ExecuteNewStep(step), 0);
}

void AddCircle(BaseFigure& f, short centre, short on) {
  ConstructionStep step;
  NewConstructionStep(step, STEP_CIRCLE_CENTRE_POINT, centre, on, -1, 0, 0, 0);
  ASSERT_EQ(f.ExecuteNewStep(step), 0);
}

void ExpectBox(const Box& got, const Box& want) {
  EXPECT_NEAR(static_cast<double>(got.cx), static_cast<double>(want.cx), 1e-12);
  EXPECT_NEAR(static_cast<double>(got.cy), static_cast<double>(want.cy), 1e-12);
  EXPECT_NEAR(static_cast<double>(got.hw), static_cast<double>(want.hw), 1e-12);
  EXPECT_NEAR(static_cast<double>(got.hh), static_cast<double>(want.hh), 1e-12);
}

class PlaneViewFit : public PlaneWindowsTest {};

TEST_F(PlaneViewFit, TheFigureFillsThreeQuartersOfTheView) {
  struct Case {
    const char* name;
    std::vector<Point2> points;
    bool circle;  // about the first point through the second
    Box want;
  };
  const Case cases[] = {
      {"a single point", {{3, 4}}, false, {3, 4, 0.13L, 0.13L}},
      {"two points", {{0, 0}, {4, 2}}, false, {2, 1, 2.6L, 1.3L}},
      {"a circle of radius 10", {{0, 0}, {10, 0}}, true, {0, 0, 13, 13}},
      {"an arc counts as its full circle", {{1, 1}, {1, 3}}, true, {1, 1, 2.6L, 2.6L}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingWindow& w = ShownWindow<RecordingWindow>();
    for (const Point2 p : c.points) AddFreePoint(w.Figure(), p);
    if (c.circle) AddCircle(w.Figure(), 0, 1);
    w.asked.clear();
    w.FitViewToFigure(0);
    ASSERT_EQ(w.asked.size(), 1u);
    ExpectBox(w.asked[0], c.want);
  }
}

TEST_F(PlaneViewFit, GrowOnlyWidensTheViewOnlyForWhatLiesOutside) {
  RecordingWindow& w = ShownWindow<RecordingWindow>();  // -5..5 both ways
  AddFreePoint(w.Figure(), {4, -4});
  w.asked.clear();
  const Point2 centre = w.GetView().Centre();
  const Point2 half = w.GetView().HalfSizes();
  w.FitViewToFigure(1);
  EXPECT_TRUE(w.asked.empty());
  EXPECT_EQ(w.GetView().Centre().x, centre.x);
  EXPECT_EQ(w.GetView().HalfSizes().x, half.x);
  EXPECT_EQ(w.GetView().HalfSizes().y, half.y);
  // A point at (8, 0): the box -5..8 by -5..5 at 0.6 of its size.
  AddFreePoint(w.Figure(), {8, 0});
  w.FitViewToFigure(1);
  ASSERT_EQ(w.asked.size(), 1u);
  ExpectBox(w.asked[0], {1.5L, 0, 7.8L, 6});
}

TEST_F(PlaneViewFit, AnEmptyFigureLeavesTheViewAlone) {
  RecordingWindow& w = ShownWindow<RecordingWindow>();
  w.FitViewToFigure(0);
  EXPECT_TRUE(w.asked.empty());
}

// A half-plane window that notes the view boxes it is asked for.
class RecordingHalfPlane : public TKestEWin {
 public:
  RecordingHalfPlane() : TKestEWin(nullptr, "lik", 1, 1) {}
  void SetViewBox(Real cx, Real cy, Real halfWidth, Real halfHeight, bool exact) override {
    asked.push_back({cx, cy, halfWidth, halfHeight});
    TKestEWin::SetViewBox(cx, cy, halfWidth, halfHeight, exact);
  }
  std::vector<Box> asked;
};

// The half-plane fits the model circle itself: the one about i through 2i is the Euclidean circle over i/2 and
// 2i (both ln 2 from i), centre 1.25 i and radius 0.75.
TEST_F(PlaneViewFit, TheHalfPlaneFitsItsModelCirclesAndTheDiskNeverMoves) {
  RecordingHalfPlane half;
  half.Create();
  half.SetFrame({0, 0, 400, 400});
  half.Show();
  AddFreePoint(half.Figure(), {0, 1});
  AddFreePoint(half.Figure(), {0, 2});
  AddCircle(half.Figure(), 0, 1);
  half.asked.clear();
  half.FitViewToFigure(0);
  ASSERT_EQ(half.asked.size(), 1u);
  ExpectBox(half.asked[0], {0, 1.25L, 0.975L, 0.975L});
  half.Destroy();

  TKest2Win& disk = ShownWindow(1);
  disk.SetDefaultHyperbolicView();
  AddFreePoint(disk.Figure(), {0.9L, 0.1L});
  const Point2 centre = disk.GetView().Centre();
  const Point2 size = disk.GetView().HalfSizes();
  for (const int mode : {0, 1}) {
    disk.FitViewToFigure(mode);
    EXPECT_EQ(disk.GetView().Centre().x, centre.x);
    EXPECT_EQ(disk.GetView().Centre().y, centre.y);
    EXPECT_EQ(disk.GetView().HalfSizes().x, size.x);
    EXPECT_EQ(disk.GetView().HalfSizes().y, size.y);
  }
}

// A creating command widens the view to take in a figure reaching beyond it.
TEST_F(PlaneViewFit, ACreatingCommandWidensTheView) {
  RecordingWindow& w = ShownWindow<RecordingWindow>();
  AddFreePoint(w.Figure(), {20, 0});
  w.asked.clear();
  ASSERT_TRUE(w.HandleCommand(CM_RANDOM_TRIANGLE));
  ASSERT_EQ(w.asked.size(), 1u);
  EXPECT_GT(w.asked[0].hw, 5);
}

}  // namespace
