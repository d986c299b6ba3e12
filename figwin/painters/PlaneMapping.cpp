/*
 * Turns a circle or arc given by centre, start point and angle into the Euclidean arc that the
 * picture shows.
 */
#include "figwin/painters/PlaneMapping.h"

#include "base/Angles.h"
#include "kernel/HyperbolicModels.h"
#include "kernel/Vector2.h"

bool PlaneMapping::DrawnArc(Point2 C, Point2 S, Real degrees, bool full, Point2& centre, Real& sweep) const {
  centre = C;
  sweep = degrees * RADIANS_PER_DEGREE;
  if (!Hyperbolic()) return true;
  if (!HyperbolicCircleCentre(Model(), C, S, centre)) return false;
  if (full) {
    sweep = TWO_PI;
    return true;
  }
  Point2 T;
  HyperbolicRotate(Model(), C, S, degrees * RADIANS_PER_DEGREE, T);
  sweep = VertexAngle(S, centre, T);
  // An angle of -1 becomes about 5.28, which reaches the same T counter-clockwise.
  if (sweep < 0) sweep += TWO_PI;
  return true;
}
