#pragma once
// The meeting of a line with a conic of any kind the plane window stores, through one work array of
// nine Point2:
//   work[0], work[1]   A and B, two points of the line
//   work[2 .. 6]       the conic: foci F1, F2 in 2 and 3 (ellipse, hyperbola); directrix points D1,
//                      D2 and focus F in 2, 3, 4 (parabola); the five points (conic through five points)
//   work[7], work[8]   out: the meeting points; with two, work[7] lies farther in the direction A -> B
// Both operations return the number of meeting points, 0, 1 or 2; work[7] and work[8] carry no
// meaning with 0.
#include "kernel/Point.h"

// Number of points a meeting case code stands for: 0 for MEET_NONE, 1 for a touching point or
// MEET_PARALLEL_TO_AXIS (the code modulo 32 below 3 or equal to 8), 2 otherwise.
short MeetingPointCount(short code);

// Kind 0: the ellipse (F1, F2, e); kind 2: the hyperbola (F1, F2, e); any other kind: the parabola
// (D1, D2, F).
short IntersectLineConic(Point2 work[9], short kind, Real e);

// The conic through the five points work[2 .. 6], from its equation. 0 when the five points fix no
// conic. A touching line counts as two equal points; a line parallel to a parabola's axis or to an
// asymptote as one.
short IntersectLineConic5(Point2 work[9]);
