#pragma once
// Small plane operations the construction steps use over and over: the meeting of two lines with
// the position of the meeting on each, the cross ratio, a point moved along a ray, the same-side
// test and the Apollonius circle.
#include "kernel/Point.h"

// Meeting P of the line AB with the line CD: P = A + t (B - A) = C + s (D - C). Returns 0, or
// ERR_MISMATCH with P = (0, 0) when the lines are parallel or degenerate (t and s then untouched) or
// meet farther than 1e12 line lengths away (t and s then written).
short IntersectLines(Point2 A, Point2 B, Point2 C, Point2 D, Real& t, Real& s, Point2& P);

// |AB| |CD| / (|BD| |CA|). When the divisor vanishes (B = D or C = A) the ratio is unbounded and
// INFINITE_DISTANCE stands for it.
Real CrossRatio2(Point2 A, Point2 B, Point2 C, Point2 D);

// Moves P along the ray from A through P to the distance d from A. False, P unchanged, when P lies
// within 1e-8 of A.
bool PointAtDistanceToward2(const Point2& A, Point2& P, Real d);

// True only when C and D lie strictly on the same side of the line AB.
bool SameSideOfLine2(Point2 A, Point2 B, Point2 C, Point2 D);

// The circle of the points X with |XA| = k |XB|: inner and outer are the internal and external
// division points of AB in the ratio k, the circle is drawn on the segment between them. k below
// EPS_ZERO gives the point circle A, k above INFINITE_DISTANCE the point circle B; for |1 - k| below
// EPS_COINCIDE the external point is at infinity and a point 1e13 line lengths away stands for it.
void ApolloniusCircle(Point2 A, Point2 B, Real k, Point2& centre, Point2& inner, Point2& outer, Real& radius);
