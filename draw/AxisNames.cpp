#include "draw/AxisNames.h"

void PlaceAxisNames(const AxisNameLayout& layout, NamePlacement& xName, NamePlacement& yName) {
  const Point2 pixel = layout.unitsPerPixel;
  xName.point.x = layout.view.xmax - 4 * pixel.x;
  xName.h = -1;
  yName.point.y = layout.view.ymax - 2 * pixel.y;
  yName.v = -1;
  if (!layout.arrows) {
    xName.point.y = pixel.y;
    xName.v = 0;
    yName.point.x = 0;
    yName.h = 0;
    return;
  }
  // With arrowheads the names move to the side the tick labels leave free.
  if (layout.labelFlags == 1 || layout.labelFlags == 3) {
    xName.point.y = 4 * pixel.y + layout.halfTick.y;
    xName.v = 1;
  } else {
    xName.point.y = -(layout.halfTick.y + 4 * pixel.y);
    xName.v = -1;
  }
  if (layout.labelFlags == 2 || layout.labelFlags == 3) {
    yName.point.x = 4 * pixel.x + layout.halfTick.x;
    yName.h = 1;
  } else {
    yName.point.x = -(layout.halfTick.x + 4 * pixel.x);
    yName.h = -1;
  }
}
