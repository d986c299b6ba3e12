/*
 * Moves a parameter, and those linked with it, one step per timer tick and has the host rebuild
 * and draw the figure after each move. Start fixes the mode, the timer, the steps and the set of
 * moving parameters; HandleTimer then passes ticks to Frame, which advances the values, tests the
 * stop value, draws and reads one key. The quit key, a reached stop value and Stop all end in
 * Finish. Values and speed live in the host's objects, so their changes outlast the run.
 */
#include "figwin/AnimationLoop.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Real kStartTolerance = 1e-13L;
constexpr Real kTinyStep = 1e-16L;
constexpr Real kFaster = 1.25L;
constexpr Real kSlower = 0.8L;
constexpr Real kRealTimeDefaultStep = 0.1L;
constexpr Real kUnitsPerHundredth = 0.01L;  // one unit per second

}  // namespace

bool AnimationLoop::Start(int p, int mode, bool stopAt, Real stopValue, std::function<void()> finished) {
  if (running_ || p < 0 || p >= ANIMATION_PARAMETER_COUNT || mode < 0 || mode > 3) return false;
  AnimationParameters& params = host_.Parameters();
  AnimationSettings& settings = host_.Settings();
  // A value less than 1e-13 below the stop value counts as having reached it.
  if (stopAt && params[p].value + kStartTolerance > stopValue) return false;

  mode_ = static_cast<AnimationMode>(mode);
  timerId_ = kFrameTimerId;
  // If the real-time timer is refused, the run goes on as OneWay with the frame timer, and the
  // host is told that mode.
  if (mode_ == AnimationMode::RealTime) {
    if (host_.StartTimer(kRealTimeTimerId, kRealTimeIntervalMs)) {
      timerId_ = kRealTimeTimerId;
    } else {
      mode_ = AnimationMode::OneWay;
    }
  }
  if (timerId_ == kFrameTimerId && !host_.StartTimer(kFrameTimerId, std::max(1, host_.FrameIntervalMs()))) {
    return false;
  }
  if (stopAt) params[p].stopAt = stopValue;

  parameter_ = p;
  stopAt_ = stopAt;
  stopValue_ = stopValue;
  startValue_ = params[p].value;
  // A window with no step count would divide by zero: it crosses a range in one step then.
  const int32_t n = std::max<int32_t>(1, settings.stepCount);
  // Capping the speed at n / 10 keeps a step to at most a tenth of the range when a run starts.
  settings.speed = std::min(settings.speed, static_cast<Real>(n) / 10);
  for (int i = 0; i < ANIMATION_PARAMETER_COUNT; ++i) {
    // With n = 100, speed 0.2 and a range from 0 to 10 the step is 0.02, so crossing takes 500
    // frames. An empty or reversed range gets 1 / n instead.
    Real step = settings.speed * (params[i].upper - params[i].lower) / n;
    if (step < kTinyStep) step = Real{1} / n;
    step_[static_cast<std::size_t>(i)] = step;
  }
  if (mode_ == AnimationMode::RealTime) {
    const Real stored = settings.timerStep[static_cast<std::size_t>(p)];
    step_[static_cast<std::size_t>(p)] = stored > 0 ? stored : kRealTimeDefaultStep;
  }
  const bool linked = settings.linked[static_cast<std::size_t>(p)];
  for (int i = 0; i < ANIMATION_PARAMETER_COUNT; ++i) {
    // Linked parameters join only if p itself is linked; otherwise p moves alone.
    moving_[static_cast<std::size_t>(i)] = i == p || (linked && settings.linked[static_cast<std::size_t>(i)]);
  }

  finished_ = std::move(finished);
  paused_ = false;
  stopRequested_ = false;
  running_ = true;
  host_.BeginAnimation(mode_);
  // Read after BeginAnimation, so the host's preparations do not count as elapsed time.
  startTime_ = host_.TimeOfDay();
  return true;
}

bool AnimationLoop::HandleTimer(int id) {
  if (!running_ || id != timerId_) return false;
  Frame();
  return true;
}

