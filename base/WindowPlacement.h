#pragma once
// Where a window stands on the screen, as the placement files keep it.
#include <cstdint>

#include "base/RecordFields.h"

struct WindowPlacement {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint8_t maximized = 0;
};

// The 17 bytes a placement takes in a file: x, y, width and height as int32, then the maximized byte.
template <typename Fields, RecordOf<WindowPlacement> Placement>
constexpr void DescribeFields(Fields& io, Placement& placement) {
  io.Field(placement.x);
  io.Field(placement.y);
  io.Field(placement.width);
  io.Field(placement.height);
  io.Field(placement.maximized);
}

inline void InitWindowPlacement(WindowPlacement& placement, int32_t x, int32_t y, int32_t width, int32_t height,
                                uint8_t maximized) {
  placement.x = x;
  placement.y = y;
  placement.width = width;
  placement.height = height;
  placement.maximized = maximized;
}
