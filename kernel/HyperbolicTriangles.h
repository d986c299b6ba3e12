#pragma once
// Hyperbolic triangle centres, regular polygons, polygon area and the angle of parallelism, built
// on the line constructions. Points are in the given model's coordinates.
#include "kernel/HyperbolicModels.h"

// Centre of the circle through A, B and C: the meeting of two perpendicular bisectors. False when
// they do not meet (a hyperbolic triangle need not have a circumcircle).
bool HyperbolicCircumcentre(HyperbolicModel model, Point2 A, Point2 B, Point2 C, Point2& out);

// out[0] = the incentre of the triangle (the meeting of the bisectors at A and B); with the touch
// flag out[1], out[2], out[3] = the feet of the incentre on the lines AB, BC and CA. False when a
// step fails (a degenerate triangle).
bool HyperbolicIncentre(HyperbolicModel model, const Point2 triangle[3], Point2 out[4], bool touch);

// Replaces triangle[0] by the orthocentre, the meeting of the altitudes from B and C. False, the
// triangle unchanged, when a step fails or the altitudes do not meet.
bool HyperbolicOrthocentre(HyperbolicModel model, Point2 triangle[3]);

// The meeting of the medians from A and C. C (or A) itself when it is the midpoint of the opposite
// side; when the medians cannot be met, the point two thirds of the way from A to the midpoint of BC.
void HyperbolicCentroid(HyperbolicModel model, Point2 A, Point2 B, Point2 C, Point2& out);

// vertices[0] and vertices[1] are given; vertices[2 .. n-1] are filled so that every side has the
// first side's length and every interior angle is alpha (radians): each new vertex is the one before
// the last turned clockwise through alpha about the last. The polygon turns counter-clockwise.
void WalkRegularPolygonHyperbolic(HyperbolicModel model, Point2* vertices, int n, Real alpha);

// out = (area, perimeter) of the simple polygon vertices[0 .. last], the area by the angle defect
// (N - 2) pi minus the sum of the interior angles. Writes copies of vertices[0] and vertices[1] into
// vertices[last + 1] and vertices[last + 2]: the array needs two spare entries.
void HyperbolicPolygonArea(HyperbolicModel model, Point2* vertices, int last, Point2& out);

// The angle of parallelism of the distance AB, 2 atan(e^-d), in degrees: 90 for coincident points,
// tending to 0 as B approaches the boundary.
Real AngleOfParallelism(HyperbolicModel model, Point2 A, Point2 B);
