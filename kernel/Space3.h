#pragma once
// Basic constructions in space: the foot of a perpendicular, the split of a vector along a
// direction, plane normals, the circle through three points, the inscribed sphere of a tetrahedron
// and the sphere through four points. A line is A + t (B - A).
//
// The operations that return a status still write their (far) result: callers decide whether to
// show the status or use the point.
#include "kernel/Point.h"

// Foot of the perpendicular from P on the line AB and its parameter t. False when |B - A|^2 is
// below EPS_ZERO: foot then holds P and t is not written.
bool FootOnLine3(Point3 P, Point3 A, Point3 B, Point3& foot, Real& t);

// v = along + rest, along parallel to dir and rest perpendicular to it. A zero direction (squared
// length below EPS_ZERO) gives along = ORIGIN3 and rest = v.
void SplitAlong3(Point3 v, Point3 dir, Point3& along, Point3& rest);

// The normal (C - B) x (A - B) of the plane through A, B, C, unit length with the normalise flag.
// False for collinear or coincident points, with a unit perpendicular of A - B written instead:
// (-u.y, u.x, 0) normalised, or (1, 0, 0) when u has no x or y part.
bool PlaneNormal3(Point3 A, Point3 B, Point3 C, Point3& normal, bool normalise);

// Centre of the circle through A, B, C in their plane: 0, or ERR_COLLINEAR_POINTS with a far centre
// computed with the determinant clamped to +-EPS_ZERO.
short Circumcentre3(Point3 A, Point3 B, Point3 C, Point3& centre);

// Centre of the sphere inscribed in the tetrahedron ABCD and its touching points with the faces
// opposite A (BCD), B (ACD), C (ADB) and D (ABC). A flat tetrahedron writes B into all five outputs.
// The radius is the distance from the centre to any touching point.
void InsphereOfTetrahedron3(Point3 A, Point3 B, Point3 C, Point3 D, Point3& centre, Point3& touchA, Point3& touchB,
                            Point3& touchC, Point3& touchD);

// Centre of the sphere through A, B, C, D: 0, or ERR_COPLANAR_POINTS with a far centre computed with
// the determinant clamped to +-EPS_ZERO.
short SphereThroughFourPoints3(Point3 A, Point3 B, Point3 C, Point3 D, Point3& centre);
