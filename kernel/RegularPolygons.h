#pragma once
// Regular and star polygons in the plane, in space and on the unit sphere, and rings of equal circles
// that touch a central circle and each other. Each operation fills an array in place, starting from
// the points the caller has put at its start; turns are counter-clockwise for positive angles.
#include "kernel/Point.h"

// v = points[1] - points[0]; for i = 2 .. n-1, v is turned by 2 pi / n and
// points[i] = points[i-1] + v.
void WalkRegularPolygon2(Point2* points, short n);

// The regular polygon, or the star polygon {n/k}, with side L on points[0] and points[1] (with the
// flag set points[1] is first replaced by points[0] + L (cos b, sin b), b = pi/2 + 3 pi k / n).
// Compound stars such as {6/2} move on to the next component when a component closes. A k that is a
// multiple of n turns by whole turns: the walk goes straight on with the step points[1] - points[0].
void RegularPolygonVertices2(Point2* points, short n, short k, Real L, bool flag);

// The regular polygon in the plane of points[0], points[1], points[2], walked from points[0] in the
// direction of points[1] with side L, turning at each vertex by the angle of turn = (cosine, sine)
// towards points[2]. points[1] is rewritten with the first side scaled to L.
void WalkRegularPolygon3(Point3* points, short n, Real L, Point2 turn);

// Unit-sphere polygon: for i = 2 .. n-1 the next vertex lies one arc of the first side's length
// beyond points[i-1], on the great circle from points[i-2] turned by alpha at points[i-1].
void WalkRegularPolygonSpherical(Point3* points, int n, Real alpha);

// Ring arrays hold 3n + 1 points: [0] the centre of the central circle, [1] on entry the direction of
// the first ring circle; on return [1 .. n] the touching points with the central circle,
// [n+1 .. 2n] the centres of the ring circles, [2n+1 .. 3n] the touching points of consecutive ring
// circles (the last one, between the last and the first circle, only for a closed ring).
//
// Plane ring; radii = (R central radius, r ring radius, t distance from the centre of the touching
// points between ring circles, sqrt((R + r)^2 - r^2)). Returns n, or 0 with nothing written when the
// radii admit no ring (R + r below EPS_ZERO or r larger than R + r).
short CircleRingCentres2(Point2* points, const Real radii[3], short n, bool closed);

// The same ring on the unit sphere about the pole points[0], which must be (0, 0, 1); angles =
// (rho, alpha, tau): the angular radii of the central and the ring circles and the polar angle of
// the touching points between ring circles.
void CircleRingCentresSpherical(Point3* points, const Real angles[3], short n, bool closed);
