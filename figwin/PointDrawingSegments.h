#pragma once
// Two segment helpers of the figure windows: a segment clipped to the view, and a segment with an arrowhead.
#include "draw/TOAKWing.h"

// Clips PQ to the view shrunk by one pixel on every side and draws what is left with the canvas's pen, unless
// nothing is inside or the part inside is not longer than 1e-16 (taxicab). True when something was drawn.
bool DrawLineInView(const TOAKWing& window, Canvas& canvas, Point2 P, Point2 Q);
// The same with the figure pen of `pen`.
bool DrawSegmentInView(TOAKWing& window, Canvas& canvas, Point2 P, Point2 Q, const PenSpec& pen);
// The segment PQ (clipped like DrawSegmentInView when `clip`, drawn only `withLine`) and, when Q lies in the
// view, an arrowhead of `headSize` world units at Q.
void DrawArrowSegment(TOAKWing& window, Canvas& canvas, Point2 P, Point2 Q, bool clip, bool withLine,
                      Real headSize, const PenSpec& pen, bool filled);
