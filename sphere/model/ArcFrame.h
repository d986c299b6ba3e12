#pragma once
// The frame of a segment's great circle and of a circle of the sphere, and what is asked of the two curves: where on
// its curve a unit vector lies, whether it lies on the drawn arc, the nearest point of the curve, and how many
// pieces a curve is drawn in. Pure geometry on unit vectors.
//
// A segment A -> B: U = A, W = N x A (in the great circle's plane, a right angle ahead of A), N the unit pole of
// A x B, angle the arc from A to B (0..pi). A point at angle t of its great circle is cos t U + sin t W.
// A circle with pole C through its first point P: U its centre in space, (C . P) C; W the radius vector P - U;
// N = C x W; angle pi/2 minus its spherical radius. A point at angle t of it is U + cos t W + sin t N.
#include "kernel/Point.h"

struct ArcFrame {
  Point3 U;
  Point3 W;
  Point3 N;
  Real angle = 0;
  // False when the frame could not be formed (a segment between equal or opposite points).
  bool valid = false;
};

// The frame of the great circle from A through B; not valid when A and B are equal or opposite.
ArcFrame GreatArcFrame(const Point3& A, const Point3& B);
// The frame of the circle with pole C through P; not valid when P is C or its opposite (a circle of no size).
ArcFrame SphereCircleArcFrame(const Point3& C, const Point3& P);
// The spherical radius of a circle (radians), from its frame.
Real SphericalRadius(const ArcFrame& circle);

// The angle of X on a segment's great circle, measured from A towards W: 0..pi, negative on the other side.
// `whole` (both extension flags of the segment): every point of the great circle is on it; otherwise the minor
// arc from A to B, 0 <= t <= angle.
bool PointOnGreatArc(const ArcFrame& segment, bool whole, const Point3& X, Real& t);
// The angle of X about a circle's centre from its first point towards N, 0..2pi; true when below the arc angle
// (degrees; 360 for a whole circle).
bool PointOnCircleArc(const ArcFrame& circle, Real arcDegrees, const Point3& X, Real& t);
// For the circle about O through A and B: the angle at O from A to X (0..2pi, turning the way from A to B); true
// when it is below the angle AOB (X on the shorter arc from A to B). False as well when A, O and B are in line.
bool PointOnShortArc(const Point3& O, const Point3& A, const Point3& B, const Point3& X, Real& t);

// The point Y of the segment's great circle nearest to X and its angle there; true when Y lies on the segment's
// arc. False, Y unchanged, when X is a pole of the great circle.
bool ProjectOntoGreatArc(const ArcFrame& segment, bool whole, const Point3& X, Point3& Y, Real& t);
// The point Y of the circle (pole C) nearest to X and its angle; true when Y lies on the circle's arc. False, Y
// unchanged, when X lies on the circle's axis.
bool ProjectOntoCircleArc(const ArcFrame& circle, const Point3& C, Real arcDegrees, const Point3& X, Point3& Y,
                          Real& t);

// How many pieces a curve is drawn in at a zoom of `zoom` (the half width the window was set up with over the
// current one): an arc of a great circle from a0 to a1 gets (a1 - a0) 101 zoom / 2pi, a circle of spherical radius
// r through arcDegrees gets r arcDegrees 101 zoom / 360; never fewer than 20.
int GreatArcPieces(Real a0, Real a1, Real zoom);
int CirclePieces(Real sphericalRadius, Real arcDegrees, Real zoom);
