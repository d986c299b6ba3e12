#pragma once
// Reading one key while an animation or a slow replay runs: the loop asks between frames and stops on a key.
#include <cstdint>

// One key-down waiting for a window: the key code (platform/Keys.h), its modifiers (AcceleratorModifier) and the
// character it types, 0 when it types none.
struct PendingKey {
  int key = 0;
  uint8_t modifiers = 0;
  int character = 0;
};

// Where the waiting keys of a window come from (the back end's queue, or a script in the tests).
class PendingKeySource {
 public:
  virtual ~PendingKeySource() = default;
  // Removes the oldest waiting key-down; false when none waits.
  virtual bool TakeKeyDown(PendingKey& key) = 0;
};

// The code of the letter Q, which an accelerator key stands for so that it stops the loop.
inline constexpr int kAcceleratorKeyCode = 81;

// The code the loop sees for a key that no accelerator took: its character when it types one, else its key code;
// the letters a to z come as capitals.
int AnimationKeyCode(const PendingKey& key);
