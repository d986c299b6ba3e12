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
  void DrawLine(Point2 P, Point2 Q, bool endPixel) override;
  void DrawBeginPolyline(Point2 first) override;
  void DrawPolylineTo(Point2 next) override;
  void DrawEndPolyline() override;
  void DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) override;
  void DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) override;
  void DrawMarker(Point2 at, MarkerShape shape, int radius, int radiusY) override;
  void DrawFillPolygon(std::span<const Point2> points, bool clip) override;
  void DrawFillDisc(Point2 Z, Real radius, Point2 start, std::span<const Point2> outline,
                    bool outlineLeavesView) override;
  void DrawText(const CanvasText& text) override;

 private:
  DevicePoint ToPicture(Point2 p) const;

  SvgWriter& svg_;
  std::vector<DevicePoint> polyline_;
};
