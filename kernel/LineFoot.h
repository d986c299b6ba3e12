#pragma once
// The foot of a point on a line and the meeting of a line with a round curve (a circle in the plane, a sphere
// in space), written once for both dimensions. A Metric gives the dimension's scalar product and distance.
#include <cmath>

#include "kernel/Constants.h"
#include "kernel/MeetingCases.h"
#include "kernel/Vector2.h"
#include "kernel/Vector3.h"

struct PlaneMetric {
  static Real Dot(const Point2& a, const Point2& b) { return Dot2(a, b); }
  static Real Distance(const Point2& a, const Point2& b) { return Distance2(a, b); }
};

struct SpaceMetric {
  static Real Dot(const Point3& a, const Point3& b) { return Dot3(a, b); }
  static Real Distance(const Point3& a, const Point3& b) { return Distance3(a, b); }
};

// The foot A + t (B - A) of the perpendicular from P. False, outputs untouched, when |B - A|^2 < EPS_ZERO.
template <typename Metric, typename Point>
bool FootOnLineOf(Point P, Point A, Point B, Point& foot, Real& t) {
  const Point d = B - A;
  const Real q = Metric::Dot(d, d);
  if (q < EPS_ZERO) {
    return false;
  }
  t = Metric::Dot(P - A, d) / q;
  foot = A + t * d;
  return true;
}

// FootOnLineOf, then dist = |P - foot| and along = |A - foot|. False, outputs untouched, when it fails.
template <typename Metric, typename Point>
bool DistanceToLineOf(Point P, Point A, Point B, Point& foot, Real& dist, Real& along, Real& t) {
  Point f;
  Real parameter = 0;
  if (!FootOnLineOf<Metric>(P, A, B, f, parameter)) {
    return false;
  }
  foot = f;
  t = parameter;
  dist = Metric::Distance(P, f);
  along = Metric::Distance(A, f);
  return true;
}

// The meeting of the line AB with the round curve (centre, r) as a line-circle case code (MeetingCases.h):
// first takes the point with the larger parameter, second the one with the smaller, a touching point goes to
// both, and both are the origin on MEET_NONE. The tangent band is r - EPS_ZERO < distance <= r + EPS_ZERO.
template <typename Metric, typename Point>
short MeetLineRound(Point A, Point B, Point centre, Real r, Point& first, Point& second) {
  const Point d = B - A;
  first = Point{};
  second = Point{};
  Point foot;
  Real h = 0;
  Real along = 0;
  Real t = 0;
  if (!DistanceToLineOf<Metric>(centre, A, B, foot, h, along, t)) {
    return MEET_NONE;
  }
  if (h > r + EPS_ZERO) {
    return MEET_NONE;
  }
  if (r < h + EPS_ZERO) {
    first = foot;
    second = foot;
    return TouchingCase(t);
  }
  // Half chord in units of the parameter.
  const Real s = std::sqrt((r + h) * (r - h) / Metric::Dot(d, d));
  first = foot + s * d;
  second = foot - s * d;
  return TwoPointCase(t - s, t + s);
}
