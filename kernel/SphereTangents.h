#pragma once
// Tangent great circles of circles on the unit sphere, and the Soddy circles of three mutually
// touching circles. A circle is given by its pole K (its spherical centre, a unit Point3) and a point
// S on it; its angular radius is the angle between K and S.
#include "kernel/Point.h"

// Result of SphericalTangentsFromPoint when no tangent great circle passes through the point (the
// caller's "contradictory data").
inline constexpr short NO_TANGENT_THROUGH_POINT = 6;

// Result of SphericalCommonTangents when the asked tangents do not exist (the caller's "nothing to
// show"); the plane counterpart has the same value.
inline constexpr short NO_COMMON_SPHERE_TANGENT = 10;

// Failure bits of SphericalSoddyCircles.
inline constexpr short SODDY_NO_SECOND_POLE = 1;  // out2's pole cannot be formed
inline constexpr short SODDY_NO_FIRST_POLE = 2;   // out1's pole cannot be formed
inline constexpr short SODDY_NOTHING = 3;         // nothing could be computed

// out = weights[0] points[0] + weights[1] points[1] + weights[2] points[2].
void Combine3(const Point3 points[3], const Real weights[3], Point3& out);

// Touching points of the two great circles through P that touch the circle (K, S): out[0] on the side
// of K x P, out[1] on the other. 0, or NO_TANGENT_THROUGH_POINT when P lies inside or on the circle,
// or where every great circle through it crosses the circle (P opposite K, or inside the cap opposite
// the circle's own).
short SphericalTangentsFromPoint(Point3 K, Point3 S, Point3 P, Point3 out[2]);

// Touching points of the two inner (inner true: the circles on either side) or outer common tangent
// great circles of the circles (K1, S1) and (K2, S2): out1 on the first circle, out2 on the second,
// out1[k] and out2[k] on the same great circle. 0, or NO_COMMON_SPHERE_TANGENT: inner tangents exist
// while r1 + r2 < d < pi - |r1 - r2| and outer ones while |r1 - r2| < d < pi - r1 - r2, with d the
// arc between the poles.
short SphericalCommonTangents(Point3 K1, Point3 S1, Point3 K2, Point3 S2, bool inner, Point3 out1[2],
                              Point3 out2[2]);

// The two circles touching three mutually touching circles 0, 1, 2 given by their poles.
// touches[0]: where circles 1 and 2 touch; touches[1], touches[2]: where circle 0 touches circles 1
// and 2 (one each, in either order). out1, out2: the Soddy circle's pole, then its touching points
// with circle 0 (index 1), with the circle through touches[1] (index 2) and with the circle through
// touches[2] (index 3). Returns 0, SODDY_NOTHING, or the sum of SODDY_NO_FIRST_POLE and
// SODDY_NO_SECOND_POLE for the poles that cannot be formed.
short SphericalSoddyCircles(const Point3 poles[3], const Point3 touches[3], Point3 out1[4], Point3 out2[4]);
