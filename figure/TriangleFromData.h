#pragma once
// The vertices of triangles and quadrilaterals given by sides and angles, in the three geometries. Pure
// computation: the figure's geometry object (Geometry.h) calls the routines of its own geometry and the figure
// stores the results in its next free point slots.
//
// Layout of a triangle from three sides a, b, c: vertex 0 at the reference point, vertex 1 at distance a from
// it, vertex 2 at distance c from vertex 0 and b from vertex 1, turned counter-clockwise.
#include "base/StatusCodes.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Point.h"

// Which side of the triangle inequality holds with equality: 16 when a = b + c, 17 when b = c + a, 18 when
// c = a + b, 0 for a proper triangle; -1 (status 6) when one side is longer than the other two together.
int DegenerateSideMark(Real a, Real b, Real c);

// The missing leg of a right triangle from hypotenuse h and leg a; false when none exists.
bool RightTriangleLegEuclidean(Real h, Real a, Real& leg);
bool RightTriangleLegHyperbolic(Real h, Real a, Real& leg);
bool RightTriangleLegSpherical(Real h, Real a, Real& leg);

// The third side opposite the angle (radians) between sides a and c, in the plane (law of cosines); the
// straight cases give |a - c| or a + c and the mark of the degenerate side (16, 17, 18; 0 otherwise).
Real ThirdSideEuclidean(Real a, Real angle, Real c, int& mark);

// The vertices of the triangle with sides a, b, c (already checked). Plane vertices start at the origin (the
// disk's centre; i in the half-plane); spherical vertices are unit points from the north pole.
void TriangleFromSidesEuclidean(Real a, Real b, Real c, Point2 out[3]);
void TriangleFromSidesHyperbolic(HyperbolicModel model, Real a, Real b, Real c, Point2 out[3]);
void TriangleFromSidesSpherical(Real a, Real b, Real c, Point3 out[3]);
// The plane triangle with side s between the angles alpha (at vertex 0) and beta (at vertex 1), radians.
// False when the angles leave no triangle.
bool TriangleFromAsa(Real alpha, Real s, Real beta, Point2 out[3]);

// The plane quadrilateral of two sides a and c with the angle (radians, in (0, pi)) between them, vertices in
// order around it, the first at the origin and the second at (a, 0):
//   QuadrilateralKind::Parallelogram   sides a, c, a, c, the angle at the first vertex;
//   QuadrilateralKind::Kite            sides a, a, c, c, the angle at the first vertex;
//   QuadrilateralKind::IsoscelesTrapezoid  base a, legs c, the base angles; false when the legs meet before the
//                                      top side (a - 2 c cos(angle) not positive).
enum class QuadrilateralKind : unsigned char { Parallelogram, Kite, IsoscelesTrapezoid };
bool QuadrilateralFromSas(QuadrilateralKind kind, Real a, Real angle, Real c, Point2 out[4]);
