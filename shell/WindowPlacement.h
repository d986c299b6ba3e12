#pragma once
// Where a window stands on the screen, as the placement files keep it.
#include <cstdint>

struct WindowPlacement {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  uint8_t maximized = 0;
};

inline void InitWindowPlacement(WindowPlacement& placement, int32_t x, int32_t y, int32_t width, int32_t height,
                                uint8_t maximized) {
  placement.x = x;
  placement.y = y;
  placement.width = width;
  placement.height = height;
  placement.maximized = maximized;
}
