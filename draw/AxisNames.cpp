#include "draw/AxisNames.h"

namespace {

// A name four pixels beyond the half tick across its axis: on the positive side (aligned away from the axis)
// or on the negative one.
void PutBesideAxis(bool positiveSide, Real pixel, Real halfTick, Real& across, int& align) {
  if (positiveSide) {
    across = 4 * pixel + halfTick;
    align = 1;
  } else {
    across = -(halfTick + 4 * pixel);
    align = -1;
  }
}

}  // namespace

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
  PutBesideAxis(layout.labelFlags == 1 || layout.labelFlags == 3, pixel.y, layout.halfTick.y, xName.point.y, xName.v);
  PutBesideAxis(layout.labelFlags == 2 || layout.labelFlags == 3, pixel.x, layout.halfTick.x, yName.point.x, yName.h);
}
