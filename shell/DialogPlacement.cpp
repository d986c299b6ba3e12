#include "shell/DialogPlacement.h"

#include <algorithm>
#include <limits>

ScreenPoint PlaceDialog(ScreenSize dialog, const ScreenRect& parent, ScreenSize screen, int menuAndCaptionHeight,
                        const std::function<int32_t()>& draw) {
  // Everything in 64 bits: the parent may stand anywhere in the int32 range (a placement read from a file), and
  // its edges and the sums below must not wrap round.
  const int64_t w = dialog.width;
  const int64_t h = dialog.height;
  int64_t x = int64_t{parent.x} + (int64_t{parent.width} - w) / 2;
  int64_t y = int64_t{parent.y} + menuAndCaptionHeight;
  x += 10 - draw() % 20;
  y += 10 - draw() % 20;
  // On the screen where it fits; its top-left corner first when it does not.
  x = std::max<int64_t>(0, std::min<int64_t>(x, int64_t{screen.width} - w));
  y = std::max<int64_t>(0, std::min<int64_t>(y, int64_t{screen.height} - h));
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  return {static_cast<int>(std::min(x, highest)), static_cast<int>(std::min(y, highest))};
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
