/*
 * Turns arcs, vertex angles, round regions and the half-plane background into canvas calls. The
 * two angle functions only order their arms and end in the centre arc, which draws what the
 * canvas's cut leaves of it. The disk and sector take their outline from CircleRegionOutline.
 */
#include "figwin/painters/ArcPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "draw/ArcClip.h"
#include "figwin/painters/FillGeometry.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"

void PaintArcAroundCentre(Canvas& canvas, Point2 Z, Point2 S, Real angle) {
  const ArcInView arc = canvas.CutArc(Z, S, angle);
  if (arc.wholeCircleInside) {
    canvas.Arc(Z, arc.start, arc.end, arc.angle);
    return;
  }
  for (const ArcPiece& piece : arc.pieces) canvas.Arc(Z, piece.start, piece.end, piece.angle);
}

void PaintAngleArc(Canvas& canvas, Point2 V, Point2 A, Point2 B) {
  const Real alpha = VertexAngle(A, V, B);
  // A negative angle runs clockwise from A to B, so the arms swap: with -90 degrees the arc starts
  // at B and sweeps +90 to A.
  if (alpha < 0) std::swap(A, B);
  PaintArcAroundCentre(canvas, V, A, std::fabs(alpha));
}

void PaintAngleArcOrdered(Canvas& canvas, Point2 V, Point2 A, Point2 B) {
  if (B.x > A.x) std::swap(A, B);
  PaintAngleArc(canvas, V, A, B);
}

void PaintCircleRegion(Canvas& canvas, Point2 Z, Point2 S, Real degrees) {
  const CircleRegion region = CircleRegionOutline(canvas.GetView(), Z, S, degrees);
  if (region.radius < EPS_ZERO) return;
  if (region.full) {
    canvas.FillDisc(Z, region.radius, region.start, region.outline, region.leavesView);
    return;
  }
  if (region.empty) return;
  canvas.FillPolygon(region.outline, region.leavesView);
}

void PaintUpperHalfPlane(Canvas& canvas) {
  const View& view = canvas.GetView();
  const int x0 = view.OriginX();
  const int y0 = view.OriginY();
  const int width = view.PictureWidth();
  // An axis below the picture is capped at its height: axis row 450 in a picture 400 high gives
  // 400.
  const int bottom = y0 + std::min(view.WorldToScreenY(0), view.PictureHeight());
  const Point2 corners[4] = {view.ScreenToWorld({x0, bottom}), view.ScreenToWorld({x0 + width, bottom}),
                             view.ScreenToWorld({x0 + width, y0}), view.ScreenToWorld({x0, y0})};
  CanvasForms noPictex(canvas, kDeviceForm | kSvgForm);
  canvas.FillPolygon(corners, false);
}
