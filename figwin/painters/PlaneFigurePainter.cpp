/*
 * Walks a figure's object tables and draws the alive segments, circles and hyperbolic curves on
 * one canvas. The loop for a kind skips dead slots and calls the method for a single object, which
 * looks up the current coordinates of its points, sets pen and pick tag within a canvas state
 * scope and passes plain coordinates to the free painters. The figure is only read, and an object
 * whose needed points are gone is left out or reduced to what can still be drawn.
 */
#include "figwin/painters/PlaneFigurePainter.h"

#include <utility>

#include "figwin/painters/ArcPainter.h"
#include "figwin/painters/HyperbolicCurvePainter.h"
#include "figwin/painters/LinePainter.h"
#include "figwin/painters/PickKinds.h"

namespace {

constexpr short kNeverPaintedStyle = 5;

}  // namespace

// Canvas and figure are held by reference, so both must outlive the painter.
PlaneFigurePainter::PlaneFigurePainter(Canvas& canvas, const BaseFigure& figure, FigurePens pens)
    : canvas_(canvas), figure_(figure), pens_(std::move(pens)), mapping_(figure.Geometry()) {}

CanvasPen PlaneFigurePainter::ShapePen(const PenSpec& pen, bool shown) const {
  if (shown && pen.style != kNeverPaintedStyle) return pens_(pen);
  // Colour and width are kept and only the style becomes -1, paired with the null device pen.
  return {DevicePen::Null(), PenSpec{pen.color, pen.width, -1}};
}

void PlaneFigurePainter::PaintSegments(bool hidden) {
  const ObjectTable<SegmentRecord>& segments = figure_.Objects().segments;
  // Last() is the highest index itself, not a count, hence the inclusive bound.
  for (int i = 0; i <= segments.Last(); ++i) {
    if (segments[i].alive != 0) PaintSegment(i, hidden);
  }
}

void PlaneFigurePainter::PaintSegment(int index, bool hidden) {
  const SegmentRecord& segment = figure_.Objects().segments[index];
  const PointTables& points = figure_.Points();
  // Slots 1 to n hold the points along the line.
  const short first = segment.count > 0 ? segment.points[1] : short{-1};
  const short last = SegmentLastPoint(segment);
  // A segment without points has -1 as its first, which this test must turn away before the
  // indexes reach the coordinate array.
  if (!points.Alive(first) || !points.Alive(last)) return;
  const Point2* plane = points.Arrays().plane;
  // A null curve is what makes PaintPlaneLine draw the straight Euclidean form.
  const HyperbolicCurve* curve =
      mapping_.Hyperbolic() ? &figure_.Objects().segmentCurves[static_cast<std::size_t>(index)] : nullptr;
  CanvasStateScope scope(canvas_);
  canvas_.SetPickTag({kPickSegment, index});
  PaintPlaneLine(canvas_, plane[first], plane[last], segment.extendsBeforeFirst != 0, segment.extendsAfterLast != 0,
                 ShapePen(segment.pen, !hidden), curve);
}

void PlaneFigurePainter::PaintCircles() {
  const ObjectTable<CircleRecord>& circles = figure_.Objects().circles;
  for (int i = 0; i <= circles.Last(); ++i) {
    if (circles[i].alive != 0) PaintCircle(i);
  }
}

void PlaneFigurePainter::PaintCircle(int index) {
  const CircleRecord& circle = figure_.Objects().circles[index];
  const PointTables& points = figure_.Points();
  // The count is tested first because points[0] holds a point only when there is at least one.
  if (circle.count < 1 || !points.Alive(circle.centre) || !points.Alive(circle.points[0])) return;
  const Point2* plane = points.Arrays().plane;
  const Point2 S = plane[circle.points[0]];
  Point2 centre;
  Real sweep = 0;
  // In a hyperbolic model a circle's Euclidean centre is generally not its centre point, so the
  // arc is drawn about the centre and sweep returned here.
  if (!mapping_.DrawnArc(plane[circle.centre], S, circle.arcAngle, circle.full != 0, centre, sweep)) return;
  CanvasStateScope scope(canvas_);
  canvas_.SetPen(ShapePen(circle.pen, true));
  if (circle.secondFlag != 0) {
    // The tag is set in this branch only, so the chord below is drawn without one.
    canvas_.SetPickTag({kPickCircle, index});
    PaintArcAroundCentre(canvas_, centre, S, sweep);
  } else if (circle.count >= 2) {
    const short last = circle.points[circle.count - 1];
    if (points.Alive(last)) PaintLineInView(canvas_, S, plane[last]);
  }
}

void PlaneFigurePainter::PaintHyperbolicCurves() {
  if (!mapping_.Hyperbolic()) return;
  const FigureObjectTables& objects = figure_.Objects();
  for (int i = 0; i <= objects.hypercycles.Last(); ++i) {
    if (objects.hypercycles[i].alive != 0) PaintEquidistantCurve(i);
  }
  for (int i = 0; i <= objects.horocycles.Last(); ++i) {
    if (objects.horocycles[i].alive != 0) PaintHorocycle(i);
  }
}

void PlaneFigurePainter::PaintEquidistantCurve(int index) {
  const FigureObjectTables& objects = figure_.Objects();
  const HyperbolicCurve& curve = objects.hypercycleCurves[static_cast<std::size_t>(index)];
  const PointTables& points = figure_.Points();
  const int point = curve.references[1];
  // A null pointer stands for a missing defining point; the curve then appears only if it is
  // flagged straight, as the side of the arc cannot be chosen.
  const Point2* through = points.PointExists(point) ? &points.Arrays().plane[point] : nullptr;
  CanvasStateScope scope(canvas_);
  canvas_.SetPen(ShapePen(objects.hypercycles[index].pen, true));
  canvas_.SetPickTag({kPickEquidistant, index});
  ::PaintEquidistantCurve(canvas_, curve, through);
}

void PlaneFigurePainter::PaintHorocycle(int index) {
  const FigureObjectTables& objects = figure_.Objects();
  CanvasStateScope scope(canvas_);
  canvas_.SetPen(ShapePen(objects.horocycles[index].pen, true));
  canvas_.SetPickTag({kPickHorocycle, index});
  ::PaintHorocycle(canvas_, objects.horocycleCurves[static_cast<std::size_t>(index)]);
}
