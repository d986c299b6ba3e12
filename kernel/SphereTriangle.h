#pragma once
// Centres of the circles of a triangle A, B, C on the unit sphere. Each centre is found as a
// direction fixed only up to its sign; of the two opposite points the one on the triangle's side is
// taken, so a triangle gives the same centre whichever way round it is listed.
#include "kernel/Point.h"

// With n = (B - A) x (C - B): true when (n . D)(n . A) > 0, D and A strictly on the same side of the
// plane through the origin parallel to ABC. For a triangle on the sphere: D is on the triangle's side.
bool SameSideOfPlane3(Point3 A, Point3 B, Point3 C, Point3 D);

// The point of the sphere equidistant from A, B and C on the triangle's side. False when the points
// give no direction (two of them coincide, for example).
bool SphericalCircumcentre(Point3 A, Point3 B, Point3 C, Point3& out);

// out[0] the incentre of triangle[0 .. 2], then the touching points of the inscribed circle on BC, on
// CA and on AB.
void SphericalIncircle(const Point3 triangle[3], Point3 out[4]);

// The escribed circle beyond the side V1 V2 of the triangle V[0 .. 2]: out[0] its pole (on the side of
// V1 V2 away from V0), out[1 .. 3] its touching points with the great circles V1 V2, V2 V0 and V0 V1.
// False when two vertices are equal or opposite.
bool SphericalExcircle(const Point3 V[3], Point3 out[4]);
