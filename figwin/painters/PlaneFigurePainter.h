#pragma once
// The lines, circles and hyperbolic curves of a plane figure, each through the painter of its kind in the figure's
// geometry, tagged for the picker with its table and index (PickKinds.h). The plane window kinds paint and pick
// their figures through it; the window lends the figure pens of the output being drawn.
#include <functional>

#include "draw/Canvas.h"
#include "figure/BaseFigure.h"
#include "figwin/painters/PlaneMapping.h"

// A figure pen as the canvas pen of the output being drawn (TOAKWing::FigurePen).
using FigurePens = std::function<CanvasPen(const PenSpec&)>;

class PlaneFigurePainter {
 public:
  PlaneFigurePainter(Canvas& canvas, const BaseFigure& figure, FigurePens pens);

  // Every alive segment, ray and line; with `hidden` each one with an invisible pen (nothing shows, the picker still
  // finds it).
  void PaintSegments(bool hidden);
  void PaintSegment(int index, bool hidden);
  // Every alive circle and arc: a circle of three collinear points (not round) as the chord from its first to its
  // last point, which is no place on it to pick.
  void PaintCircles();
  void PaintCircle(int index);
  // The equidistant curves and horocycles; nothing outside the hyperbolic models.
  void PaintHyperbolicCurves();
  void PaintEquidistantCurve(int index);
  void PaintHorocycle(int index);

  // The pen of a line, circle or curve: its figure pen, or an invisible one when it is not shown or never painted
  // (style 5).
  CanvasPen ShapePen(const PenSpec& pen, bool shown) const;

 private:
  Canvas& canvas_;
  const BaseFigure& figure_;
  FigurePens pens_;
  PlaneMapping mapping_;
};
