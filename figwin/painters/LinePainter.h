#pragma once
// Segments, rays and lines, drawn to a canvas in its view.
#include "draw/Canvas.h"
#include "figure/HyperbolicRecords.h"

// Clips PQ to the view shrunk by one pixel on every side: false when nothing is inside or the part inside is not
// longer than 1e-16 (taxicab).
bool ClipToShrunkView(const View& view, Point2& P, Point2& Q);
// Draws what ClipToShrunkView leaves of PQ in the canvas's view with the canvas's pen. True when something was
// drawn.
bool PaintLineInView(Canvas& canvas, Point2 P, Point2 Q);

// The segment from P to Q with `pen`, running on without end beyond P when openAtStart (a ray or a line) and beyond
// Q when openAtEnd. In the Euclidean plane (`curve` null) a straight line, an open end stretched far beyond the
// view; in a hyperbolic model along the line's curve: an arc of its carrying circle, or a straight piece when the
// curve is flagged straight, an open end reaching the model's edge at the curve's ideal point.
void PaintPlaneLine(Canvas& canvas, Point2 P, Point2 Q, bool openAtStart, bool openAtEnd, const CanvasPen& pen,
                    const HyperbolicCurve* curve);

// The segment PQ with `pen` (cut by ClipToShrunkView when `clip`, drawn only `withLine`) and, when Q lies in the
// view, an arrowhead at Q along PQ of `headSize` world units, `widthRatio` times as wide, filled with the canvas's
// brush when `filled`.
void PaintArrowSegment(Canvas& canvas, Point2 P, Point2 Q, bool clip, bool withLine, Real headSize,
                       const CanvasPen& pen, bool filled, Real widthRatio);
