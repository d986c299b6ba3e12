#pragma once
// Plane lines and circles and their meetings. A line is given by two points A and B and runs
// A + t (B - A): t = 0 at A, t = 1 at B.
#include "kernel/MeetingCases.h"
#include "kernel/Point.h"

// Codes of the meeting of two circles: callers test for CIRCLES_APART and otherwise use the points.
inline constexpr short CIRCLES_TOUCH = 1;  // one point, in both outputs
inline constexpr short CIRCLES_APART = 2;  // no meeting (also concentric circles)
inline constexpr short CIRCLES_CROSS = 3;  // two points (6 as well; 4 and 5 only from rounding)

// Foot of the perpendicular from P on the line AB and its parameter t. False, outputs untouched,
// when |B - A|^2 < EPS_ZERO.
bool FootOnLine(Point2 P, Point2 A, Point2 B, Point2& foot, Real& t);

// FootOnLine, then dist = |P - foot| and along = |A - foot| (both by Distance2). False, outputs
// untouched, when FootOnLine fails.
bool DistanceToLine2(Point2 P, Point2 A, Point2 B, Point2& foot, Real& dist, Real& along, Real& t);

// Meeting of the line AB with the circle (centre, r); returns a line-circle case code. out[0] is the
// point with the larger parameter, out[1] the one with the smaller; a touching point is in both.
// Both outputs are ORIGIN2 on MEET_NONE. The tangent band is r - EPS_ZERO < distance <= r + EPS_ZERO.
short IntersectLineCircle2(Point2 A, Point2 B, Point2 centre, Real r, Point2 out[2]);

// Meeting of the circle about O1 through Q1 with the circle about O2 through Q2. Returns
// CIRCLES_APART (outputs untouched) for concentric circles, circles lying apart or one strictly
// inside the other; CIRCLES_TOUCH when they touch, from outside or inside, in either order (within
// EPS_ZERO), with the touching point in both outputs; otherwise two points: out[0] to the right of
// the direction O1 -> O2, out[1] to its left.
short IntersectCircles2(Point2 O1, Point2 Q1, Point2 O2, Point2 Q2, Point2 out[2]);

// Centre of the circle through A, B, C. False and out = (INFINITE_DISTANCE, INFINITE_DISTANCE) when
// the points are collinear or coincide (doubled area below EPS_ZERO).
bool Circumcentre2(Point2 A, Point2 B, Point2 C, Point2& out);
