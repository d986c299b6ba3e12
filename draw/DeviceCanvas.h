#pragma once
// The canvas of a device context: a picture layer of the screen, a printer page, a metafile or an off-screen
// picture. World points go through the view to device pixels. Pens and brushes reach the device context only when
// they change, and the device context's own state is given back when the canvas goes.
#include <optional>

#include "draw/Canvas.h"

class DeviceCanvas : public Canvas {
 public:
  // On `paper` (a printer page) the fills are polygons cut to the view and drawn with the pen, and arcs are the
  // device's own arcs; elsewhere fills are cut to the picture and drawn without an outline, and arcs are chords of
  // at most half a pixel's sagitta.
  DeviceCanvas(DeviceContext& dc, const View& view, bool paper = false);
  ~DeviceCanvas() override;

  DeviceContext& Context() { return dc_; }

 protected:
  void DrawLine(Point2 P, Point2 Q, bool endPixel) override;
  void DrawBeginPolyline(Point2 first) override;
  void DrawPolylineTo(Point2 next) override;
  void DrawEndPolyline() override {}
  void DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) override;
  void DrawArrowhead(Point2 tip, Point2 direction, Real length, bool filled, Real widthRatio) override;
  void DrawMarker(Point2 at, MarkerShape shape, int radius, int radiusY) override;
  void DrawFillPolygon(std::span<const Point2> points, bool clip) override;
  void DrawFillDisc(Point2 Z, Real radius, Point2 start, std::span<const Point2> outline,
                    bool outlineLeavesView) override;
  void DrawText(const CanvasText& text) override;
  void DrawOnDevice(const std::function<void(DeviceContext&)>& draw) override;

 private:
  DevicePoint ToDevice(Point2 p) const;         // rounded, not clamped
  DevicePoint ToPicture(Point2 p) const;        // the view's mapping, one pixel beyond the picture at most
  void Segment(Point2 P, Point2 Q, bool endPixel = false);
  void ApplyPen(const DevicePen& pen);
  void ApplyBrush(const DeviceBrush& brush);
  void ApplyRasterOp(RasterOp op);
  void ApplyStyle();

  DeviceContext& dc_;
  bool paper_;
  Point2 last_;
  std::optional<DevicePen> pen_;
  std::optional<DeviceBrush> brush_;
  std::optional<RasterOp> rasterOp_;
};
