// Long work inside an event: the window's WorkScope (see Window.h).
#include "platform/Window.h"

namespace {
// Letting the events through costs little, but not nothing: a walk of many short steps does it this often.
constexpr auto kPumpInterval = std::chrono::milliseconds(25);
}  // namespace

Window::WorkScope::WorkScope(Window& window) : window_(window), created_(window.IsCreated()) {
  ++window_.workScopes_;
  for (Window* held = &window_; held != nullptr; held = held->parent_) ++held->workHolds_;
  window_.BeginCollectingKeys();
}

Window::WorkScope::~WorkScope() {
  window_.EndCollectingKeys();
  --window_.workScopes_;
  if (window_.workScopes_ == 0) {
    // Keys typed during the work were for the work: none is left for a later loop.
    if (!window_.CollectsKeys()) window_.PendingKeys().Clear();
    if (window_.paintWaits_ && window_.IsCreated()) window_.Invalidate();
    window_.paintWaits_ = false;
  }
  // A window destroyed under the work is let go now, from the event loop, as Destroy would have done.
  for (Window* held = &window_; held != nullptr; held = held->parent_) {
    --held->workHolds_;
    if (held->workHolds_ != 0 || !held->wasCreated_ || held->IsCreated() || held->parent_ == nullptr) continue;
    std::weak_ptr<Window*> parent = held->parent_->self_;
    CurrentBackend().Post([parent] {
      if (auto alive = parent.lock(); alive && *alive != nullptr) (*alive)->ReleaseDestroyedChildren();
    });
  }
}

bool Window::WorkScope::LetEventsThrough() {
  if (!created_) return true;
  if (!window_.IsCreated()) return false;
  const auto now = std::chrono::steady_clock::now();
  if (pumped_ && now - lastPump_ < kPumpInterval) return true;
  pumped_ = true;
  lastPump_ = now;
  CurrentBackend().PumpEvents(0);
  return window_.IsCreated();
}
