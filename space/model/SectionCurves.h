#pragma once
// What a section curve (a record of kind 11, 12 or 13 that a cut made from a cylinder, frustum or cone) means,
// for the painter and for a later cut that crosses it. With O its first point, U and V its frame vectors:
//   ellipse   X(t) = O + cos t U + sin t V,
//   hyperbola X(t) = O + U / cos t + (sin t / cos t) V,
//   parabola  X(t) = O + (2 cos t / (1 + cos t)) U + (2 sin t / (1 + cos t)) V (O the focus, O + U the vertex).
// The drawn part runs from r0 to r1; a record of two branches also draws the mirror image about U (parameters
// -t). Variants 1 and 2 are no conics but two segments, K0-K1 and K2-K3 (SectionCurveFramePoints).
#include "kernel/WorkingPlane.h"
#include "figure/RoundSurface.h"
#include "kernel/Point.h"

// The point of a conic section curve of the kind at parameter t.
Point3 SectionCurvePoint(short kind, const Point3& O, const Point3& U, const Point3& V, Real t);

// The corners K0..K3 of a two-segment section curve whose first point stands at O: K0 = O - r0 U + r1 V,
// K2 = O - r0 U - r1 V, and K1 = O + r0 U + r1 V, K3 = O + r0 U - r1 V for two generators of a cylinder
// (variant 1), K1 = O - r2 U + r3 V, K3 = O - r2 U - r3 V for two segments from an apex (variant 2).
void SectionCurveFramePoints(const RoundSurface& s, const Point3& O, Point3 K[4]);

// The two parameters in [0, 2 pi) at which the conic of the kind meets the plane; false when it does not.
bool SectionCurvePlaneParameters(short kind, const Point3& O, const Point3& U, const Point3& V, const Plane3& plane,
                                 Real out[2]);

// Whether the parameter x (any turn of it) names a point of the drawn part of the curve: on the first branch, or
// with two branches on the mirror one.
bool AngleInRange(const RoundSurface& s, Real x);
