#include "shell/DialogPlacement.h"

#include <algorithm>
#include <limits>

ScreenPoint PlaceDialog(ScreenSize dialog, const ScreenRect& parent, ScreenSize screen, int menuAndCaptionHeight,
                        const std::function<int32_t()>& draw) {
  // Everything in 64 bits: the parent may stand anywhere in the int32 range (a placement read from a file), and
  // its edges and the sums below must not wrap round.
  const int64_t w = dialog.width;
  const int64_t h = dialog.height;
  const int64_t pl = parent.x;
  const int64_t pt = parent.y;
  const int64_t pr = pl + parent.width;
  const int64_t pb = pt + parent.height;
  const int64_t sw = screen.width;
  const int64_t sh = screen.height;

  int64_t x = 0;
  bool beside = true;
  if (w + pr < sw) {
    x = pr + (sw - pr - w) / 2;
  } else if (w < pl) {
    x = (pl - w) / 2;
  } else {
    x = pl + 10;
    beside = false;
  }

  int64_t y = 0;
  if (beside) {
    const int64_t d = sh - h - 80;
    y = 40 + (d == 0 ? 0 : draw() % d);
  } else if (h + pb < sh) {
    y = pb + (sh - pb - h) / 2;
  } else if (h < pt) {
    y = (pt - h) / 2;
  } else {
    y = pt + menuAndCaptionHeight;
  }

  x += 10 - draw() % 20;
  y += 10 - draw() % 20;
  constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  return {static_cast<int>(std::clamp(x, lowest, highest)), static_cast<int>(std::clamp(y, lowest, highest))};
}

ScreenPoint CentreOverParent(ScreenSize dialog, const ScreenRect& parent, ScreenSize screen) {
  const int64_t w = dialog.width;
  const int64_t h = dialog.height;
  int64_t x = int64_t{parent.x} + (int64_t{parent.width} - w) / 2;
  int64_t y = int64_t{parent.y} + (int64_t{parent.height} - h) / 2;
  // On the screen where it fits; its top-left corner first when it does not.
  x = std::max<int64_t>(0, std::min<int64_t>(x, int64_t{screen.width} - w));
  y = std::max<int64_t>(0, std::min<int64_t>(y, int64_t{screen.height} - h));
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  return {static_cast<int>(std::min(x, highest)), static_cast<int>(std::min(y, highest))};
}
