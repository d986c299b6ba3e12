/*
 * Drives a figure with one moving point through a window's animation loop and trace drawing, on a
 * simulated clock that moves when a test advances it. The point's place follows from a parameter,
 * so a test can work out where a frame or trace position must fall. An animation frame rebuilds
 * the figure and then records a parameter value for the test to read. Traces walk the parameter
 * inside the drawing call instead, poll for a stop on the way, and leave the figure as they found
 * it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/TextEncoding.h"
#include "docwin/Palette.h"
#include "figure/FigureModel.h"
#include "figure/StepCodes.h"
#include "platform/Keys.h"
#include "tests/figwin/FigureWindowFixture.h"
#include "tests/support/RecordedCanvas.h"

namespace {

// A figure with one point that sits at (10 # - 5, 0): the animation parameter "#" moves it across the view.
short SlidingFreePoint(StepRun& run);
constexpr StepRow kSlidingPoint[] = {{.code = STEP_FREE_POINT, .execute = SlidingFreePoint}};

class SlidingPointFigure : public FigureModel, public AnimatedFigure {
 public:
  // The family must be bound first, because the new step finds its function there by code. Running
  // the point as a step, not by a direct call, lets a later rebuild place it again.
  SlidingPointFigure() {
    BindSteps(MakeStepFamily("sliding point", kSlidingPoint));
    ConstructionStep step;
    step.code = STEP_FREE_POINT;
    ExecuteNewStep(step);
  }
  // Reads # afresh on each run, so a replay after a parameter change moves the point: # = 0.25
  // gives x = -2.5, or 10 - 40 * 0.25 = 0 in the V shape. A negative point index becomes error
  // code 4.
  short AddFreePoint() {
    const Real h = Evaluator().Parameters()[PARAM_HASH].value;
    const Real x = vShape ? 10 - 40 * (h > 0.5L ? h - 0.5L : 0.5L - h) : 10 * h - 5;
    return Points().AddPlanePoint({x, 0}, GROUP_FREE, 0) < 0 ? 4 : 0;
  }
  // AnimatedFigure
  AnimationParameters& Parameters() override { return Evaluator().Parameters(); }
  void RebuildFrame() override { RebuildFigure(nullptr); }
  void RenderFrame() override { frames.push_back(Parameters()[recorded].value); }
  void AnimationEnded() override { ++ended; }

  std::vector<Real> frames;
  int ended = 0;
  int recorded = PARAM_HASH;  // the parameter each frame records
  bool vShape = false;  // x = 10 - 40 |# - 1/2|: out, in, out, in, out of the view as # runs from 0 to 1
};

short SlidingFreePoint(StepRun& run) { return run.As<SlidingPointFigure>().AddFreePoint(); }

class FigureWindowTest : public FigureWindowFixture {
 protected:
  // Delivers the key at once. Letters come as upper-case codes and get their lower-case character,
  // so 'Q' is sent with 'q'; a space is its own character.
  void Key(int key) {
    backend_.PressKey(*window_, key, 0, key == ' ' ? ' ' : key + ('a' - 'A'));
    backend_.ProcessEvents();
  }

  SlidingPointFigure figure_;
};

TEST_F(FigureWindowTest, AnimationRunsOnTheWindowTimerAndReadsTheKeyQueue) {
  figure_.Parameters()[PARAM_HASH].value = 0.5L;
  bool finished = false;
  ASSERT_TRUE(window_->RunAnimationLoop(figure_, PARAM_HASH, 0, false, 0, [&] { finished = true; }));
  EXPECT_TRUE(window_->Animating());
  EXPECT_EQ(window_->Title(), Utf8ToCp1250("Q=prekid  P=pauza F=brže S=sporije"));
  EXPECT_TRUE(window_->HasCapture());
  // Starting the loop drew nothing yet; five milliseconds now give five frames. # goes from 0.5 to
  // 0.51, which puts the point at 10 * 0.51 - 5 = 0.1.
  backend_.AdvanceClock(5);
  EXPECT_EQ(figure_.frames.size(), 5u);
  EXPECT_NEAR(static_cast<double>(figure_.Points().Arrays().plane[0].x), 10 * (0.5 + 5 * 0.002) - 5, 1e-9);
  // F three times, then S: each key is read after one frame.
  for (const int key : {'F', 'F', 'F', 'S'}) Key(key);
  // Four frames read the four keys. S takes back one of the three F, leaving two factors of 1.25,
  // hence 1.5625 times the starting step.
  backend_.AdvanceClock(4);
  EXPECT_NEAR(static_cast<double>(window_->Animation().Loop().Step(PARAM_HASH)), 0.002 * 1.5625, 1e-12);
  EXPECT_TRUE(window_->IsModified());
  Key('Q');
  backend_.AdvanceClock(1);
  EXPECT_FALSE(window_->Animating());
  EXPECT_TRUE(finished);
  EXPECT_EQ(figure_.ended, 1);
  EXPECT_FALSE(window_->HasCapture());
  EXPECT_EQ(window_->Title(), "lik");
  const std::size_t frames = figure_.frames.size();
  backend_.AdvanceClock(20);
  EXPECT_EQ(figure_.frames.size(), frames);
  // Keys go to the window's own handlers again.
  EXPECT_FALSE(window_->CollectsKeys());
}

TEST_F(FigureWindowTest, RealTimeTicksEveryFiftyMilliseconds) {
  int32_t hundredths = 1000;
  window_->Animation().SetTimeOfDaySource([&] { return hundredths; });
  figure_.Parameters()[PARAM_TIME].upper = 100;
  figure_.recorded = PARAM_TIME;
  ASSERT_TRUE(window_->RunAnimationLoop(figure_, PARAM_TIME, 3, false, 0));
  EXPECT_EQ(window_->Title(), "pritisni Q za prekid");
  // The time source must move before the timer fires, since the frame measures elapsed time from
  // it: 1005 - 1000 hundredths is 0.05 seconds.
  hundredths += 5;
  backend_.AdvanceClock(49);
  EXPECT_TRUE(figure_.frames.empty());
  backend_.AdvanceClock(1);
  ASSERT_EQ(figure_.frames.size(), 1u);
  EXPECT_NEAR(static_cast<double>(figure_.frames[0]), 0.05, 1e-12);
  Key('Q');
  hundredths += 5;
  backend_.AdvanceClock(50);
  EXPECT_FALSE(window_->Animating());
  EXPECT_GT(window_->Animation().Settings().timerStep[PARAM_TIME], 0);
}

// Closing the window while the animation runs ends it as a stop would: timer, capture and keys are put back and
// the figure hears of the end once.
TEST_F(FigureWindowTest, ClosingTheWindowEndsTheAnimation) {
  bool finished = false;
  ASSERT_TRUE(window_->RunAnimationLoop(figure_, PARAM_HASH, 1, false, 0, [&] { finished = true; }));
  backend_.AdvanceClock(3);
  window_->Destroy();
  EXPECT_TRUE(finished);
  EXPECT_EQ(figure_.ended, 1);
  EXPECT_EQ(backend_.RunningTimers(), 0u);
  const std::size_t frames = figure_.frames.size();
  backend_.AdvanceClock(10);
  EXPECT_EQ(figure_.frames.size(), frames);
}

class TraceWindowTest : public FigureWindowTest {
 protected:
  PointLayer Layer() { return PointLayer{*window_, figure_.Points()}; }
  static TraceNode Trace(Real start, Real end, int16_t steps) {
    TraceNode node;
    InitTraceNode(node, 1, kTraceDriverAnimationParameter, PARAM_HASH, 0, start, end, steps, 4, 0);
    return node;
  }
};

TEST_F(TraceWindowTest, LocusLeavingTheViewIsDrawnAsTwoPaths) {
  figure_.vShape = true;
  figure_.Parameters()[PARAM_HASH].value = 0.3L;
  figure_.RebuildFigure(nullptr);
  const Real before = figure_.Points().Arrays().plane[0].x;
  // # = 0, 0.05, ..., 1: visible at 0.15 .. 0.35 and at 0.65 .. 0.85, five positions each.
  window_->Traces().push_back(Trace(0, 1, 20));
  RecordedCanvas screen(window_->GetView());
  PointLayer layer = Layer();
  EXPECT_FALSE(window_->DrawAllTraces(layer, figure_, screen.canvas, {}));
  const std::vector<DrawRecord> lines = screen.dc.RecordsOf(DrawKind::Line);
  // Five positions in a row are joined by four lines, so two separate runs give eight. A path
  // carried across the gap would add a ninth.
  ASSERT_EQ(lines.size(), 8u);
  for (const DrawRecord& line : lines) {
    // Neighbouring positions lie 40 * 0.05 = 2 units apart, which is 80 pixels at 40 pixels to the
    // unit; one more is allowed for rounding.
    EXPECT_LE(std::abs(line.points[1].x - line.points[0].x), 81);  // no chord across the gap
    EXPECT_EQ(line.pen.color, PaletteColor(4));
  }
  EXPECT_EQ(figure_.Parameters()[PARAM_HASH].value, 0.3L);
  EXPECT_EQ(figure_.Points().Arrays().plane[0].x, before);
  EXPECT_EQ(window_->Title(), "lik");
}

TEST_F(TraceWindowTest, QDuringTheSecondOfThreeTracesStopsTheRest) {
  for (int i = 0; i < 3; ++i) window_->Traces().push_back(Trace(0, 1, 10));
  int polls = 0;
  TraceDrawingHooks hooks;
  hooks.pollStop = [&] {
    ++polls;
    // There is one poll per position, and 10 steps make 11 positions, so poll 15 is the fourth
    // position of the second trace. The key is pushed just before the queue is read, so this same
    // poll answers Stop.
    if (polls == 11 + 4) window_->PendingKeys().Push({'Q', 0, 'q'});
    return window_->PollAnimationKey() == 'Q' ? TraceHost::Poll::Stop : TraceHost::Poll::Continue;
  };
  RecordedCanvas screen(window_->GetView());
  PointLayer layer = Layer();
  EXPECT_TRUE(window_->DrawAllTraces(layer, figure_, screen.canvas, hooks));
  EXPECT_EQ(polls, 15);
  EXPECT_EQ(screen.dc.RecordsOf(DrawKind::Line).size(), 10u + 3u);
}

TEST_F(TraceWindowTest, RenderTraceDrawsIntoThePictureAndPutsTheFigureBack) {
  figure_.Parameters()[PARAM_HASH].value = 0.25L;
  figure_.RebuildFigure(nullptr);
  const Bitmap before = window_->Picture();
  PointLayer layer = Layer();
  EXPECT_FALSE(window_->RenderTrace(layer, figure_, Trace(0, 1, 10), {}));
  const Bitmap& after = window_->Picture();
  DevicePoint row;
  window_->GetView().WorldToScreen({0, 0}, row);
  int changed = 0;
  // The point slides along y = 0, so the trace must show in the pixel row of the origin. # from 0
  // to 1 takes x from -5 to 5, the full width of the view.
  for (int x = 0; x < after.Width(); ++x) changed += after.Pixel(x, row.y) != before.Pixel(x, row.y) ? 1 : 0;
  EXPECT_GT(changed, after.Width() / 2);
  EXPECT_EQ(figure_.Parameters()[PARAM_HASH].value, 0.25L);
  EXPECT_FALSE(window_->CollectsKeys());
}

// The walk into the picture lets the events through as the outputs' walks do: Q typed meanwhile stops it, and so
// does the window closed under it, after which nothing more is drawn or shown.
TEST_F(TraceWindowTest, RenderTraceStopsOnQAndWhenTheWindowClosesUnderIt) {
  PointLayer layer = Layer();
  // Pressed without processing events, so the key is still pending when the walk begins and
  // arrives from inside it. The 30000 steps keep the walk from finishing first.
  backend_.PressKey(*window_, 'Q', 0, 'q');
  EXPECT_TRUE(window_->RenderTrace(layer, figure_, Trace(0, 1, 30000), {}));
  EXPECT_FALSE(window_->CollectsKeys());
  EXPECT_EQ(window_->PendingKeys().Size(), 0u);
  EXPECT_EQ(backend_.PendingInput(), 0u);
  EXPECT_TRUE(window_->IsCreated());

  // Posted, not called, so that the window is destroyed while RenderTrace is letting events
  // through. TearDown then finds it already closed.
  backend_.Post([this] { window_->Destroy(); });
  EXPECT_TRUE(window_->RenderTrace(layer, figure_, Trace(0, 1, 30000), {}));
  EXPECT_FALSE(window_->IsCreated());
  EXPECT_FALSE(window_->Working());
  backend_.ProcessEvents();
}

TEST_F(TraceWindowTest, ClearTracesEmptiesTheList) {
  window_->Traces().push_back(Trace(0, 1, 10));
  window_->ClearTraces();
  EXPECT_TRUE(window_->Traces().empty());
  RecordedCanvas screen(window_->GetView());
  PointLayer layer = Layer();
  EXPECT_FALSE(window_->DrawAllTraces(layer, figure_, screen.canvas, {}));
  EXPECT_EQ(window_->Title(), "lik");
}

}  // namespace
