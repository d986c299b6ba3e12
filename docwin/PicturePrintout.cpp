#include "docwin/PicturePrintout.h"

#include "base/RealText.h"

#include <algorithm>

PicturePlacement PrintedPicturePlacement(const DeviceCaps& printer, Real widthInches, Real leftOffset,
                                         Real topOffset, int screenWidth, int screenHeight) {
  const Real w = std::max(widthInches, static_cast<Real>(0.25));
  PicturePlacement picture;
  picture.originX = RoundToInt(printer.logPixelsX * leftOffset) - printer.physicalOffsetX;
  picture.originY = RoundToInt(printer.logPixelsY * topOffset) - printer.physicalOffsetY;
  picture.width = RoundToInt(printer.logPixelsX * w);
  const int oldWidth = std::max(screenWidth, 1);
  picture.height = RoundToInt(printer.logPixelsY * static_cast<Real>(screenHeight) * w / oldWidth);
  return picture;
}

void DrawPictureFrame(DeviceContext& dc, const PicturePlacement& picture, int penWidth) {
  const int ox = picture.originX;
  const int oy = picture.originY;
  const int w = picture.width;
  const int h = picture.height;
  dc.SaveState();
  dc.SetPen(DevicePen::Solid(0, penWidth + 1));
  dc.MoveTo(ox, oy);
  dc.LineTo(ox + w, oy);
  dc.MoveTo(ox + w - 1, oy);
  dc.LineTo(ox + w - 1, oy + h);
  dc.MoveTo(ox + w - 1, oy + h - 1);
  dc.LineTo(ox, oy + h - 1);
  dc.MoveTo(ox, oy + h - 1);
  dc.LineTo(ox, oy);
  dc.RestoreState();
}
