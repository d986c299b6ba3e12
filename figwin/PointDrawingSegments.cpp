/*
 * Draws line segments cut to the visible part of the view, with either the canvas's current pen or
 * a figure pen, and hands arrows to the line painter.
 */
#include "figwin/PointDrawingSegments.h"

#include "figwin/painters/LinePainter.h"

bool DrawLineInView(const TOAKWing& window, Canvas& canvas, Point2 P, Point2 Q) {
  // Clipping rewrites P and Q, which are copies, so the caller's end points stay unchanged.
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
  PaintArrowSegment(canvas, P, Q, clip, withLine, headSize, window.FigurePen(pen), filled,
                    window.drawing.arrowheadWidthRatio);
}
