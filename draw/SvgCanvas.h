#pragma once
// The canvas of an SVG export: each primitive becomes SVG elements of the writer (draw/SvgWriter.h), in the device
// pixels of the window's picture, in the pens' palette colours.
#include <vector>

#include "draw/Canvas.h"
#include "draw/SvgWriter.h"

class SvgCanvas : public Canvas {
 public:
  SvgCanvas(const View& view, SvgWriter& writer, DeviceContext& measure);

 protected:
  CANVAS_PRIMITIVES_OVERRIDE;
  void DrawText(const CanvasText& text) override;

 private:
  DevicePoint ToPicture(Point2 p) const;

  SvgWriter& svg_;
  std::vector<DevicePoint> polyline_;
};
