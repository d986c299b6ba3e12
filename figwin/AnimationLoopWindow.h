#pragma once
// The animation loop and the traces as a figure window runs them: timers, the key queue, the caption's status
// line and the mouse capture come from the window; the figure (its parameters, rebuild and frame drawing) is
// handed in by the window kind that owns it.
#include <cstdint>
#include <functional>

#include "docwin/AnimationKey.h"
#include "figwin/AnimationLoop.h"

class TOAKWin;
class Window;

// What an animation needs of the figure a window shows.
class AnimatedFigure {
 public:
  virtual ~AnimatedFigure() = default;
  virtual AnimationParameters& Parameters() = 0;
  // Rebuilds the figure from its history (no history text) and projects every point.
  virtual void RebuildFrame() = 0;
  // Draws one frame into a memory picture and shows it.
  virtual void RenderFrame() = 0;
  virtual void RepaintLinkedGraph() {}
  virtual void FitLinkedGraphAxes() {}
  // After the last frame: mark the figure layer (and the layer of the traces) stale and repaint from the
  // layers.
  virtual void AnimationEnded() {}
};

// The keys a window collected while a loop runs, as PollAnimationKey reads them.
class WindowKeyQueueSource : public PendingKeySource {
 public:
  explicit WindowKeyQueueSource(Window& window) : window_(window) {}
  bool TakeKeyDown(PendingKey& key) override;

 private:
  Window& window_;
};

// Hundredths of a second since local midnight.
int32_t LocalTimeOfDay();

class WindowAnimation : private AnimationHost {
 public:
  explicit WindowAnimation(TOAKWin& window);

  AnimationSettings& Settings() override { return settings_; }
  // Starts the animation of the figure; see AnimationLoop::Start. The figure must stay until the loop ends.
  bool Run(AnimatedFigure& figure, int p, int mode, bool stopAt, Real stopValue,
           std::function<void()> finished = {});
  bool Animating() const { return loop_.Running(); }
  const AnimationLoop& Loop() const { return loop_; }
  // The window's timer ticks; true when the loop took it.
  bool HandleTimer(int id) { return loop_.HandleTimer(id); }
  // Ends a running loop (the window closes).
  void Stop() { loop_.Stop(); }
  // The clock of the real-time mode (tests use a fake one).
  void SetTimeOfDaySource(std::function<int32_t()> source) { timeOfDay_ = std::move(source); }

 private:
  AnimationParameters& Parameters() override;
  bool StartTimer(int id, int intervalMs) override;
  void StopTimer(int id) override;
  int FrameIntervalMs() override;
  int32_t TimeOfDay() override { return timeOfDay_(); }
  void BeginAnimation(AnimationMode mode) override;
  void RepaintLinkedGraph() override;
  void RebuildFrame() override;
  void RenderFrame() override;
  int PollKey() override;
  void MarkModified() override;
  void EndAnimation() override;

  TOAKWin& window_;
  AnimationSettings settings_;
  AnimatedFigure* figure_ = nullptr;
  std::function<int32_t()> timeOfDay_ = LocalTimeOfDay;
  AnimationLoop loop_{*this};
};
