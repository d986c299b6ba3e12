// Scripted mouse and key input and the fake clock of the headless back end.
#include "platform/headless/HeadlessBackend.h"

#include "platform/Window.h"

#include <algorithm>

// Looks the pointer up in the window list without following it, so it can be asked about a window
// that is already destroyed. Queued targets, the capture and timer windows are checked this way
// before use.
bool HeadlessBackend::IsLive(const HeadlessWindow* window) const {
  return window != nullptr && std::find(windows_.begin(), windows_.end(), window) != windows_.end();
}

// Only queues the event. Its keys stay 0 because the held buttons are known only at delivery,
// where DeliverNextInput fills them in; of the modifiers just Shift and Control are kept.
void HeadlessBackend::QueueMouse(const Window& window, MouseAction action, int x, int y, MouseButton button,
                                 uint8_t modifiers) {
  ScriptedInput input;
  input.target = NativeOf(window);
  input.mouse = MouseEvent{action, x, y, button, 0};
  input.modifiers = modifiers & (kMouseKeyShift | kMouseKeyControl);
  input_.push_back(input);
}

void HeadlessBackend::PressMouse(const Window& window, int x, int y, MouseButton button, uint8_t modifiers) {
  QueueMouse(window, MouseAction::Press, x, y, button, modifiers);
}

void HeadlessBackend::MoveMouse(const Window& window, int x, int y, uint8_t modifiers) {
  QueueMouse(window, MouseAction::Move, x, y, MouseButton::None, modifiers);
}

void HeadlessBackend::ReleaseMouse(const Window& window, int x, int y, MouseButton button, uint8_t modifiers) {
  QueueMouse(window, MouseAction::Release, x, y, button, modifiers);
}

void HeadlessBackend::DoubleClickMouse(const Window& window, int x, int y, MouseButton button, uint8_t modifiers) {
  QueueMouse(window, MouseAction::DoubleClick, x, y, button, modifiers);
}

// Three points queue a press at the first, moves to the second and third, and a release at the
// third. A single point gives a press and a release without a move.
void HeadlessBackend::DragMouse(const Window& window, const std::vector<DevicePoint>& path, uint8_t modifiers) {
  if (path.empty()) return;
  PressMouse(window, path.front().x, path.front().y, MouseButton::Left, modifiers);
  for (size_t i = 1; i < path.size(); ++i) MoveMouse(window, path[i].x, path[i].y, modifiers);
  ReleaseMouse(window, path.back().x, path.back().y, MouseButton::Left, modifiers);
}

void HeadlessBackend::PressKey(const Window& window, int key, uint8_t modifiers, int character) {
  ScriptedInput input;
  input.target = NativeOf(window);
  input.isKey = true;
  input.key = KeyPress{key, modifiers, character};
  input_.push_back(input);
}

// Letters use their uppercase code as the key: "a" gives key 65 with character 97. The unsigned
// step keeps bytes above 127 from turning negative.
void HeadlessBackend::TypeText(const Window& window, const std::string& text) {
  for (char c : text) {
    const int character = static_cast<unsigned char>(c);
    const int key = (character >= 'a' && character <= 'z') ? character - 'a' + 'A' : character;
    PressKey(window, key, 0, character);
  }
}

// Returns true when an input was taken from the queue, even if its window is gone and nothing was
// delivered. The input is copied and removed before delivery, so a handler may queue more or pump
// again.
bool HeadlessBackend::DeliverNextInput() {
  if (input_.empty()) return false;
  ScriptedInput input = input_.front();
  input_.pop_front();
  if (input.isKey) {
    if (IsLive(input.target)) input.target->Owner().DeliverKey(input.key);
    return true;
  }
  MouseEvent event = input.mouse;
  const uint8_t flag = MouseKeyOf(event.button);
  // The held buttons change before the keys are computed: a press reports its own button as down,
  // a release no longer does.
  if (event.action == MouseAction::Press || event.action == MouseAction::DoubleClick) heldButtons_ |= flag;
  if (event.action == MouseAction::Release) heldButtons_ &= static_cast<uint8_t>(~flag);
  event.keys = static_cast<uint8_t>(heldButtons_ | input.modifiers);
  // A live capture window gets the mouse in place of the scripted one, with the coordinates
  // unchanged. Keys ignore the capture.
  HeadlessWindow* target = IsLive(capture_) ? capture_ : input.target;
  if (!IsLive(target)) return true;
  lastMouseTarget_ = target;
  lastMousePoint_ = {event.x, event.y};
  target->Owner().DeliverMouse(event);
  return true;
}

// Does one kind of work per call: a scripted input first, otherwise posted tasks, and the release
// of held buttons only when neither was waiting. The tasks are counted before ProcessEvents, which
// may empty the list.
void HeadlessBackend::PumpEvents(int /*waitMs*/) {
  if (DeliverNextInput()) return;
  const size_t tasks = posted_.size();
  ProcessEvents(0);
  if (tasks > 0 || heldButtons_ == 0) return;
  // Nothing more scripted: the user lets go of the buttons where the mouse last was.
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    if ((heldButtons_ & MouseKeyOf(button)) == 0) continue;
    // Cleared before delivery, so the event carries only the buttons still down and a nested pump
    // does not release this one again.
    heldButtons_ &= static_cast<uint8_t>(~MouseKeyOf(button));
    HeadlessWindow* target = IsLive(capture_) ? capture_ : lastMouseTarget_;
    if (!IsLive(target)) continue;
    target->Owner().DeliverMouse(MouseEvent{MouseAction::Release, lastMousePoint_.x, lastMousePoint_.y, button,
                                            heldButtons_});
  }
}

// Giving up the capture counts only for the window that holds it; taking it replaces the holder.
void HeadlessBackend::SetCapture(HeadlessWindow* window, bool capture) {
  if (capture) {
    capture_ = window;
  } else if (capture_ == window) {
    capture_ = nullptr;
  }
}

// Starting a running timer again replaces it, with a full interval to wait and a new place in the
// order.
void HeadlessBackend::StartTimer(HeadlessWindow* window, int id, int intervalMs) {
  StopTimer(window, id);
  timers_.push_back(Timer{window, id, intervalMs, clockMs_ + intervalMs, timerOrder_++});
}

void HeadlessBackend::StopTimer(HeadlessWindow* window, int id) {
  std::erase_if(timers_, [window, id](const Timer& timer) { return timer.window == window && timer.id == id; });
}

// Plays the ticks due up to the new time, earliest first and on a tie in the order of starting.
// From 0, a timer of 30 advanced by 100 ticks at 30, 60 and 90; the clock then stands at 100 with
// the next tick due at 120. A negative step counts as 0.
void HeadlessBackend::AdvanceClock(int64_t ms) {
  const int64_t end = clockMs_ + std::max<int64_t>(0, ms);
  for (;;) {
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const Timer& a, const Timer& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next == timers_.end() || next->due > end) break;
    // The clock shows the tick's own time while the handler runs, so a timer started there counts
    // from that moment. The next due time is set before delivery, while the iterator is still
    // valid.
    clockMs_ = next->due;
    next->due += next->intervalMs;
    // The tick may set, kill or destroy anything: keep no reference into the list across it.
    HeadlessWindow* window = next->window;
    const int id = next->id;
    if (IsLive(window)) window->Owner().DeliverTimer(id);
  }
  clockMs_ = end;
}
