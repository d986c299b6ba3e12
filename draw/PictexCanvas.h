#pragma once
// The canvas of a PiCTeX export: the primitives become PiCTeX commands of the writer (draw/PictexWriter.h) in world
// coordinates. A pen's line style (dotted, dashed, ...) is set in the file just before the first line drawn with it,
// and solid lines are set back at once when a solid pen follows.
#include "draw/Canvas.h"
#include "draw/PictexWriter.h"

class PictexCanvas : public Canvas {
 public:
  PictexCanvas(const View& view, PictexWriter& writer, DeviceContext& measure);

 protected:
  void PenChanged() override;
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
  void DrawTypeset(const TypesetText& text) override;

 private:
  // The line style of the pen: 1 .. 4, or 0 for solid lines.
  int16_t PenLineStyle() const;
  void WriteLineStyle();

  PictexWriter& tex_;
  int16_t fileStyle_ = 0;  // the style the file draws lines in
  bool polylineHidden_ = false;
};
