/*
 * Draws equidistant curves, horocycles and the model's area by reducing them to lines, circle arcs
 * and region fills. For a curve, points 0 and 1 are its ends and point 2 the centre; a horocycle
 * keeps a point on it and then its centre.
 */
#include "figwin/painters/HyperbolicCurvePainter.h"

#include <cmath>

#include "base/Angles.h"
#include "figwin/painters/ArcPainter.h"
#include "figwin/painters/LinePainter.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"

void PaintEquidistantCurve(Canvas& canvas, const HyperbolicCurve& curve, const Point2* definingPoint) {
  const Point2 p0 = curve.points[0];
  const Point2 p1 = curve.points[1];
  const Point2 p2 = curve.points[2];
  if (curve.flag != 0) {
    PaintLineInView(canvas, p0, p1);
    return;
  }
  if (definingPoint == nullptr) return;
  const Real angle = VertexAngle(p0, p2, p1);
  Real sweep = std::fabs(angle);
  // The arc is drawn counter-clockwise, so a negative angle makes p1 the start.
  bool fromSecond = angle < 0;
  // The curve runs on the side of its defining point: the long way round when that lies with the centre.
  if (SameSideOfLine2(p0, p1, *definingPoint, p2)) {
    // The complementary arc starts at the other end: 60 degrees from p0 becomes 300 from p1.
    sweep = TWO_PI - sweep;
    fromSecond = !fromSecond;
  }
  PaintArcAroundCentre(canvas, p2, fromSecond ? p1 : p0, sweep);
}

void PaintHorocycle(Canvas& canvas, const HyperbolicCurve& curve) {
  PaintArcAroundCentre(canvas, curve.points[1], curve.points[0], TWO_PI);
}

void PaintHyperbolicModel(Canvas& canvas, const PlaneMapping& mapping, const CanvasPen& edge,
                          const CanvasBrush& inside) {
  if (!mapping.Hyperbolic()) return;
  CanvasStateScope scope(canvas);
  canvas.SetPen(edge);
  canvas.SetBrush(inside);
  if (mapping.Model() == HyperbolicModel::HalfPlane) {
    PaintUpperHalfPlane(canvas);
  } else {
    PaintCircleRegion(canvas, {0, 0}, {1, 0}, 360);
  }
}
