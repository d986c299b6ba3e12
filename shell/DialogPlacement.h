#pragma once
// Where a dialog opens when no position is remembered for it: beside its parent window, with a small random
// offset so that successive dialogs do not sit exactly on top of each other.
#include "platform/Geometry.h"

#include <cstdint>
#include <functional>

// A caller-owned remembered position of a dialog's top-left corner; a negative value means none is known yet.
struct DialogPosition {
  int32_t x = -1;
  int32_t y = -1;

  bool Known() const { return x >= 0 && y >= 0; }
};

// The dialog's top-left corner. `draw` yields the random integers (0 to 2147483647) in the order the rule uses
// them: first the vertical one when the dialog stands beside the parent, then the two jitters (x, then y).
//   Horizontal: centred in the free strip right of the parent when it fits there, else in the strip left of it
//   (both "beside"), else at the parent's left + 10.
//   Vertical: beside the parent 40 + r mod (sh - h - 80); otherwise centred below the parent when it fits,
//   else centred above it, else just below the parent's caption and menu bar.
//   Jitter: x + 10 - r1 mod 20, y + 10 - r2 mod 20.
ScreenPoint PlaceDialog(ScreenSize dialog, const ScreenRect& parent, ScreenSize screen, int menuAndCaptionHeight,
                        const std::function<int32_t()>& draw);

// A question box's top-left corner: centred over its parent window, so that the question stands where the user
// is looking, and moved back onto the screen where it would leave it.
ScreenPoint CentreOverParent(ScreenSize dialog, const ScreenRect& parent, ScreenSize screen);
