// The input side of Window: mouse, keys, capture, timers and the drag loop.
#include "platform/Window.h"

#include <algorithm>

// While the window works, mouse events are dropped outright, so lastMouse_ keeps its earlier
// state. During a drag the events go to the drag's handler alone and the OnMouse methods are
// skipped.
void Window::DeliverMouse(const MouseEvent& event) {
  if (Working()) return;
  lastMouse_ = event;
  if (dragHandler_ != nullptr) {
    const bool leftUp = event.action == MouseAction::Release && event.button == MouseButton::Left;
    // The end is noted before the handler runs, and the handler still sees the release itself.
    // Other buttons do not end the drag.
    if (leftUp) {
      dragEnded_ = true;
      dragRelease_ = event;
    }
    (*dragHandler_)(event);
    return;
  }
  switch (event.action) {
    case MouseAction::Press: OnMouseDown(event); break;
    case MouseAction::Move: OnMouseMove(event); break;
    case MouseAction::Release: OnMouseUp(event); break;
    case MouseAction::DoubleClick: OnMouseDoubleClick(event); break;
  }
}

void Window::DeliverKey(const KeyPress& press) {
  if (CollectsKeys()) {
    pendingKeys_.Push(press);
    return;
  }
  // Taken before any handler runs, because the member self_ cannot be read once the window is
  // gone.
  std::weak_ptr<Window*> self = self_;
  if (TranslateAccelerator(press.key, press.modifiers)) return;
  OnKeyDown(press);
  // The key handler may have closed the window.
  if (auto alive = self.lock(); !alive || *alive == nullptr) return;
  if (press.character != 0) OnChar(press.character);
}

void Window::DeliverTimer(int id) {
  if (HasTimer(id) && !Working()) OnTimer(id);
}

void Window::NoteClientSize(ScreenSize size) {
  if (size.width == lastClientSize_.width && size.height == lastClientSize_.height) return;
  // Stored before OnResize, so that a nested report of the same size stops at the test above.
  lastClientSize_ = size;
  OnResize(size);
}

void Window::SetCapture() {
  if (!native_ || captured_) return;
  captured_ = true;
  native_->SetMouseCapture(true);
}

void Window::ReleaseCapture() {
  if (!captured_) return;
  captured_ = false;
  if (native_) native_->SetMouseCapture(false);
}

bool Window::SetTimer(int id, int intervalMs) {
  if (!native_) return false;
  if (!HasTimer(id)) timers_.push_back(id);
  // Setting a known id again only changes its interval; zero or less becomes 1.
  native_->SetTimer(id, std::max(1, intervalMs));
  return true;
}

void Window::KillTimer(int id) {
  if (!HasTimer(id)) return;
  std::erase(timers_, id);
  if (native_) native_->KillTimer(id);
}

bool Window::HasTimer(int id) const { return std::find(timers_.begin(), timers_.end(), id) != timers_.end(); }

void Window::EndCollectingKeys() {
  if (keyCollectors_ > 0) --keyCollectors_;
}

// A running TrackDrag is told to stop through dragEnded_; it clears dragHandler_ itself if the
// window outlives its loop.
void Window::ForgetInputState() {
  if (native_) {
    for (int id : timers_) native_->KillTimer(id);
    if (captured_) native_->SetMouseCapture(false);
  }
  timers_.clear();
  captured_ = false;
  lastMouse_.keys = 0;
  // A drag in progress ends with the window.
  if (dragHandler_ != nullptr) dragEnded_ = true;
}

std::optional<MouseEvent> Window::TrackDrag(const std::function<void(const MouseEvent&)>& onMouse) {
  if (!native_ || dragHandler_ != nullptr) return std::nullopt;
  std::weak_ptr<Window*> self = self_;
  const auto alive = [&self] {
    auto window = self.lock();
    return window && *window != nullptr;
  };
  dragHandler_ = &onMouse;
  dragEnded_ = false;
  SetCapture();
  // The button may already be up (a click shorter than the set-up of the drag).
  if ((lastMouse_.keys & kMouseKeyLeft) == 0) {
    // The loop is then skipped and the handler is not called; the caller gets a release made up at
    // the last known point.
    dragEnded_ = true;
    dragRelease_ = MouseEvent{MouseAction::Release, lastMouse_.x, lastMouse_.y, MouseButton::Left, lastMouse_.keys};
  }
  while (!dragEnded_) {
    CurrentBackend().PumpEvents(20);
    // The window object may be gone, so nothing of it is touched on this way out, not even
    // dragHandler_.
    if (!alive()) return std::nullopt;
  }
  dragHandler_ = nullptr;
  ReleaseCapture();
  if (!native_) return std::nullopt;
  return dragRelease_;
}
