#pragma once
// Arcs, angles and circles on the unit sphere. A point of the sphere is a unit Point3; a circle of
// the sphere is given by its pole C and one of its points, or by a unit normal N and a point X of the
// circle (its plane is N . Y = N . X). The north pole K is (0, 0, 1). Angles are radians.
#include "kernel/Point.h"

// Arc length between the unit points A and B in [0, pi]: pi when their cosine is below
// -1 + EPS_COINCIDE, 0 when it is above 1 - EPS_COINCIDE, else acos.
Real AngleBetweenUnit3(Point3 A, Point3 B);

// The angle of the path P, Q, R at the vertex Q. turning set: the signed turning angle, positive where
// the path turns counter-clockwise seen from outside the sphere. turning clear: the interior angle,
// negative at a counter-clockwise turn and positive at a clockwise one. 0 when a side has no direction.
Real SphericalAngle(Point3 P, Point3 Q, Point3 R, bool turning);

// Q becomes the point at arc length a from A on the great circle from A through Q. Nothing happens
// when a < 0, a + EPS_COINCIDE > pi, or Q equals A or is opposite to it.
void PointAtArcToward(Point3 A, Point3& Q, Real a);

// Q becomes the point at f times its arc distance from C, in the direction wx (towards Q) plus wy
// (across, to the left seen from outside), with W = (wx, wy, f). Q stays on the sphere when
// wx^2 + wy^2 = 1. False, Q unchanged, when Q equals C or is opposite to it, or the new arc reaches pi.
bool SphericalOffsetPoint(Point3 C, Point3 W, Point3& Q);

// The circle with pole C through P: frame[0] its centre in space (C . P) C, frame[1] its radius vector
// to P, frame[2] = C x frame[1]; elevation = pi/2 minus its angular radius.
void SmallCircleFrame(Point3 C, Point3 P, Point3 frame[3], Real& elevation);

// Turns Q by the rotation that carries P onto the north pole (forward) or the north pole onto P
// (backward), about the axis P x K. When P is a pole, Q is not turned and the result is P.z > 0.
bool RotateNorthPoleFrame3(Point3 P, Point3& Q, bool forward);

// The meeting points of the circles (N1, X1) and (N2, X2), N1 and N2 unit normals. False when the
// planes are parallel or their common line misses the sphere.
bool IntersectSphereCircles(Point3 N1, Point3 X1, Point3 N2, Point3 X2, Point3 out[2]);
