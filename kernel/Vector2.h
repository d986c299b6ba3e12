#pragma once
// Plane vector maths: free functions on Point2 and Real that every plane, hyperbolic, tiling and
// drawing computation calls. Nothing here keeps state or allocates.
//
// Conventions of the whole kernel: input points first (the vertex of an angle in the middle), then
// scalars, then out-parameters; an operation that changes a vector in place takes it first. An
// operation that can fail on degenerate input returns a bool (true = done) and says what it leaves
// in its outputs. Angles are radians, counter-clockwise positive.
#include <string>

#include "kernel/Point.h"

// Scales v to length 1. False, v unchanged, when x^2 + y^2 < EPS_ZERO (so a plane vector shorter
// than 1e-8 cannot be normalised).
bool Normalize2(Point2& v);

// Scales v to length L (a negative L reverses it). False, v unchanged, when Normalize2 fails.
bool SetLength2(Point2& v, Real length);

// Turns v counter-clockwise about the origin by the angle a.
void Rotate2(Point2& v, Real angle);

// p = centre + (c dx - s dy, s dx + c dy) with (dx, dy) = p - centre and turn = (c, s). The turn is
// not normalised: a turn longer than 1 also scales p about the centre.
void RotateAboutPoint2(Point2 centre, Point2 turn, Point2& p);

// a.x b.x + a.y b.y
Real Dot2(const Point2& a, const Point2& b);

// a.x b.y - a.y b.x: positive when b lies counter-clockwise from a.
Real Cross2(Point2 a, Point2 b);

// Euclidean distance; exactly 0 when the squared distance is below EPS_ZERO.
Real Distance2(const Point2& a, const Point2& b);

// |dx| + |dy|: the cheap coincidence measure compared with EPS_COINCIDE.
Real TaxicabDistance2(const Point2& a, const Point2& b);

// out = (a + b) / 2; returns the midpoint as well. out may be a or b.
Point2 Midpoint2(Point2& out, const Point2& a, const Point2& b);

// out = (r cos a, r sin a). False and out = ORIGIN2 when |a| > BIG_SENTINEL.
bool PolarToPoint2(Real radius, Real angle, Point2& out);

// Directed angle at V from VA to VB in (-pi, pi]; 0 when an arm is (nearly) of length zero.
Real VertexAngle(Point2 A, Point2 V, Point2 B);

// out = the average of points[0 .. n-1]; n >= 1.
void Centroid2(Point2& out, const Point2* points, short n);

// Centroid of the region bounded by the closed polygon points[0 .. n-1]; the first vertex when the
// polygon's area is (nearly) zero. The array is only read. Returns the centroid as well.
Point2 PolygonCentroid2(Point2& out, const Point2* points, short n);

// out.x = area, out.y = perimeter of the closed polygon points[0 .. last]. Closes the polygon by
// copying points[0] into points[last + 1]: the array must have room for last + 2 points.
void PolygonAreaPerimeter2(Point2* points, short last, Point2& out);

// Widens the box lo .. hi to contain p; true when a bound moved (a point on a bound moves nothing).
bool ExtendBounds2(Point2& lo, Point2 p, Point2& hi);

// True when p lies in the closed rectangle [xmin, xmax] x [ymin, ymax].
bool PointInRect2(Point2 p, Real xmin, Real xmax, Real ymin, Real ymax);

// v holds (radius, angle) and becomes the point PolarToPoint2 gives; v unchanged on failure.
bool PolarToPoint2InPlace(Point2& v);

// Size class of |x| + |y|: 1 below EXP_TINY, 2 below EPS_ZERO, 5 above EXP_HUGE, 4 above
// INFINITE_DISTANCE, else 3.
int MagnitudeClass2(const Point2& v);

// Polar angle of z in (-pi, pi]; +-pi/2 when |x| < EPS_ZERO.
Real Argument2(Point2 z);

// n = RoundToInt(z.x) always; true when z is a real integer within 1e-9 that fits an int32.
bool IsRealInteger2(Point2 z, int& n);

// text = z.x formatted with width d + 2 and d decimals; with the imaginary flag " + " or " - ",
// |z.y| formatted the same way and "i" follow. The text is then cut to at most `limit` characters.
void FormatComplex2(Point2 z, std::string& text, int limit, int decimals, bool imaginary);
