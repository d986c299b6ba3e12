#pragma once
// Where the names of the x and y axes stand: near the positive ends, clear of the arrowheads and of the tick
// labels on the same side.
#include <cstdint>

#include "draw/View.h"
#include "kernel/Point.h"

// A label anchor: h -1 ends at the point, 0 is centred, 1 starts there; v -1 hangs below, 0 is vertically
// centred, 1 stands above.
struct NamePlacement {
  Point2 point;
  int h = 0;
  int v = 0;
};

struct AxisNameLayout {
  WorldRect view;
  Point2 unitsPerPixel{1, 1};
  Point2 halfTick{0, 0};  // half a tick length in world units
  bool arrows = false;
  int16_t labelFlags = 0;  // bit 0: x tick labels, bit 1: y tick labels
};

void PlaceAxisNames(const AxisNameLayout& layout, NamePlacement& xName, NamePlacement& yName);
