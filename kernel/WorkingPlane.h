#pragma once
// The working plane a x + b y + c z = d of the space windows, with (a, b, c) a unit normal.
#include "kernel/Point.h"

struct Plane3 {
  Real a = 0;
  Real b = 0;
  Real c = 0;
  Real d = 0;
};

// Where a segment meets a plane.
enum SegmentPlaneCode : int {
  kMeetsBeforeP = -1,
  kMeetsAtP = 0,
  kMeetsBetween = 1,
  kMeetsAtQ = 2,
  kMeetsBeyondQ = 3,
  kSegmentInPlane = 17,
  kSegmentParallel = 26,
};

// The plane through three points; false, `plane` untouched, when they are collinear.
bool SetPlaneThroughPoints(Point3 A, Point3 B, Point3 C, Plane3& plane);
// Normalises the caller's equation in place and stores it; false, both untouched, when (a, b, c) is
// shorter than 1e-16.
bool SetPlaneFromEquation(Plane3& equation, Plane3& plane);
// a Px + b Py + c Pz - d
Real PlaneValue(const Plane3& plane, Point3 P);
// The meeting of PQ with the plane. For the codes 17 (in the plane) and 26 (parallel) `point` and `t` are
// not written.
int IntersectSegmentWithPlane(const Plane3& plane, Point3 P, Point3 Q, Real epsilon, Point3& point, Real& t);
