#pragma once
// The two models of the hyperbolic plane (curvature -1) and the primitive operations that every
// hyperbolic construction, measurement and drawing rests on: distance, the maps between the models,
// the isometries that move a point to the centre of the disk and back, angles, lines through two
// points, circle centres and the moves of a point along a ray or about a centre.
//
// Points are treated as complex numbers x + i y. A construction moves its data with MoveToOrigin so
// that one chosen point sits at the disk's centre, solves the Euclidean problem there and moves the
// results back with MoveFromOrigin. MoveToOrigin always yields disk coordinates, MoveFromOrigin
// coordinates of the given model, so every construction is written once for both models.
//
// Every operation takes the model of its points as its first argument.
#include "kernel/Point.h"

// The values are those of the window's half-plane flag.
enum class HyperbolicModel : unsigned char { Disk = 0, HalfPlane = 1 };

// The Euclidean radius of the disk point that lies at the hyperbolic distance ln(1.577 / 0.423) from
// the centre: the second point the constructions give to a ray or a perpendicular.
inline constexpr Real RAY_POINT_RADIUS = 0.577;

// Distance in the window's geometry: hyperbolic in the model when the hyperbolic flag is set, else
// Euclidean (Distance2).
Real PlaneDistance(HyperbolicModel model, bool hyperbolic, Point2 P, Point2 Q);

// Hyperbolic distance of P and Q in the model. A ratio that reaches the boundary is clamped, so an
// inner point lies about 30.63 from a boundary point; INFINITE_DISTANCE when the model's denominator
// vanishes (two equal boundary points).
Real HyperbolicDistance(HyperbolicModel model, Point2 P, Point2 Q);

// w = (w + i) / (1 + i w): the disk's centre goes to i, -i to 0, 1 and -1 stay.
void DiskToHalfPlane(Point2& P);
// z = (z - i) / (1 - i z): the inverse of DiskToHalfPlane.
void HalfPlaneToDisk(Point2& P);

// P becomes the disk image of P under the isometry that sends A to the disk's centre. With
// diskPoints set, A and P are already disk points (no conversion in the half-plane model). False
// when 1 - conj(A) P nearly vanishes (only for points on or beyond the boundary).
bool MoveToOrigin(HyperbolicModel model, Point2 A, Point2& P, bool diskPoints);
// The inverse: P, a disk point, becomes the point of the model that it stands for when A is put
// back in its place (with diskPoints set, a disk point again). False when 1 + conj(A) P nearly
// vanishes; P is then left in disk coordinates.
bool MoveFromOrigin(HyperbolicModel model, Point2 A, Point2& P, bool diskPoints);

// Directed angle at V from the line VA to the line VB, counter-clockwise positive, in (-pi, pi].
Real HyperbolicVertexAngle(HyperbolicModel model, Point2 A, Point2 V, Point2 B);

// The hyperbolic line through P and Q as it is drawn: ends[0] the ideal end point on P's side,
// ends[1] on Q's side, centre the Euclidean centre of the circle that carries it, straight set when
// it is drawn as a straight line. 0, or ERR_COINCIDENT_POINTS when P and Q coincide.
short HyperbolicLineThroughPoints(HyperbolicModel model, Point2 P, Point2 Q, Point2 ends[2], Point2& centre,
                                  bool& straight);

// The disk's line: a circle through P and the inverse of P (of Q when P is at the centre), or a
// diameter, whose centre output is then the far point (INFINITE_DISTANCE, INFINITE_DISTANCE). A
// circle whose centre lies farther than 1000 from the origin is reported straight too (too large to
// draw as an arc), its centre kept. Writes the centre (1, 0) first; on ERR_COINCIDENT_POINTS
// nothing else is written.
short DiskLineThroughPoints(Point2 P, Point2 Q, Point2 ends[2], Point2& centre, bool& straight);

// The half-plane's line: a half circle centred on the real axis, or a vertical half-line, whose
// centre output is then its foot (P.x, 0) and whose ends are that foot and the far point
// (P.x, INFINITE_DISTANCE), each on its side.
short HalfPlaneLineThroughPoints(Point2 P, Point2 Q, Point2 ends[2], Point2& centre, bool& straight);

// Euclidean twin of the disk's line: the arc through P and Q orthogonal to the circle G with centre
// O through T, with its ends on G (any window; no far-centre rule).
short PoincareLink(Point2 O, Point2 T, Point2 P, Point2 Q, Point2 ends[2], Point2& centre, bool& straight);

// Euclidean centre E of the hyperbolic circle with centre Z through P. False (E = Z) when the
// radius is below EPS_COINCIDE.
bool HyperbolicCircleCentre(HyperbolicModel model, Point2 Z, Point2 P, Point2& E);

// The point of the line AB at x times the distance AB from A, on B's side for x > 0.
void HyperbolicPointAtRatio(HyperbolicModel model, Point2 A, Point2 B, Real x, Point2& out);

// P moves along the ray from A through P to the distance d from A. False, P unchanged, when P
// coincides with A (the ray has no direction).
bool PointAtHyperbolicDistance(HyperbolicModel model, Point2 A, Point2& P, Real d);

// P turned about Z by the angle (radians, counter-clockwise).
void HyperbolicRotate(HyperbolicModel model, Point2 Z, Point2 P, Real angle, Point2& out);

// P turned about Z by the angle of cosine c and sine s; the result of MoveFromOrigin.
bool HyperbolicRotateCosSin(HyperbolicModel model, Point2 Z, Real c, Real s, Point2& P);

// P turned about Z by the angle, then moved along the ray from Z to x times its old distance.
void HyperbolicRotateScale(HyperbolicModel model, Point2 Z, Point2 P, Real angle, Real x, Point2& out);

// The point at disk radius RAY_POINT_RADIUS from Z (seen with Z at the centre) in the direction of P
// turned by the angle: the second point of a ray from Z at that angle. The result of MoveFromOrigin.
bool HyperbolicRayPoint(HyperbolicModel model, Point2 Z, Point2 P, Real angle, Point2& out);

// A world point that the hyperbolic model does not reach: in the half-plane on or below the x-axis, in the disk on
// or outside the unit circle (both within 1e-16).
bool OutsideHyperbolicModel(Point2 world, bool halfPlane);
