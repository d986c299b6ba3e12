#pragma once
// Circle arcs turned into points: plane arcs sampled so that no chord strays more than half a pixel from the arc
// in the current view, and arcs of space circles sampled at 50 points per half turn. Window-free: the fills and
// the arc drawing of the figure windows take their points from here.
#include "draw/View.h"
#include "kernel/Point.h"

// The points of the arc about Z from Z + V through `angle` radians (counter-clockwise positive), at most 98 and at
// least 5 (2 when the radius is below one pixel of the view). With a null `out` only the count is returned.
// Otherwise out[0 .. n-1] are written, the first Z + V, the last Z + V turned by the whole angle, and the result
// is -n when a point lies outside the view.
int SampleArc(const View& view, Point2 Z, Point2 V, Real angle, Point2* out);

// The points of the shorter arc of the circle about Z from A to B (in the plane of Z, A and B): the integer part
// of 50 per half turn, at least 2. With a null `out` only the count is returned; with one, out[0 .. n-1] from A
// to B, or only out[0] = A and the result 1 when Z, A and B span no plane.
int SampleSpaceArc(Point3 Z, Point3 A, Point3 B, Point3* out);

// The number of equal chords (at least 10) that draw an arc of `radius` through `angle` on the screen with a
// sagitta of at most half a pixel of `unitsPerPixel`; 0 when the radius is below one pixel.
int ScreenArcChordCount(Real radius, Real unitsPerPixel, Real angle);

// |v|, or 0 when its square is below 1e-16.
Real ArcRadius(Point2 v);
