#pragma once
// Hyperbolic constructions with lines and circles: perpendiculars, angle bisectors, the meeting of
// two lines and of a line with a circle, the common perpendicular of two lines, and tangents. Each
// moves its data so that one chosen point sits at the disk's centre (MoveToOrigin), solves the
// Euclidean problem there and moves the results back, so it works unchanged in both models. Points
// are in the given model's coordinates.
#include "kernel/Constants.h"
#include "kernel/HyperbolicModels.h"

// Kinds of HyperbolicPerpendicularPoint.
inline constexpr short PERPENDICULAR_AT_POINT = 3;  // a second point of the perpendicular at P on AB
inline constexpr short PERPENDICULAR_FOOT = 4;      // the foot of the perpendicular from P on AB

// Kind PERPENDICULAR_FOOT: out = the foot of the perpendicular from P on the line AB (A when the
// perpendicular meets the line there; ERR_COINCIDENT_POINTS with out = A when B or P coincides
// with A). Kind PERPENDICULAR_AT_POINT: out = a point of the perpendicular to AB at its point P, on
// the left of the direction from A to B. Any other kind: ERR_UNKNOWN_KIND.
short HyperbolicPerpendicularPoint(HyperbolicModel model, Point2 A, Point2 B, Point2 P, Point2& out, short kind);

// out = a second point of the bisector of the angle AVB (V itself when the arms are opposite).
// False when A or B coincides with V.
bool HyperbolicBisectorPoint(HyperbolicModel model, Point2 A, Point2 V, Point2 B, Point2& out);

// The meeting of the lines AB and CD: 0, ERR_COINCIDENT_POINTS (C and D coincide) or
// ERR_LINES_DO_NOT_MEET (parallel or ultraparallel lines).
short IntersectHyperbolicLines(HyperbolicModel model, Point2 A, Point2 B, Point2 C, Point2 D, Point2& out);

// The meeting of the line AB with the circle about Z through P; the line-circle case code of
// IntersectLineCircle2 along A -> B (MEET_NONE when they do not meet). out[0] is the point farther
// along the direction from A to B, out[1] the nearer.
short IntersectHyperbolicLineCircle(HyperbolicModel model, Point2 A, Point2 B, Point2 Z, Point2 P, Point2 out[2]);

// The feet of the common perpendicular of the lines AB (out1) and CD (out2). False when the lines
// meet or are asymptotic, or CD is degenerate.
bool HyperbolicCommonPerpendicular(HyperbolicModel model, Point2 A, Point2 B, Point2 C, Point2 D, Point2& out1,
                                   Point2& out2);

// The touch points of the two tangents from Q to the circle about Z through P: 0, or
// ERR_COINCIDENT_POINTS for a circle of no radius, ERR_POINT_INSIDE_CIRCLE when Q lies inside or on
// the circle.
short HyperbolicTangentsFromPoint(HyperbolicModel model, Point2 Z, Point2 P, Point2 Q, Point2 out[2]);

// Common tangents of the circles (Z1 through P1) and (Z2 through P2): the internal ones (which
// separate the circles) with the flag, else the external ones; out1 the touch points on circle 1,
// out2 on circle 2, pairwise on one tangent. 0, ERR_NO_COMMON_TANGENT, or a code of
// HyperbolicTangentsFromPoint when one circle is a point (its touch points are then its centre).
short HyperbolicCommonTangents(HyperbolicModel model, Point2 Z1, Point2 P1, Point2 Z2, Point2 P2, bool internal,
                               Point2 out1[2], Point2 out2[2]);
