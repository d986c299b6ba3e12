#pragma once
// The animation of a parameter: every frame moves the parameter (and those linked with it) by its step,
// rebuilds the figure and draws it, until the user stops it. Four modes: back and forth, cycle (wrap around),
// one way without bounds, and real time (one unit per second of wall time).
//
// The loop lives on the event loop: frames come from a window timer (the real-time mode ticks every 50 ms with
// timer 476), keys wait in the window's key queue between frames, so the window repaints and stays responsive.
// AnimationLoop is the loop's logic on an AnimationHost; WindowAnimation is the host of a figure window.
#include <array>
#include <cstdint>
#include <functional>

#include "base/Real.h"
#include "figure/AnimationParameters.h"

enum class AnimationMode : int { BackAndForth = 0, Cycle = 1, OneWay = 2, RealTime = 3 };

inline constexpr int kRealTimeTimerId = 476;
inline constexpr int kRealTimeIntervalMs = 50;
inline constexpr int kFrameTimerId = 477;
inline constexpr int32_t kHundredthsPerDay = 8640000;

// The window's animation settings (set when the window is made).
struct AnimationSettings {
  int32_t stepCount = 100;  // N: a parameter crosses its range in N / factor frames
  Real speed = 0.2L;        // the speed factor
  std::array<bool, ANIMATION_PARAMETER_COUNT> linked{};
  // The step a real-time run ended with, per parameter; -1: none yet.
  std::array<Real, ANIMATION_PARAMETER_COUNT> timerStep{-1, -1, -1, -1, -1, -1, -1};
};

// What the loop asks of the window and its figure.
class AnimationHost {
 public:
  virtual ~AnimationHost() = default;
  virtual AnimationParameters& Parameters() = 0;
  virtual AnimationSettings& Settings() = 0;
  // Window timers; StartTimer is false when the timer cannot be made.
  virtual bool StartTimer(int id, int intervalMs) = 0;
  virtual void StopTimer(int id) = 0;
  // Milliseconds between frames of modes 0 to 2 (the window's animation delay, at least 1).
  virtual int FrameIntervalMs() = 0;
  // Hundredths of a second since midnight.
  virtual int32_t TimeOfDay() = 0;
  // Before the first frame: the animating flag, the caption's status line, focus, mouse capture, key collection.
  virtual void BeginAnimation(AnimationMode mode) = 0;
  virtual void RepaintLinkedGraph() = 0;
  // Rebuilds the figure from its history and projects its points.
  virtual void RebuildFrame() = 0;
  virtual void RenderFrame() = 0;
  // The next waiting key (0: none) as PollAnimationKey gives it.
  virtual int PollKey() = 0;
  virtual void MarkModified() = 0;
  // After the last frame: release the capture and keys, clear the animating flag, mark the layers stale,
  // repaint, restore the caption and the menu checks, fit the linked graph's axes.
  virtual void EndAnimation() = 0;
};

class AnimationLoop {
 public:
  explicit AnimationLoop(AnimationHost& host) : host_(host) {}
  AnimationLoop(const AnimationLoop&) = delete;
  AnimationLoop& operator=(const AnimationLoop&) = delete;

  // Animates parameter p (0..6) in `mode` (0..3). With stopAt, the animation ends at stopValue; it does not
  // start when the value has reached it already. Returns whether the loop started (false also while one runs,
  // or when no frame timer can be made). `finished` runs once when a started loop ends.
  bool Start(int p, int mode, bool stopAt, Real stopValue, std::function<void()> finished = {});
  bool Running() const { return running_; }
  bool Paused() const { return paused_; }
  AnimationMode Mode() const { return mode_; }
  int Parameter() const { return parameter_; }
  Real Step(int i) const { return step_[static_cast<std::size_t>(i)]; }
  bool Moving(int i) const { return moving_[static_cast<std::size_t>(i)]; }

  // A timer tick of the window; true when it was the loop's timer (the frame then ran).
  bool HandleTimer(int id);
  // One frame. False when the loop ended with it.
  bool Frame();
  // Ends the loop now (the window closes, say), as Q would after a frame.
  void Stop();

 private:
  void AdvanceParameters();
  void FollowWallClock();
  bool PassedStopValue() const;
  void HandleKey(int key);
  void ScaleSpeed(Real factor);
  void Finish();

  AnimationHost& host_;
  bool running_ = false;
  bool paused_ = false;
  bool stopRequested_ = false;
  AnimationMode mode_ = AnimationMode::BackAndForth;
  int parameter_ = 0;
  int timerId_ = kFrameTimerId;
  bool stopAt_ = false;
  Real stopValue_ = 0;
  Real startValue_ = 0;
  int32_t startTime_ = 0;
  std::array<Real, ANIMATION_PARAMETER_COUNT> step_{};
  std::array<bool, ANIMATION_PARAMETER_COUNT> moving_{};
  std::function<void()> finished_;
};

// A key's effect on the loop: the codes PollAnimationKey gives.
inline constexpr int kAnimationKeyQuit = 'Q';
inline constexpr int kAnimationKeyReverse = ' ';
inline constexpr int kAnimationKeyPause = 'P';
inline constexpr int kAnimationKeyFaster = 'F';
inline constexpr int kAnimationKeySlower = 'S';
