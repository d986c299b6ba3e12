// The traces of a plane window walked on the window's timer: the paint draws what the walk kept and never walks
// itself, a change of the figure walks again, and Q stops a long walk.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "figure/StepCodes.h"
#include "plane/TKest2Win.h"
#include "resources/CommandIds.h"
#include "tests/plane/PlaneWindowsFixture.h"
#include "tests/support/FigureSteps.h"

namespace {

class PlaneTraceWalk : public PlaneWindowsTest {
 protected:
  // The triangle ABC with sides 3 + #, 4 and 5 (# = 1) and the circle about A through B.
  void BuildFigure(TKest2Win& window) {
    window.Evaluator().Parameters()[PARAM_HASH].value = 1;
    Run(window, MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"3+#", "4", "5"}));
    Run(window, MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {0, 1, -1, 0, 0, 0}));
  }
  static void Run(TKest2Win& window, const ConstructionStep& step) { ASSERT_EQ(window.ExecuteStep(step), 0); }

  // A trace of B while # runs from 0.5 to 1.5.
  static TraceNode Trace(int16_t mode, int16_t steps) {
    TraceNode node;
    InitTraceNode(node, mode, kTraceDriverAnimationParameter, PARAM_HASH, 1, 0.5L, 1.5L, steps, 4, 1);
    return node;
  }

  // Runs the window's timer until the walk ends (or `limit` ticks); the ticks it took.
  int FinishWalk(TKest2Win& window, int limit = 1000) {
    int ticks = 0;
    while (window.WalkingTraces() && ticks < limit) {
      backend_.AdvanceClock(1);
      ++ticks;
    }
    return ticks;
  }

  // The journal of what `draw` asks of a screen canvas on the window's picture.
  static std::vector<std::string> Journal(TKest2Win& window, const std::function<void(Canvas&)>& draw) {
    std::vector<std::string> journal;
    std::unique_ptr<DeviceContext> dc = window.DrawingContext();
    DeviceCanvas canvas(*dc, window.GetView());
    canvas.KeepJournal(&journal);
    draw(canvas);
    canvas.KeepJournal(nullptr);
    return journal;
  }
  static std::vector<std::string> KeptJournal(TKest2Win& window) {
    return Journal(window, [&](Canvas& canvas) { window.PaintKeptTraces(canvas); });
  }
  static std::vector<std::string> WalkedJournal(TKest2Win& window) {
    return Journal(window, [&](Canvas& canvas) { window.DrawFigureTraces(canvas); });
  }

  void PressQ(TKest2Win& window) {
    backend_.PressKey(window, 'Q', 0, 'q');
    backend_.ProcessEvents();
  }
};

// In each mode the kept drawing is what the walk draws straight on the screen: the same primitives in the same
// pens, brushes and order. The paint that starts the walk draws nothing of it; the caption asks for Q meanwhile.
TEST_F(PlaneTraceWalk, TheKeptDrawingIsWhatTheWalkDraws) {
  for (const int16_t mode : {int16_t{1}, int16_t{2}, int16_t{3}}) {
    SCOPED_TRACE(mode);
    TKest2Win& window = ShownWindow();
    BuildFigure(window);
    window.Traces().push_back(Trace(mode, 10));
    const Point2 B = window.FigurePoints().plane[1];
    window.RepaintNow();
    EXPECT_TRUE(window.WalkingTraces());
    EXPECT_TRUE(window.KeptTraces().Empty());
    EXPECT_EQ(window.Title(), "pritisni Q za prekid");
    EXPECT_EQ(window.Evaluator().Parameters()[PARAM_HASH].value, 1);

    FinishWalk(window);
    EXPECT_FALSE(window.WalkingTraces());
    EXPECT_EQ(window.Title(), "lik");
    EXPECT_FALSE(window.CollectsKeys());
    EXPECT_EQ(window.Evaluator().Parameters()[PARAM_HASH].value, 1);
    EXPECT_EQ(window.FigurePoints().plane[1].x, B.x);
    EXPECT_EQ(window.FigurePoints().plane[1].y, B.y);

    const std::vector<std::string> walked = WalkedJournal(window);
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(KeptJournal(window), walked);
    EXPECT_FALSE(window.WalkingTraces());
  }
}

