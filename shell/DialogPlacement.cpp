#include "shell/DialogPlacement.h"

ScreenPoint PlaceDialog(ScreenSize dialog, const ScreenRect& parent, ScreenSize screen, int menuAndCaptionHeight,
                        const std::function<int32_t()>& draw) {
  const int w = dialog.width;
  const int h = dialog.height;
  const int pl = parent.x;
  const int pt = parent.y;
  const int pr = parent.Right();
  const int pb = parent.Bottom();
  const int sw = screen.width;
  const int sh = screen.height;

  int x = 0;
  bool beside = true;
  if (w + pr < sw) {
    x = pr + (sw - pr - w) / 2;
  } else if (w < pl) {
    x = (pl - w) / 2;
  } else {
    x = pl + 10;
    beside = false;
  }

  int y = 0;
  if (beside) {
    const int d = sh - h - 80;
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
  return {x, y};
}
