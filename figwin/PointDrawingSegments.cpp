#include "figwin/PointDrawingSegments.h"

#include <cmath>

#include "draw/Clipping.h"

namespace {

constexpr Real kShortest = 1e-16L;

bool ClipToShrunkView(const View& view, Point2& P, Point2& Q) {
  const Point2 upp = view.UnitsPerPixel();
  const WorldRect& c = view.Corners();
  if (!ClipSegment(c.xmin + upp.x, c.xmax - upp.x, c.ymin + upp.y, c.ymax - upp.y, P, Q, false)) return false;
  return std::fabs(P.x - Q.x) + std::fabs(P.y - Q.y) > kShortest;
}

}  // namespace

bool DrawLineInView(const TOAKWing& window, Canvas& canvas, Point2 P, Point2 Q) {
  if (!ClipToShrunkView(window.GetView(), P, Q)) return false;
  canvas.Line(P, Q);
  return true;
}

bool DrawSegmentInView(TOAKWing& window, Canvas& canvas, Point2 P, Point2 Q, const PenSpec& pen) {
  CanvasStateScope scope(canvas);
  canvas.SetPen(window.FigurePen(pen));
  return DrawLineInView(window, canvas, P, Q);
}

void DrawArrowSegment(TOAKWing& window, Canvas& canvas, Point2 P, Point2 Q, bool clip, bool withLine,
                      Real headSize, const PenSpec& pen, bool filled) {
  const Point2 direction{Q.x - P.x, Q.y - P.y};
  CanvasStateScope scope(canvas);
  canvas.SetPen(window.FigurePen(pen));
  if (withLine) {
    Point2 a = P;
    Point2 b = Q;
    if (!clip || ClipToShrunkView(window.GetView(), a, b)) canvas.Line(a, b);
  }
  if (!window.GetView().InView(Q)) return;
  canvas.Arrowhead(Q, direction, headSize, filled, window.drawing.arrowheadWidthRatio);
}
