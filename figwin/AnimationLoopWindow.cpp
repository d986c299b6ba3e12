/*
 * Connects the animation loop to a figure window: timers, keys, capture and caption go to the
 * window, while parameters, rebuilding and drawing go to the figure given to Run. That figure is
 * held by pointer from Run until EndAnimation and is not owned, so it must outlive the run.
 */
#include "figwin/AnimationLoopWindow.h"

#include <chrono>
#include <ctime>

#include "docwin/TOAKWin.h"
#include "resources/StringIds.h"

// With an empty queue the result is false and key is left as it was.
bool WindowKeyQueueSource::TakeKeyDown(PendingKey& key) {
  const std::optional<KeyPress> press = window_.PendingKeys().Pop();
  if (!press) return false;
  key = PendingKey{press->key, press->modifiers, press->character};
  return true;
}

int32_t LocalTimeOfDay() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  // Milliseconds are cut down to hundredths: 01:02:03.456 gives 3723 * 100 + 45 = 372345.
  const auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10;
  return static_cast<int32_t>((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 100 + hundredths);
}

WindowAnimation::WindowAnimation(TOAKWin& window) : window_(window) {}

bool WindowAnimation::Run(AnimatedFigure& figure, int p, int mode, bool stopAt, Real stopValue,
                          std::function<void()> finished) {
  // Refusing here keeps the figure of a running animation from being replaced.
  if (loop_.Running()) return false;
  // Must be set before Start, which already reads the parameters through this host; a refused
  // start clears it again.
  figure_ = &figure;
  if (loop_.Start(p, mode, stopAt, stopValue, std::move(finished))) return true;
  figure_ = nullptr;
  return false;
}

AnimationParameters& WindowAnimation::Parameters() { return figure_->Parameters(); }

bool WindowAnimation::StartTimer(int id, int intervalMs) { return window_.SetTimer(id, intervalMs); }

void WindowAnimation::StopTimer(int id) { window_.KillTimer(id); }

int WindowAnimation::FrameIntervalMs() { return window_.AnimationDelay(); }

void WindowAnimation::BeginAnimation(AnimationMode mode) {
  window_.ShowAnimationStatus(mode == AnimationMode::RealTime ? STR_ANIMATION_QUIT_KEY : STR_ANIMATION_KEYS);
  window_.SetCapture();
  window_.BeginCollectingKeys();
}

void WindowAnimation::RepaintLinkedGraph() { figure_->RepaintLinkedGraph(); }

void WindowAnimation::RebuildFrame() { figure_->RebuildFrame(); }

void WindowAnimation::RenderFrame() { figure_->RenderFrame(); }

int WindowAnimation::PollKey() { return window_.PollAnimationKey(); }

void WindowAnimation::MarkModified() { window_.SetModified(); }

void WindowAnimation::EndAnimation() {
  window_.ReleaseCapture();
  window_.EndCollectingKeys();
  window_.PendingKeys().Clear();
  // The member is cleared before the figure is notified, so the remaining calls go through the
  // local pointer.
  AnimatedFigure* figure = figure_;
  figure_ = nullptr;
  figure->AnimationEnded();
  window_.UpdateCaption(false);
  window_.RefreshMenuChecks(false);
  figure->FitLinkedGraphAxes();
}
