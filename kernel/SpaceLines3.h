#pragma once
// Lines and spheres in space, a 3 x 3 linear system, and three curves given in a plane frame
// (origin O, vectors U and V): the ellipse O + cos x U + sin x V, the curve O + sec x U + tan x V and
// the curve O + (2 sin x U + 2 cos x V) / (1 + sin x + cos x), with the angles at which they meet a
// plane.
#include "kernel/Point.h"

// Foot of the perpendicular from P on the line AB, its parameter t (foot = A + t (B - A)),
// dist = |P - foot| and distA = |A - foot|. False when |B - A|^2 is below EPS_ZERO: foot then holds P,
// and dist, distA and t are not written.
bool DistanceToLine3(Point3 P, Point3 A, Point3 B, Point3& foot, Real& dist, Real& distA, Real& t);

// Meeting of the line AB with the sphere (centre, r), with the line-circle case codes of
// LinesCircles2.h: first is the point with the larger parameter, second the one with the smaller;
// a touching point is in both; both are ORIGIN3 on MEET_NONE.
short IntersectLineSphere3(Point3 A, Point3 B, Point3 centre, Real r, Point3& first, Point3& second);

// Solves R0 . X = b.x, R1 . X = b.y, R2 . X = b.z by elimination, taking the first row in order with
// a usable pivot. 0, or ERR_MISMATCH with out untouched when the system is singular.
short SolveLinear3(Point3 R0, Point3 R1, Point3 R2, Point3 b, Point3& out);

// out = O + s U + t V.
void FramePoint3(Point3 O, Point3 U, Point3 V, Real s, Real t, Point3& out);

// out = O + k U + (k t) V with k = 1 / g; for |g| below EPS_ZERO k is +INFINITE_DISTANCE when g > 0
// and -INFINITE_DISTANCE otherwise. With g = cos x, t = sin x: O + sec x U + tan x V.
void FramePointScaled3(Point3 O, Point3 U, Point3 V, Real g, Real t, Point3& out);

// out = O + (2g / (g + 1)) U + (2t / (g + 1)) V. g = -1 has no finite point; within EPS_ZERO of it
// 1 / (g + 1) is replaced by +-INFINITE_DISTANCE as in FramePointScaled3.
void FrameRationalPoint3(Point3 O, Point3 U, Point3 V, Real g, Real t, Point3& out);

// The two angles x in [0, 2 pi) with a cos x + b sin x = c. False when a and b both (nearly) vanish
// or |c| exceeds sqrt(a^2 + b^2). When the line only touches (|c| = sqrt(a^2 + b^2)) both are equal.
bool SolveTrigEquation(Real a, Real b, Real c, Real angles[2]);

// Parameter angles at which a frame curve meets the plane n . X = d: the ellipse when the flag is
// set, otherwise the curve O + sec x U + tan x V. Result as SolveTrigEquation.
bool CurvePlaneAngles(Point3 O, Point3 U, Point3 V, Point3 n, Real d, Real angles[2], bool ellipse);

// The angles x where O + (2 sin x U + 2 cos x V) / (1 + sin x + cos x) meets the plane n . X = d.
bool CurvePlaneAnglesDoubled(Point3 O, Point3 U, Point3 V, Point3 n, Real d, Real angles[2]);
