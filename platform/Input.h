#pragma once
// Mouse and keyboard input as the windows receive it, and the queue of key presses that long-running loops
// (animations, slow replays) read between their steps.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

// The buttons and keys held during a mouse event, as flags (numbered like the usual MK_ values).
enum MouseKeyFlags : uint8_t {
  kMouseKeyLeft = 0x01,
  kMouseKeyRight = 0x02,
  kMouseKeyShift = 0x04,
  kMouseKeyControl = 0x08,
  kMouseKeyMiddle = 0x10,
};

enum class MouseButton : uint8_t { None, Left, Right, Middle };

// The held-flag of a button (0 for None).
uint8_t MouseKeyOf(MouseButton button);

enum class MouseAction : uint8_t { Press, Move, Release, DoubleClick };

// One mouse event in device pixels of the window's client area (its picture).
struct MouseEvent {
  MouseAction action = MouseAction::Move;
  int x = 0;
  int y = 0;
  MouseButton button = MouseButton::None;  // the button pressed or released; None for moves
  uint8_t keys = 0;                        // MouseKeyFlags held after the event
  bool Holds(uint8_t flag) const { return (keys & flag) != 0; }
};

// One key press: the key code (platform/Keys.h numbering, letters as capitals), the modifiers (kModShift ...)
// and the character it types in code page 1250 (0 when it types none).
struct KeyPress {
  int key = 0;
  uint8_t modifiers = 0;
  int character = 0;
};

// The key presses a window received while a loop was collecting them, oldest first. Bounded: when full, the
// oldest press is dropped, so that the key the user pressed last (a stop key, say) is never the one lost.
class KeyQueue {
 public:
  static constexpr size_t kCapacity = 64;

  void Push(const KeyPress& press);
  std::optional<KeyPress> Pop();
  bool Empty() const { return presses_.empty(); }
  size_t Size() const { return presses_.size(); }
  void Clear() { presses_.clear(); }
  size_t Dropped() const { return dropped_; }

 private:
  std::deque<KeyPress> presses_;
  size_t dropped_ = 0;
};