// The document of the slow paint: one trace of 32,767 steps drawing the whole figure. The paint walks nothing; the
// walk goes on slice by slice on the timer, and Q stops it, keeping what it walked: three slices of a thousand
// steps, each the figure's primitives once.
TEST_F(PlaneTraceWalk, QStopsALongWalkAndThePaintNeverWaitsForIt) {
  TKest2Win& window = ShownWindow();
  BuildFigure(window);
  // The figure's primitives (a polyline's further points are lines of their own in a journal).
  std::size_t perStep = 0;
  for (const std::string& line : Journal(window, [&](Canvas& canvas) { window.PaintFigureLayer(canvas); })) {
    if (line.rfind("  ", 0) != 0) ++perStep;
  }
  ASSERT_GT(perStep, 0u);
  window.Traces().push_back(Trace(2, 32767));
  window.SetTraceSliceSteps(1000);

  const auto before = std::chrono::steady_clock::now();
  window.RepaintNow();
  const auto paint = std::chrono::steady_clock::now() - before;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(paint).count(), 2000);
  EXPECT_TRUE(window.WalkingTraces());
  EXPECT_TRUE(window.CollectsKeys());

  backend_.AdvanceClock(3);
  EXPECT_TRUE(window.WalkingTraces());
  EXPECT_EQ(window.Evaluator().Parameters()[PARAM_HASH].value, 1);
  PressQ(window);
  backend_.AdvanceClock(1);
  EXPECT_FALSE(window.WalkingTraces());
  EXPECT_FALSE(window.CollectsKeys());
  EXPECT_EQ(window.Title(), "lik");
  EXPECT_EQ(window.KeptTraces().Primitives(), 3000 * perStep);
  EXPECT_EQ(window.Evaluator().Parameters()[PARAM_HASH].value, 1);
  // What Q left stays until the figure changes.
  window.RepaintNow();
  EXPECT_FALSE(window.WalkingTraces());
  EXPECT_EQ(window.KeptTraces().Primitives(), 3000 * perStep);

  // In slices of time, each tick returns after a slice.
  window.SetTraceSliceSteps(0);
  window.ForgetKeptTraces();
  window.RepaintNow();
  ASSERT_TRUE(window.WalkingTraces());
  for (int tick = 0; tick < 3; ++tick) {
    const auto start = std::chrono::steady_clock::now();
    backend_.AdvanceClock(1);
    const auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 1000) << tick;
  }
  PressQ(window);
  backend_.AdvanceClock(1);
  EXPECT_FALSE(window.WalkingTraces());
  EXPECT_EQ(window.KeptTraces().Primitives() % perStep, 0u);
}

// Repainting the layers draws the kept drawing again without a walk; whatever the drawing depends on walks anew.
TEST_F(PlaneTraceWalk, OnlyAChangeWalksAgain) {
  struct Case {
    const char* name;
    std::function<void(TKest2Win&)> change;
    bool walks;
  };
  const Case cases[] = {
      {"layers repainted", [](TKest2Win& w) { w.InvalidateLayer(TKest10Win::kBackgroundLayer); }, false},
      {"nothing", [](TKest2Win&) {}, false},
      {"# moved", [](TKest2Win& w) { w.Evaluator().Parameters()[PARAM_HASH].value = 1.25L; }, true},
      {"a step added",
       [](TKest2Win& w) { Run(w, MakeFigureStep(STEP_CIRCLE_CENTRE_POINT, {2, 0, -1, 0, 0, 0})); }, true},
      {"view zoomed",
       [](TKest2Win& w) {
         w.GetView().SetViewCentre(0, 0, 4);
         w.RecomputeView();
       },
       true},
      {"trace recoloured", [](TKest2Win& w) { w.Traces()[0].colour = 5; }, true},
      {"redraw asked", [](TKest2Win& w) { w.ExecuteCommand(CM_REDRAW_TRACE); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TKest2Win& window = ShownWindow();
    BuildFigure(window);
    window.Traces().push_back(Trace(1, 20));
    window.RepaintNow();
    FinishWalk(window);
    ASSERT_FALSE(window.WalkingTraces());
    ASSERT_FALSE(window.KeptTraces().Empty());
    c.change(window);
    window.RepaintNow();
    EXPECT_EQ(window.WalkingTraces(), c.walks);
    FinishWalk(window);
    EXPECT_FALSE(window.KeptTraces().Empty());
  }
}

// A hyperbolic window draws its background anew at every paint: the traces come from the kept drawing.
TEST_F(PlaneTraceWalk, HyperbolicRepaintsDoNotWalk) {
  TKest2Win& window = ShownWindow(1);
  window.GetView().SetViewCentre(0, 0, 1.07L);
  window.RecomputeView();
  Run(window, MakeFigureStep(STEP_TRIANGLE_SSS, {-1, -1, -1, 2, 0, 0}, {"0.5", "0.6", "0.7"}));
  window.Traces().push_back(Trace(1, 50));
  window.RepaintNow();
  FinishWalk(window);
  const std::vector<std::string> kept = KeptJournal(window);
  ASSERT_FALSE(kept.empty());
  for (int paint = 0; paint < 3; ++paint) {
    window.RepaintNow();
    EXPECT_FALSE(window.WalkingTraces()) << paint;
  }
  EXPECT_EQ(KeptJournal(window), kept);
}

// A window closed in the middle of a walk takes its timer and its keys with it.
TEST_F(PlaneTraceWalk, ClosingTheWindowEndsTheWalk) {
  TKest2Win& window = ShownWindow();
  BuildFigure(window);
  window.Traces().push_back(Trace(2, 30000));
  window.SetTraceSliceSteps(100);
  window.RepaintNow();
  backend_.AdvanceClock(2);
  ASSERT_TRUE(window.WalkingTraces());
  window.Destroy();
  EXPECT_FALSE(window.WalkingTraces());
  EXPECT_EQ(backend_.RunningTimers(), 0u);
  backend_.AdvanceClock(5);
}

}  // namespace
