#pragma once
// Where the Euclidean triangles and quadrilaterals built from typed sides and angles stand in the plane. Pure
// computation: the step executors pass what the step keeps (its values, its degenerate-side mark) and where the
// figure's vertices stood after the last run.
//
// The first run of a step lays the figure out afresh; every later run keeps the first vertex where it is and the
// direction from the first vertex to the second, so a figure stays in its place (and a dragged first vertex
// stays dragged) when its data are edited.
#include "figure/TriangleFromData.h"
#include "kernel/Point.h"

// The triangle with the angle A at its third vertex, B at its second and the side c from the second vertex to
// the third (angles in radians). The angle at the first vertex is gamma = pi - A - B. The first layout puts the
// vertices on the circumcircle about the origin, the first vertex at the angle of 1 radian, the others counter-
// clockwise from it. ERR_UNINTELLIGIBLE when A, B or gamma is below 1e-16.
short EuclideanTriangleFromAsa(Real angleA, Real sideC, Real angleB, Point2 out[3]);

// Moves the n vertices rigidly so that the first stands at `first` and the first side points as from
// `previousFirst` to `previousSecond`. When those two coincide only the position is taken.
void KeepPlace(Point2* vertices, int n, Point2 first, Point2 previousFirst, Point2 previousSecond);

// The quadrilateral of two sides a (first to second vertex) and b (first to fourth vertex) with the angle
// between them at the first vertex (radians): a parallelogram, a kite (the third vertex the first one reflected
// in the diagonal from the second to the fourth: sides a, a, b, b) or an isosceles trapezoid (the fourth vertex
// mirrored in the perpendicular bisector of the first side). The first vertex at `first`, the first side along
// `direction` (the x axis when it has no length). False when the figure does not exist (a trapezoid whose legs
// meet before the top side, a kite whose diagonal has no length).
bool EuclideanQuadrilateralFromSas(QuadrilateralKind kind, Real a, Real angle, Real b, Point2 first,
                                   Point2 direction, Point2 out[4]);
