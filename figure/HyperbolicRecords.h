#pragma once
// Two records of the hyperbolic plane window that the hyperbolic operations fill: the curve of a line,
// an equidistant curve or a horocycle, and the radius and arc angle kept beside each circle record.
#include "kernel/HyperbolicModels.h"
#include "kernel/Point.h"

// A hyperbolic line, equidistant curve or horocycle as the window draws it.
//   line:             flag = drawn straight; points = ideal end on the first given point's side, ideal end on
//                     the second's side, Euclidean centre of the carrying circle; references unused.
//   equidistant curve: flag = its carrying circle could not be formed; points = the base line's two ideal
//                     ends and the centre of the circle through them and the point; references = base line
//                     record number, point number.
//   horocycle:        flag unused; points = the point on it, its Euclidean centre, its ideal point;
//                     references = the two points of the tangent line and the point on the horocycle.
struct HyperbolicCurve {
  unsigned char flag = 0;
  Point2 points[3];
  short references[3] = {-1, -1, -1};
};

// The radius of a circle in the window's geometry and the angle of its arc about its hyperbolic
// centre, in radians (2 pi for a full circle).
struct CircleRadiusAngle {
  Real radius = 0;
  Real angle = 0;
};

// Flag 0, the three points (0, 0), the three references -1.
void InitHyperbolicCurve(HyperbolicCurve& curve);

// (0, 2 pi).
void InitCircleRadiusAngle(CircleRadiusAngle& pair);

// The line record's curve for the line through P and Q in the model: ends, carrying circle's centre and
// straight flag. 0, or ERR_COINCIDENT_POINTS when P and Q coincide (the third point is then (1, 0) and
// the rest of the record stays as it was).
short SetHyperbolicLineCurve(HyperbolicModel model, Point2 P, Point2 Q, HyperbolicCurve& curve);
