/*
 * Translates mouse buttons into held-flags and keeps the bounded queue of key presses.
 */
#include "platform/Input.h"

uint8_t MouseKeyOf(MouseButton button) {
  switch (button) {
    case MouseButton::Left: return kMouseKeyLeft;
    case MouseButton::Right: return kMouseKeyRight;
    case MouseButton::Middle: return kMouseKeyMiddle;
    case MouseButton::None: break;
  }
  return 0;
}

void KeyQueue::Push(const KeyPress& press) {
  if (presses_.size() >= kCapacity) {
    // Making room first keeps the size at kCapacity or below; the 65th unread press pushes out the
    // first.
    presses_.pop_front();
    ++dropped_;
  }
  presses_.push_back(press);
}

std::optional<KeyPress> KeyQueue::Pop() {
  if (presses_.empty()) return std::nullopt;
  KeyPress press = presses_.front();
  presses_.pop_front();
  return press;
}
