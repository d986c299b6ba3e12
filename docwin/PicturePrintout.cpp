/*
 * Works out the picture's rectangle on the page in device pixels and draws a frame just inside its
 * edges.
 */
#include "docwin/PicturePrintout.h"

#include "base/RealText.h"

#include <algorithm>

PicturePlacement PrintedPicturePlacement(const DeviceCaps& printer, Real widthInches, Real leftOffset,
                                         Real topOffset, int screenWidth, int screenHeight) {
  const Real w = std::max(widthInches, static_cast<Real>(0.25));
  // Device coordinates start at the printable area, so the unprintable margin is subtracted.
  const int left = RoundToInt(printer.logPixelsX * leftOffset) - printer.physicalOffsetX;
  const int top = RoundToInt(printer.logPixelsY * topOffset) - printer.physicalOffsetY;
  const int width = RoundToInt(printer.logPixelsX * w);
  const int oldWidth = std::max(screenWidth, 1);
  // Uses the vertical resolution: 640 x 480 at 3 inches and 600 dots per inch gives 1800 x 1350.
  const int height = RoundToInt(printer.logPixelsY * static_cast<Real>(screenHeight) * w / oldWidth);
  // Added in 64 bits so that a huge size saturates instead of overflowing.
  return {left, top, SaturatedInt(int64_t{left} + width), SaturatedInt(int64_t{top} + height)};
}

void DrawPictureFrame(DeviceContext& dc, const PicturePlacement& picture, int penWidth) {
  const int ox = picture.left;
  const int oy = picture.top;
  const int w = picture.Width();
  const int h = picture.Height();
  dc.SaveState();
  dc.SetPen(DevicePen::Solid(0, penWidth + 1));
  dc.MoveTo(ox, oy);
  dc.LineTo(ox + w, oy);
  // The right and bottom bounds lie one pixel outside the picture, hence the - 1.
  dc.MoveTo(ox + w - 1, oy);
  dc.LineTo(ox + w - 1, oy + h);
  dc.MoveTo(ox + w - 1, oy + h - 1);
  dc.LineTo(ox, oy + h - 1);
  dc.MoveTo(ox, oy + h - 1);
  dc.LineTo(ox, oy);
  dc.RestoreState();
}
