#pragma once
// The curves of the hyperbolic plane that are no lines (equidistant curves and horocycles) and the model's own
// area, drawn to a canvas in its view from the curves the figure keeps (figure/HyperbolicRecords.h).
#include "draw/Canvas.h"
#include "figure/HyperbolicRecords.h"
#include "figwin/painters/PlaneMapping.h"

// The equidistant curve with the canvas's pen: straight between its base line's ideal ends when flagged,
// otherwise the arc through them about the curve's centre on the side of `definingPoint`, the point the curve
// passes through (none while that point is gone: then only the straight form is drawn).
void PaintEquidistantCurve(Canvas& canvas, const HyperbolicCurve& curve, const Point2* definingPoint);
// The horocycle with the canvas's pen: the whole circle about its Euclidean centre through its point.
void PaintHorocycle(Canvas& canvas, const HyperbolicCurve& curve);

// The model's area, filled with `inside` and outlined with `edge`: the unit disk, or the part of the picture above
// the real axis. Nothing in the Euclidean plane.
void PaintHyperbolicModel(Canvas& canvas, const PlaneMapping& mapping, const CanvasPen& edge,
                          const CanvasBrush& inside);
