/*
 * Draws segments, rays, lines and arrows, straight or along a hyperbolic carrying circle. Straight
 * pieces of a plane line go through PaintLineInView, which clips to the view less a one-pixel
 * border before drawing, and curved ones go to the angle arc painters. The clipping changes the
 * end points it is given, so callers that still need the originals pass copies.
 */
#include "figwin/painters/LinePainter.h"

#include <cmath>

#include "draw/Clipping.h"
#include "figwin/painters/ArcPainter.h"

namespace {

constexpr Real kShortest = 1e-16L;
// A ray or line is drawn as its segment stretched this many times its length beyond each open end.
constexpr Real kOpenEndStretch = 100000;

}  // namespace

bool ClipToShrunkView(const View& view, Point2& P, Point2& Q) {
  const Point2 upp = view.UnitsPerPixel();
  const WorldRect& c = view.Corners();
  if (!ClipSegment(c.xmin + upp.x, c.xmax - upp.x, c.ymin + upp.y, c.ymax - upp.y, P, Q, false)) return false;
  return std::fabs(P.x - Q.x) + std::fabs(P.y - Q.y) > kShortest;
}

bool PaintLineInView(Canvas& canvas, Point2 P, Point2 Q) {
  if (!ClipToShrunkView(canvas.GetView(), P, Q)) return false;
  canvas.Line(P, Q);
  return true;
}

void PaintPlaneLine(Canvas& canvas, Point2 P, Point2 Q, bool openAtStart, bool openAtEnd, const CanvasPen& pen,
                    const HyperbolicCurve* curve) {
  CanvasStateScope scope(canvas);
  canvas.SetPen(pen);
  if (curve == nullptr) {
    // Computed before either end moves, so both open ends stretch equally: a segment of length 2
    // gains 200000 at each.
    const Point2 d{(Q.x - P.x) * kOpenEndStretch, (Q.y - P.y) * kOpenEndStretch};
    if (openAtStart) P = Point2{P.x - d.x, P.y - d.y};
    if (openAtEnd) Q = Point2{Q.x + d.x, Q.y + d.y};
    PaintLineInView(canvas, P, Q);
    return;
  }
  const Point2 p0 = curve->points[0];
  const Point2 p1 = curve->points[1];
  const Point2 p2 = curve->points[2];
  if (curve->flag != 0) {
    PaintLineInView(canvas, openAtStart ? p0 : P, openAtEnd ? p1 : Q);
    // The curve's points 0 and 1 are its ideal ends, point 0 beyond P and point 1 beyond Q, so an
    // open end needs no stretching here.
    return;
  }
  if (openAtStart && openAtEnd) {
    PaintAngleArcOrdered(canvas, p2, p0, p1);
  } else {
    PaintAngleArc(canvas, p2, openAtStart ? p0 : P, openAtEnd ? p1 : Q);
  }
}

void PaintArrowSegment(Canvas& canvas, Point2 P, Point2 Q, bool clip, bool withLine, Real headSize,
                       const CanvasPen& pen, bool filled, Real widthRatio) {
  const Point2 direction{Q.x - P.x, Q.y - P.y};
  CanvasStateScope scope(canvas);
  canvas.SetPen(pen);
  if (withLine) {
    Point2 a = P;
    Point2 b = Q;
    // Only the copies are clipped, so the arrowhead below keeps the true tip Q and direction.
    // Without clip the line goes to the canvas whole.
    if (!clip || ClipToShrunkView(canvas.GetView(), a, b)) canvas.Line(a, b);
  }
  if (!canvas.GetView().InView(Q)) return;
  canvas.Arrowhead(Q, direction, headSize, filled, widthRatio);
}
