#pragma once
// The circles that touch the three sides of a plane triangle A, B, C (given as three Point2 in a row).
// Side lengths a = |BC|, b = |CA|, c = |AB|, each 0 when its square is below EPS_ZERO. A result is
// four Point2: the centre, then three touching points. The radius is the distance from the centre to
// a touching point.
#include "kernel/Point.h"

// lengths = (a, b, c); out[0] the incentre, out[1] the touching point on AB, out[2] on BC, out[3] on
// CA. Never fails: a degenerate triangle gives vertices in place of the points that cannot be formed.
void Incircle2(const Point2 triangle[3], Point2 out[4], Real lengths[3]);

// The escribed circle beyond BC: out[0] its centre, out[1] its touching point on the line AB (beyond
// B), out[2] on BC, out[3] on the line AC (beyond C). False when b + c - a is not above EPS_ZERO (A on
// the segment BC); the centre is then the far point (1e13, 1e13).
bool Excircle2(const Point2 triangle[3], Point2 out[4]);

// (wP P + wQ Q + wR R) / (wP + wQ + wR); the zero Point2 when the weights sum to less than
// EPS_COINCIDE in size.
void BarycentricPoint2(Point2 P, Point2 Q, Point2 R, Real wP, Real wQ, Real wR, Point2& out);