bool AnimationLoop::Frame() {
  if (!running_) return false;
  if (paused_) {
    // Only P (go on) and Q (stop) count while the animation waits.
    const int key = host_.PollKey();
    if (key == kAnimationKeyPause) paused_ = false;
    if (key == kAnimationKeyQuit) Finish();
    return running_;
  }
  AnimationParameters& params = host_.Parameters();
  bool lastFrame = false;
  AdvanceParameters();
  if (stopAt_ && mode_ == AnimationMode::OneWay && PassedStopValue()) {
    params[parameter_].value = stopValue_;
    lastFrame = true;
  }
  host_.RepaintLinkedGraph();
  if (mode_ == AnimationMode::RealTime) {
    FollowWallClock();
    // The wall clock sets the value last, so the stop value is checked after it.
    if (stopAt_ && PassedStopValue()) {
      params[parameter_].value = stopValue_;
      lastFrame = true;
    }
  }
  host_.RebuildFrame();
  host_.RenderFrame();
  HandleKey(host_.PollKey());
  if (lastFrame || stopRequested_) Finish();
  return running_;
}

void AnimationLoop::Stop() {
  if (running_) Finish();
}

void AnimationLoop::AdvanceParameters() {
  AnimationParameters& params = host_.Parameters();
  for (int i = 0; i < ANIMATION_PARAMETER_COUNT; ++i) {
    if (!moving_[static_cast<std::size_t>(i)]) continue;
    AnimationParameter& a = params[i];
    Real& step = step_[static_cast<std::size_t>(i)];
    a.value += step;
    const bool above = a.value > a.upper;
    const bool below = a.value < a.lower;
    if (!above && !below) continue;
    // The step that left the range is undone before turning: with upper bound 10, 9.99 + 0.02 goes
    // back to 9.99 and the next frame moves down. OneWay and RealTime run on past the bounds.
    if (mode_ == AnimationMode::BackAndForth) {
      a.value -= step;
      step = -step;
    } else if (mode_ == AnimationMode::Cycle) {
      a.value = above ? a.lower : a.upper;
    }
  }
}

void AnimationLoop::FollowWallClock() {
  const int32_t now = host_.TimeOfDay();
  // The day turned since the start: count the start from the day before.
  if (startTime_ > now) startTime_ -= kHundredthsPerDay;
  const Real elapsed = static_cast<Real>(now - startTime_) * kUnitsPerHundredth;
  AnimationParameter& a = host_.Parameters()[parameter_];
  const Real moved = a.value > startValue_ ? a.value - startValue_ : startValue_ - a.value;
  Real& step = step_[static_cast<std::size_t>(parameter_)];
  // Rescales the step to the pace the clock asks for: after a move of 0.1 in 0.05 seconds, a step
  // of 0.1 becomes 0.05. The tiny bound avoids dividing by zero.
  if (moved > kTinyStep) step = elapsed / moved * step;
  a.value = startValue_ + elapsed;
}

bool AnimationLoop::PassedStopValue() const {
  const Real value = host_.Parameters()[parameter_].value;
  // The sign of the step tells from which side the stop value is approached.
  return step_[static_cast<std::size_t>(parameter_)] >= 0 ? value > stopValue_ : value < stopValue_;
}

void AnimationLoop::HandleKey(int key) {
  if (key == 0) return;
  if (key == kAnimationKeyQuit) {
    stopRequested_ = true;
    return;
  }
  // The clock dictates the pace in real time, so only the quit key works there.
  if (mode_ == AnimationMode::RealTime) return;
  switch (key) {
    case kAnimationKeyReverse:
      if (mode_ == AnimationMode::OneWay) break;
      for (Real& step : step_) step = -step;
      break;
    case kAnimationKeyPause:
      paused_ = true;
      break;
    case kAnimationKeyFaster:
      ScaleSpeed(kFaster);
      break;
    case kAnimationKeySlower:
      ScaleSpeed(kSlower);
      break;
    default:
      break;
  }
}

// Scales the stored speed for later runs and the current steps for this one; 1.25 and 0.8 cancel
// each other.
void AnimationLoop::ScaleSpeed(Real factor) {
  host_.Settings().speed *= factor;
  for (Real& step : step_) step *= factor;
  host_.MarkModified();
}

void AnimationLoop::Finish() {
  running_ = false;
  paused_ = false;
  host_.StopTimer(timerId_);
  if (mode_ == AnimationMode::RealTime) {
    host_.Settings().timerStep[static_cast<std::size_t>(parameter_)] = step_[static_cast<std::size_t>(parameter_)];
  }
  host_.EndAnimation();
  // The callback is moved out and running_ is already false, so it may call Start again without
  // its new callback being overwritten.
  std::function<void()> finished = std::move(finished_);
  finished_ = nullptr;
  if (finished) finished();
}
