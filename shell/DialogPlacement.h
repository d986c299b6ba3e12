#pragma once
// Where a dialog opens when no position is remembered for it: over its parent window, where the user is looking,
// with a small random offset so that successive dialogs do not sit exactly on top of each other.
#include "platform/Geometry.h"

#include <cstdint>
#include <functional>

// A caller-owned remembered position of a dialog's top-left corner; a negative value means none is known yet.
struct DialogPosition {
  int32_t x = -1;
  int32_t y = -1;

  bool Known() const { return x >= 0 && y >= 0; }
};

// The dialog's top-left corner: centred across the parent, its top just below the parent's caption and menu bar,
// moved by the jitter x + 10 - r1 mod 20, y + 10 - r2 mod 20 (`draw` yields the random integers 0 to 2147483647,
// x's first), and then onto the screen where it would leave it (its top-left corner first when it is larger).
ScreenPoint PlaceDialog(ScreenSize dialog, const ScreenRect& parent, ScreenSize screen, int menuAndCaptionHeight,
                        const std::function<int32_t()>& draw);

// A question box's top-left corner: centred over its parent window, so that the question stands where the user
// is looking, and moved back onto the screen where it would leave it.
ScreenPoint CentreOverParent(ScreenSize dialog, const ScreenRect& parent, ScreenSize screen);
