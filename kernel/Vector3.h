#pragma once
// Space vector maths: free functions on Point3 used by the space window, solids, round surfaces and
// the spherical window (whose points are unit Point3 values). Conventions as in Vector2.h.
#include "kernel/Point.h"

class RandomRealSource;

// Scales v to length 1. False, v unchanged, when the length itself is below EPS_ZERO (unlike the
// plane Normalize2, which tests the squared length).
bool Normalize3(Point3& v);

// Scales v to length L (a negative L reverses it). False, v unchanged, when Normalize3 fails.
bool SetLength3(Point3& v, Real length);

// a.x b.x + a.y b.y + a.z b.z
Real Dot3(const Point3& a, const Point3& b);

// out = a x b; returns it as well. out may be a or b.
Point3 Cross3(Point3& out, const Point3& a, const Point3& b);

// a . (b x c), the determinant of the rows a, b, c.
Real Triple3(const Point3& a, const Point3& b, const Point3& c);

// Euclidean distance, with no rounding of small distances to 0.
Real Distance3(const Point3& a, const Point3& b);

// |dx| + |dy| + |dz|: the space coincidence measure.
Real TaxicabDistance3(const Point3& a, const Point3& b);

// out = (a + b) / 2; returns it as well.
Point3 Midpoint3(Point3& out, Point3 a, Point3 b);

// Widens the box lo .. hi to contain p (strict tests, x then y then z, low bound before high).
void ExtendBounds3(Point3& lo, Point3 p, Point3& hi);

// out = v turned about the unit axis k through the origin by the angle of cosine c and sine s,
// counter-clockwise seen from the tip of k. k is not normalised here. out may be v.
void RotateAboutAxis3(Point3& out, Point3 k, Real c, Real s, Point3 v);

// Angle at V between VA and VB in [0, pi]; 0 when an arm is (nearly) of length zero.
Real VertexAngle3(Point3 A, Point3 V, Point3 B);

// out.x = area, out.y = perimeter of the closed flat polygon points[0 .. last]. Closes it by copying
// points[0] into points[last + 1]: the array must have room for last + 2 points.
void PolygonAreaPerimeter3(Point3* points, int last, Point2& out);

// A frame (u, w) about v: u, w, v mutually perpendicular and (u, w, v) right-handed. With the scale
// flag u and w get the length of v; without it |u| = sqrt(v.x^2 + v.y^2) (or 1) and |w| = |v| |u|.
void PerpBasis3(Point3 v, Point3& u, Point3& w, bool scale);

// A random unit vector at the angle asin(s) from the axis, s drawn in [s0, s1) and then the azimuth
// phi in [a0, a1) measured from u towards w of PerpBasis3(axis). Needs 0 <= s0 <= s1 <= 1 and a
// non-zero axis. The draws come from the program's generator, passed by the caller.
void RandomSpherePoint(Real s0, Real s1, Real a0, Real a1, Point3 axis, Point3& out, RandomRealSource& random);

// out = the component-wise maximum (minimum) of a and b.
void ComponentMax3(Point3 a, Point3 b, Point3& out);
void ComponentMin3(Point3 a, Point3 b, Point3& out);

// Divides v by its component of smallest size among those above EPS_ZERO (the first one on ties), so
// that component becomes +-1; v stays when all components are (nearly) zero.
void ScaleBySmallestComponent3(Point3& v);

// v holds (r, azimuth phi, polar angle theta) and becomes (r sin theta cos phi, r sin theta sin phi,
// r cos theta). False, v unchanged, when an angle exceeds BIG_SENTINEL in size.
bool SphericalToPoint3InPlace(Point3& v);
