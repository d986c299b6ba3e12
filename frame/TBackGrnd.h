#pragma once
// The frame's client area: a plain window in the frame's colour.
#include "platform/Window.h"

class TBackGrnd : public Window {
 public:
  explicit TBackGrnd(Window* parent);

  static constexpr uint32_t kColor = 0x808040;  // RGB(64, 128, 128), kept as 0x00BBGGRR
};
