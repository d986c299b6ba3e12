#pragma once
// The conics of the plane figure's lists, drawn to a canvas in its view with the canvas's pen: ellipses, hyperbolas
// and parabolas through their samples, circles as arcs, degenerate conics as whole lines.
#include "draw/Canvas.h"
#include "plane/model/Conics.h"

void PaintConicCurve(Canvas& canvas, const ConicCurve& curve);
