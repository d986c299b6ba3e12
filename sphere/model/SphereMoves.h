#pragma once
// The turns the mouse gives the points of a spherical figure: the rotation that carries one point of the sphere
// onto another (a dragged rigid group, the whole figure), and the turn about a centre that brings a point onto the
// great circle from the centre through the mouse.
#include "kernel/Point.h"

struct SphereTurn {
  Point3 axis;  // unit axis through the origin
  Real cosine = 1;
  Real sine = 0;
};

// The turn about A x B by the angle between A and B, which carries A onto B. False when A and B are equal or
// opposite (no axis).
bool TurnCarrying(const Point3& A, const Point3& B, SphereTurn& turn);
// The turn about the centre R (a unit vector) that brings the plane through R and P onto the plane through R and
// X, P going towards X's side: its angle, counter-clockwise seen from outside the sphere above R. 0 when P or X
// lies on R's axis.
Real TurnAboutCentre(const Point3& R, const Point3& P, const Point3& X);
Point3 Turned(const SphereTurn& turn, const Point3& P);
SphereTurn TurnAbout(const Point3& axis, Real angle);
