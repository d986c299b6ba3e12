#pragma once
// A device canvas over a recording surface: paint code drawn through it leaves the surface's records. `paper`
// draws as on a printer page.
#include "draw/DeviceCanvas.h"
#include "platform/headless/RecordingDeviceContext.h"

struct RecordedCanvas {
  explicit RecordedCanvas(const View& view, DeviceCaps caps = RecordingDeviceContext::DefaultCaps(),
                          bool paper = false, Bitmap* target = nullptr)
      : dc(caps, target), canvas(dc, view, paper) {}

  RecordingDeviceContext dc;
  DeviceCanvas canvas;
};
