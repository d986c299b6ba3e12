#pragma once
// A view for the picture tests: 10 pixels a world unit, the world origin at device (100, 200), y upwards; one
// anchor object, number 0, at (2, 3).
#include "draw/pictures/PictureList.h"
#include "platform/EmfWriter.h"

#include <cmath>
#include <memory>

class TestView : public PictureView {
 public:
  DevicePoint WorldToDevice(WorldPoint p) const override {
    return {static_cast<int>(std::lroundl(100 + 10 * p.x)), static_cast<int>(std::lroundl(200 - 10 * p.y))};
  }
  WorldPoint DeviceToWorld(DevicePoint p) const override { return {(p.x - 100) / 10.0L, (200 - p.y) / 10.0L}; }
  bool AnchorPoint(int32_t anchor, WorldPoint& out) const override {
    if (anchor != 0) return false;
    out = {2, 3};
    return true;
  }
};

// A small sound metafile: a 100 by 50 pixel frame on a 4-pixels-a-millimetre screen with one rectangle.
inline std::shared_ptr<const EmfPicture> SmallMetafile(ColorRef colour = MakeRgb(0, 0, 255)) {
  DeviceCaps screen;
  screen.horzRes = 1000;
  screen.vertRes = 800;
  screen.horzSizeMm = 250;
  screen.vertSizeMm = 200;
  EmfWriter writer(screen, {0, 0, 2500, 1250}, std::string("test\0\0\0", 7));
  writer.SetBrush(DeviceBrush::Solid(colour));
  writer.Rectangle({0, 0, 100, 50});
  return std::make_shared<const EmfPicture>(*EmfPicture::FromBytes(writer.Finish()));
}
