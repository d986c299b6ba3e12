/*
 * Builds planes with a unit normal and locates where the line PQ meets one. The unit normal makes
 * PlaneValue a signed distance, which IntersectSegmentWithPlane compares at P and Q.
 */
#include "kernel/WorkingPlane.h"

#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Space3.h"

bool SetPlaneThroughPoints(Point3 A, Point3 B, Point3 C, Plane3& plane) {
  Point3 normal;
  if (!PlaneNormal3(A, B, C, normal, true)) return false;
  plane = {normal.x, normal.y, normal.z, normal.x * A.x + normal.y * A.y + normal.z * A.z};
  return true;
}

bool SetPlaneFromEquation(Plane3& equation, Plane3& plane) {
  const Real length = std::sqrt(equation.a * equation.a + equation.b * equation.b + equation.c * equation.c);
  if (length < EPS_ZERO) return false;
  equation = {equation.a / length, equation.b / length, equation.c / length, equation.d / length};
  plane = equation;
  return true;
}

Real PlaneValue(const Plane3& plane, Point3 P) { return plane.a * P.x + plane.b * P.y + plane.c * P.z - plane.d; }

int IntersectSegmentWithPlane(const Plane3& plane, Point3 P, Point3 Q, Real epsilon, Point3& point, Real& t) {
  const Real vp = PlaneValue(plane, P);
  const Real vq = PlaneValue(plane, Q);
  const Real delta = vp - vq;
  // Nearly equal distances mean PQ runs along the plane; leaving here avoids dividing by a tiny
  // delta.
  if (std::fabs(delta) < epsilon) return std::fabs(vp) < epsilon ? kSegmentInPlane : kSegmentParallel;
  // Distances 3 at P and -1 at Q give delta = 4 and t = 0.75.
  t = vp / delta;
  point = (1 - t) * P + t * Q;
  // The tests go upwards in t, so each end's epsilon band is caught before the open ranges.
  if (t < -epsilon) return kMeetsBeforeP;
  if (t < epsilon) return kMeetsAtP;
  if (t > 1 + epsilon) return kMeetsBeyondQ;
  if (t > 1 - epsilon) return kMeetsAtQ;
  return kMeetsBetween;
}
