/*
 * Drives AnimationLoop by hand, with a scripted host standing in for window, timers, clock and
 * keyboard. A test sets parameters and settings on the host, calls Start, advances the loop with
 * Frame or HandleTimer, and reads the outcome from the loop and from what the host recorded. The
 * second argument of Start is the mode: 0 moves back and forth, 1 cycles, 2 goes one way and 3
 * follows the clock. With the default settings and a range of 1, a frame moves a parameter by 0.2
 * * 1 / 100 = 0.002, the figure behind expected values such as 0.992 and 0.999.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "figwin/AnimationLoop.h"

namespace {

// A host whose timers, clock and keys are scripted.
class ScriptedAnimationHost : public AnimationHost {
 public:
  AnimationParameters params;
  AnimationSettings settings;
  bool timersWork = true;
  // Lets the real-time timer fail alone, which forces the fall-back to the frame timer.
  bool realTimeTimerWorks = true;
  // Ids started and not yet stopped; empty after a run means the loop gave its timers back.
  std::vector<int> runningTimers;
  // Hundredths of a second since midnight. It stands still until a test changes it, so elapsed
  // time is exact.
  int32_t clock = 0;
  std::deque<int> keys;  // one key is read per frame; 0 means none that frame
  // The value of parameter 0 at each rebuild, whichever parameter is animated; a test that moves
  // another one reads params instead.
  std::vector<Real> frames;
  // Holds the begin and end notices in order. A begin carries the mode really used, which can
  // differ from the one asked for.
  std::vector<std::string> calls;
  int modified = 0;

  AnimationParameters& Parameters() override { return params; }
  AnimationSettings& Settings() override { return settings; }
  bool StartTimer(int id, int) override {
    if (!timersWork || (id == kRealTimeTimerId && !realTimeTimerWorks)) return false;
    runningTimers.push_back(id);
    return true;
  }
  void StopTimer(int id) override { std::erase(runningTimers, id); }
  int FrameIntervalMs() override { return 0; }
  int32_t TimeOfDay() override { return clock; }
  void BeginAnimation(AnimationMode mode) override { calls.push_back("begin " + std::to_string(int(mode))); }
  void RepaintLinkedGraph() override {}
  void RebuildFrame() override { frames.push_back(params[0].value); }
  void RenderFrame() override {}
  int PollKey() override {
    if (keys.empty()) return 0;
    const int key = keys.front();
    keys.pop_front();
    return key;
  }
  void MarkModified() override { ++modified; }
  void EndAnimation() override { calls.push_back("end"); }
};

// The count is an upper limit: a loop that ends by itself stops the run, so tests can tell from
// host.frames how many frames it took.
void RunFrames(AnimationLoop& loop, int count) {
  for (int i = 0; i < count && loop.Running(); ++i) loop.Frame();
}

TEST(AnimationLoop, BackAndForthMovesByTheStepAndTurnsAtTheBounds) {
  ScriptedAnimationHost host;
  host.params[0].value = 0.99L;
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(0, 0, false, 0));
  EXPECT_EQ(static_cast<double>(loop.Step(0)), static_cast<double>(0.2L * 1 / 100));
  RunFrames(loop, 12);
  // Up by 0.002 a frame; the frame whose step would pass 1 takes it back and turns; then down by 0.002.
  ASSERT_EQ(host.frames.size(), 12u);
  EXPECT_NEAR(static_cast<double>(host.frames[0]), 0.992, 1e-12);
  // Five steps from 0.99 reach 1 only up to rounding, so the turn may come a frame earlier or
  // later. The test therefore looks for the one repeated value instead of fixing its index.
  int turns = 0;
  for (std::size_t i = 1; i < host.frames.size(); ++i) {
    EXPECT_LE(host.frames[i], 1.0L);
    const double delta = static_cast<double>(host.frames[i] - host.frames[i - 1]);
    if (delta == 0) {
      ++turns;
    } else {
      EXPECT_NEAR(std::abs(delta), 0.002, 1e-12);
      // Before the turn the value has to rise, after it to fall; a second turn would also fail the
      // count below.
      EXPECT_EQ(delta > 0, turns == 0);
    }
  }
  EXPECT_EQ(turns, 1);
  EXPECT_LT(loop.Step(0), 0);
}

TEST(AnimationLoop, CycleJumpsFromAboveTheUpperBoundToTheLowerBound) {
  ScriptedAnimationHost host;
  host.params[0].value = 0.997L;
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(0, 1, false, 0));
  RunFrames(loop, 3);
  EXPECT_NEAR(static_cast<double>(host.frames[0]), 0.999, 1e-12);
  // 0.999 + 0.002 = 1.001 lies above the bound, so this frame shows exactly 0; the overshoot of
  // 0.001 is not carried over.
  EXPECT_EQ(host.frames[1], 0);
  EXPECT_NEAR(static_cast<double>(host.frames[2]), 0.002, 1e-12);
}

TEST(AnimationLoop, StopValueAlreadyReachedStartsNothing) {
  ScriptedAnimationHost host;
  host.params[0].value = 0.6L;
  AnimationLoop loop(host);
  // One way moves upward here, and 0.6 is already past 0.5. Start has to refuse before it
  // announces a beginning or takes a timer.
  EXPECT_FALSE(loop.Start(0, 2, true, 0.5L));
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(host.runningTimers.empty());
  EXPECT_EQ(host.params[0].stopAt, 8);
}

TEST(AnimationLoop, OneWayEndsExactlyAtTheStopValue) {
  ScriptedAnimationHost host;
  host.params[0].value = 0.5L;
  bool finished = false;
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(0, 2, true, 0.505L, [&] { finished = true; }));
  EXPECT_EQ(host.params[0].stopAt, 0.505L);
  RunFrames(loop, 10);
  EXPECT_FALSE(loop.Running());
  EXPECT_TRUE(finished);
  ASSERT_EQ(host.frames.size(), 3u);  // 0.502, 0.504, then 0.506 passes and is set to 0.505
  EXPECT_EQ(host.frames.back(), 0.505L);
  EXPECT_EQ(host.calls.back(), "end");
  EXPECT_TRUE(host.runningTimers.empty());
}

// The keys: Q stops; space reverses; P pauses until P again; F and S scale the speed and mark the document.
TEST(AnimationLoop, KeysOfTheLoop) {
  struct Case {
    int mode;  // with P the case would pause: only the real-time case presses it
    std::vector<int> keys;
    bool runningAfter;
    double stepFactor;  // the parameter's step after the keys, over the first step
  };
  const std::vector<Case> cases = {
      {0, {'Q'}, false, 1},
      {0, {' '}, true, -1},
      {1, {' ', 0, ' '}, true, 1},
      {2, {' '}, true, 1},  // one way cannot reverse
      {0, {'F', 'F', 'F'}, true, 1.953125},
      {0, {'F', 'F', 'F', 'S'}, true, 1.5625},
      {3, {'F', ' ', 'P'}, true, 0},  // real time listens to Q alone; its clock stood still
      {3, {'Q'}, false, 0},
  };
  for (const Case& c : cases) {
    ScriptedAnimationHost host;
    // Far enough from both bounds that the few frames of a case cannot cause a turn, which would
    // change the sign of the step as well.
    host.params[0].value = 0.1L;
    host.keys.assign(c.keys.begin(), c.keys.end());
    AnimationLoop loop(host);
    ASSERT_TRUE(loop.Start(0, c.mode, false, 0));
    const Real first = loop.Step(0);
    RunFrames(loop, static_cast<int>(c.keys.size()));
    EXPECT_EQ(loop.Running(), c.runningAfter) << c.mode;
    // F multiplies the step by 1.25 and S divides it: three F give 1.25^3 = 1.953125, and a
    // further S brings back 1.25^2 = 1.5625.
    EXPECT_NEAR(static_cast<double>(loop.Step(0) / first), c.stepFactor, 1e-12) << c.mode << " " << c.keys.size();
    EXPECT_FALSE(loop.Paused());
    if (c.mode == 3) {
      EXPECT_EQ(host.modified, 0);
    }
    // The real-time cases have the factor 0 and must be kept out by their mode. In the cases left,
    // the keys are F and S alone, so the document is marked once per key.
    if (c.mode != 3 && c.stepFactor != 1 && c.stepFactor != -1) {
      EXPECT_EQ(host.modified, static_cast<int>(c.keys.size()));
      EXPECT_NEAR(static_cast<double>(host.settings.speed), 0.2 * c.stepFactor, 1e-12);
    }
  }
}

TEST(AnimationLoop, PauseHoldsTheValueUntilPAgain) {
  ScriptedAnimationHost host;
  host.params[0].value = 0.1L;
  // While paused a frame still reads a key: 0 and X leave the pause in place, and only the second
  // P ends it.
  host.keys = {'P', 0, 'X', 'P'};
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(0, 0, false, 0));
  loop.Frame();  // moves, then reads P
  EXPECT_TRUE(loop.Paused());
  const Real held = host.params[0].value;
  loop.Frame();
  loop.Frame();
  EXPECT_TRUE(loop.Paused());
  EXPECT_EQ(host.params[0].value, held);
  loop.Frame();  // P: goes on with the next frame
  EXPECT_FALSE(loop.Paused());
  loop.Frame();
  EXPECT_GT(host.params[0].value, held);
}

TEST(AnimationLoop, LinkedParametersMoveTogether) {
  ScriptedAnimationHost host;
  host.settings.linked[0] = true;
  host.settings.linked[3] = true;
  host.params[3].lower = 0;
  host.params[3].upper = 10;
  host.params[3].value = 1;
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(0, 2, false, 0));
  EXPECT_TRUE(loop.Moving(3));
  EXPECT_FALSE(loop.Moving(1));
  loop.Frame();
  // Each parameter's step comes from its own range: 0.2 * 10 / 100 = 0.02 for parameter 3.
  // Parameter 1 is not linked and keeps its starting value.
  EXPECT_NEAR(static_cast<double>(host.params[3].value), 1.02, 1e-12);
  EXPECT_EQ(host.params[1].value, Real{1} / 3);
}

TEST(AnimationLoop, SpeedFactorIsLimitedAndEmptyRangesGetOneStepCount) {
  ScriptedAnimationHost host;
  host.settings.stepCount = 10;
  host.settings.speed = 5;
  host.params[0].lower = 2;
  host.params[0].upper = 2;
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(0, 2, false, 0));
  EXPECT_EQ(host.settings.speed, 1);
  // The speed of 5 is cut to 1 and written back to the settings. The range 2 to 2 has width 0 and
  // counts as 1, so the step is 1 * 1 / 10 rather than 0.
  EXPECT_EQ(loop.Step(0), Real{1} / 10);
}

// Real time: the value is one unit per second of the clock, also when midnight falls in between; the step the
// run ended with is kept for the next real-time run.
TEST(AnimationLoop, RealTimeFollowsTheClockAcrossMidnight) {
  ScriptedAnimationHost host;
  host.params[PARAM_TIME].lower = 0;
  host.params[PARAM_TIME].upper = 1000;
  host.params[PARAM_TIME].value = 3;
  host.clock = kHundredthsPerDay - 150;  // 23:59:58.50
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(PARAM_TIME, 3, false, 0));
  EXPECT_EQ(loop.Mode(), AnimationMode::RealTime);
  EXPECT_EQ(host.runningTimers, std::vector<int>{kRealTimeTimerId});
  EXPECT_EQ(loop.Step(PARAM_TIME), 0.1L);
  host.clock += 100;
  loop.HandleTimer(kRealTimeTimerId);
  EXPECT_NEAR(static_cast<double>(host.params[PARAM_TIME].value), 4.0, 1e-12);
  // The clock is now smaller than at the start: 150 hundredths before midnight plus 250 after it
  // make 400, so the value is 3 + 4 = 7.
  host.clock = 250;  // 00:00:02.50, four seconds after the start
  // A tick of the frame timer is not taken in real-time mode and must not move the value.
  EXPECT_FALSE(loop.HandleTimer(kFrameTimerId));
  loop.HandleTimer(kRealTimeTimerId);
  EXPECT_NEAR(static_cast<double>(host.params[PARAM_TIME].value), 7.0, 1e-12);
  // The key is read in the next tick, 10 hundredths later, so the run ends with a step above 0 to
  // keep.
  host.keys = {'Q'};
  host.clock = 260;
  loop.HandleTimer(kRealTimeTimerId);
  EXPECT_FALSE(loop.Running());
  EXPECT_TRUE(host.runningTimers.empty());
  EXPECT_GT(host.settings.timerStep[PARAM_TIME], 0);
  EXPECT_EQ(host.settings.timerStep[PARAM_TIME], loop.Step(PARAM_TIME));
}

TEST(AnimationLoop, RealTimeStopsAtTheStopValue) {
  ScriptedAnimationHost host;
  host.params[PARAM_TIME].upper = 100;
  host.params[PARAM_TIME].value = 0;
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(PARAM_TIME, 3, true, 1.5L));
  host.clock = 100;
  loop.HandleTimer(kRealTimeTimerId);
  EXPECT_TRUE(loop.Running());
  // Two seconds would give 2, which passes 1.5; the value is set back to the stop value and the
  // run ends.
  host.clock = 200;
  loop.HandleTimer(kRealTimeTimerId);
  EXPECT_FALSE(loop.Running());
  EXPECT_EQ(host.params[PARAM_TIME].value, 1.5L);
}

TEST(AnimationLoop, RealTimeWithoutItsTimerRunsOneWay) {
  ScriptedAnimationHost host;
  host.realTimeTimerWorks = false;
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(0, 3, false, 0));
  EXPECT_EQ(loop.Mode(), AnimationMode::OneWay);
  // The refused real-time timer never enters the list, so just the frame timer is left, and the
  // host is told mode 2 instead of 3.
  EXPECT_EQ(host.runningTimers, std::vector<int>{kFrameTimerId});
  EXPECT_EQ(host.calls.front(), "begin 2");
  const Real before = host.params[0].value;
  EXPECT_TRUE(loop.HandleTimer(kFrameTimerId));
  EXPECT_NEAR(static_cast<double>(host.params[0].value - before), 0.002, 1e-12);
}

TEST(AnimationLoop, NoTimerAtAllStartsNothing) {
  ScriptedAnimationHost host;
  host.timersWork = false;
  AnimationLoop loop(host);
  EXPECT_FALSE(loop.Start(0, 0, false, 0));
  // The timer has to be obtained before the host hears of a beginning; otherwise it would get a
  // begin with no end.
  EXPECT_TRUE(host.calls.empty());
}

TEST(AnimationLoop, StopEndsOnceAndASecondStartWaitsForTheEnd) {
  ScriptedAnimationHost host;
  AnimationLoop loop(host);
  ASSERT_TRUE(loop.Start(0, 0, false, 0));
  // A running loop refuses a second start, even for another parameter; after Stop the same call
  // succeeds.
  EXPECT_FALSE(loop.Start(1, 0, false, 0));
  loop.Stop();
  loop.Stop();
  EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "end"), 1);
  EXPECT_TRUE(loop.Start(1, 0, false, 0));
}

}  // namespace
