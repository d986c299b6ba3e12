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

void DrawLine(TOAKWing& window, DeviceContext& dc, Point2 P, Point2 Q, const PenSpec& pen) {
  if (window.PictexActive()) {
    window.Pictex()->WriteSegment(P, Q, 0);
  } else if (window.SvgActive()) {
    window.Svg()->WriteLine(P, Q, pen);
  } else {
    dc.SaveState();
    dc.SetPen(window.MakePen(pen));
    window.DrawClippedSegment(dc, P, Q, false);
    dc.RestoreState();
  }
}

}  // namespace

bool DrawSegmentInView(TOAKWing& window, DeviceContext& dc, Point2 P, Point2 Q, const PenSpec& pen) {
  if (!ClipToShrunkView(window.GetView(), P, Q)) return false;
  DrawLine(window, dc, P, Q, pen);
  return true;
}

void DrawArrowSegment(TOAKWing& window, DeviceContext& dc, Point2 P, Point2 Q, bool clip, bool withLine,
                      Real headSize, const PenSpec& pen, bool filled) {
  const Point2 direction{Q.x - P.x, Q.y - P.y};
  const Point2 tip = Q;
  if (withLine) {
    Point2 a = P;
    Point2 b = Q;
    if (!clip || ClipToShrunkView(window.GetView(), a, b)) DrawLine(window, dc, a, b, pen);
  }
  if (!window.GetView().InView(tip)) return;
  if (window.PictexActive()) {
    window.Pictex()->WriteArrow(direction, tip, headSize, filled, window.GetView().Aspect(),
                                window.arrowheadWidthRatio);
    return;
  }
  Point2 A;
  Point2 B;
  if (!window.ArrowheadPoints(direction, headSize, A, B)) return;
  window.DrawArrowhead(dc, {tip.x + A.x, tip.y + A.y}, tip, {tip.x + B.x, tip.y + B.y}, filled, pen);
}
