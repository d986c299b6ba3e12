#pragma once
// Circle arcs, angle arcs and round regions, drawn to a canvas in its view with the canvas's pen and brush. Every
// window kind draws its circles, arcs and disks through these.
#include "draw/Canvas.h"

// The arc about Z from S through `angle` radians (counter-clockwise positive), cut to the view: one arc when the
// whole circle is inside, else its visible pieces.
void PaintArcAroundCentre(Canvas& canvas, Point2 Z, Point2 S, Real angle);
// The arc at the vertex V of the angle AVB, the short way round, on the circle about V through A or B.
void PaintAngleArc(Canvas& canvas, Point2 V, Point2 A, Point2 B);
// The same with the arms ordered by x first: the arc starts on the arm whose point has the larger x.
void PaintAngleArcOrdered(Canvas& canvas, Point2 V, Point2 A, Point2 B);

// The disk (360) or the sector about Z from S counter-clockwise through `degrees`, filled with the canvas's brush
// and outlined with its pen; nothing for a radius below 1e-16 or an empty sector.
void PaintCircleRegion(Canvas& canvas, Point2 Z, Point2 S, Real degrees);
// The part of the picture above the real axis, with the canvas's brush: the background of the half-plane model.
// It has no PiCTeX form.
void PaintUpperHalfPlane(Canvas& canvas);
