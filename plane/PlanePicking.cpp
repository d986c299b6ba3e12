#include "plane/PlanePicking.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "kernel/HyperbolicLines.h"

namespace {

constexpr Real kTinyLength = 1e-16L;
// A click at an arc's end reads a fraction of 0 or 1 only up to the rounding of the angle's conversion to degrees.
constexpr Real kFractionRounding = 1e-12L;

Real Length(Point2 v) {
  const Real squared = v.x * v.x + v.y * v.y;
  return squared < kTinyLength ? Real{0} : std::sqrt(squared);
}

bool PointUsable(const PointTables& points, int i) {
  return points.PointExists(i) && points.Arrays().plane != nullptr && i < points.Arrays().planeCount;
}

// The circle test of both geometries; `closedArc` counts the arc's end points as hits.
bool HitTestArc(Point2 K, Point2 R, Real& angle, Real tolerance, Point2& P, bool closedArc) {
  const Real r = Length(R - K);
  const Real d = Length(P - K);
  if (r <= kTinyLength || d <= kTinyLength || std::fabs(d - r) >= tolerance) return false;
  P = K + (P - K) * (r / d);
  const Point2 u = R - K;
  const Point2 v = P - K;
  Real w = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y) * DEGREES_PER_RADIAN;
  if (w > 0 && angle < 0) w -= 360;
  if (w < 0 && angle > 0) w += 360;
  angle = std::fabs(angle) < kTinyLength ? Real{-1} : w / angle;
  if (!closedArc) return angle > kFractionRounding && angle < 1 - kFractionRounding;
  if (angle < -kFractionRounding || angle > 1 + kFractionRounding) return false;
  angle = std::clamp(angle, Real{0}, Real{1});
  return true;
}

}  // namespace

bool HitTestSegment(Point2 A, Point2 B, Point2& P, Real& t, Real tolerance, bool openAtStart, bool openAtEnd) {
  const Point2 d = B - A;
  const Real squared = d.x * d.x + d.y * d.y;
  if (squared < kTinyLength) return false;
  const Point2 w = P - A;
  const Real along = (w.x * d.x + w.y * d.y) / squared;
  const Point2 F = A + along * d;
  if (std::fabs(F.x - P.x) > tolerance || std::fabs(F.y - P.y) > tolerance) return false;
  P = F;
  t = along;
  if (along < 0) return openAtStart;
  if (along > 1) return openAtEnd;
  return true;
}

bool HitTestCircle(Point2 K, Point2 R, Real& angle, Real tolerance, Point2& P) {
  return HitTestArc(K, R, angle, tolerance, P, false);
}

int LocateOnSegment(const SegmentRecord& seg, Point2 A, Point2 B, Point2 P) {
  const Point2 d = B - A;
  const Point2 w = P - A;
  if (seg.extendsBeforeFirst == 0 && w.x * d.x + w.y * d.y < 0) return -1;
  if (seg.extendsAfterLast == 0 && w.x * w.x + w.y * w.y > d.x * d.x + d.y * d.y) return 1;
  return 0;
}

bool HitTestSegmentHyperbolic(HyperbolicModel model, const SegmentRecord& seg, Point2 A, Point2 B, Point2& P,
                              Real tolerance, Real& t) {
  Point2 F;
  if (HyperbolicPerpendicularPoint(model, A, B, P, F, PERPENDICULAR_FOOT) != 0) return false;
  if (std::fabs(F.x - P.x) + std::fabs(F.y - P.y) > tolerance) return false;
  if (LocateOnSegment(seg, A, B, F) != 0) return false;
  const Real length = HyperbolicDistance(model, A, B);
  if (!(length > kTinyLength)) return false;
  const Real fromA = HyperbolicDistance(model, A, F);
  const Real fromB = HyperbolicDistance(model, F, B);
  // Of three points on a line one lies between the others: A does when F is farther from B than both.
  const bool beforeA = fromB > length && fromB > fromA;
  P = F;
  t = (beforeA ? -fromA : fromA) / length;
  return true;
}

bool HitTestCircleHyperbolic(HyperbolicModel model, Point2 K, Point2 R, Real& angle, Real tolerance, Point2& P) {
  Point2 start = R;
  Point2 foot = P;
  if (!MoveToOrigin(model, K, start, false) || !MoveToOrigin(model, K, foot, false)) return false;
  if (!HitTestArc({0, 0}, start, angle, tolerance, foot, true)) return false;
  if (!MoveFromOrigin(model, K, foot, false)) return false;
  P = foot;
  return true;
}

PickResult FindSegmentsNear(const FigureObjectTables& objects, const PointTables& points, Point2 world,
                            Real tolerance, const HyperbolicModel* model) {
  PickResult result;
  const Point2* plane = points.Arrays().plane;
  for (int i = 0; i <= objects.segments.Last(); ++i) {
    const SegmentRecord& seg = objects.segments[i];
    if (seg.alive == 0 || seg.count < 2 || seg.count >= SEGMENT_POINT_SLOTS) continue;
    const int a = seg.points[1];
    const int b = seg.points[seg.count];
    if (!PointUsable(points, a) || !PointUsable(points, b)) continue;
    Point2 foot = world;
    Real t = 0;
    const bool hit = model != nullptr
                         ? HitTestSegmentHyperbolic(*model, seg, plane[a], plane[b], foot, tolerance, t)
                         : HitTestSegment(plane[a], plane[b], foot, t, tolerance, seg.extendsBeforeFirst != 0,
                                          seg.extendsAfterLast != 0);
    if (!hit) continue;
    if (result.first < 0) {
      result.first = i;
      result.value = t;
    } else {
      result.second = i;
      break;
    }
  }
  return result;
}

PickResult FindCirclesNear(const FigureObjectTables& objects, const PointTables& points, Point2 world,
                           Real tolerance, const HyperbolicModel* model) {
  PickResult result;
  result.value = 0.5L;
  const Point2* plane = points.Arrays().plane;
  for (int i = 0; i <= objects.circles.Last(); ++i) {
    const CircleRecord& circle = objects.circles[i];
    if (circle.alive == 0 || circle.count < 1) continue;
    if (!PointUsable(points, circle.centre) || !PointUsable(points, circle.points[0])) continue;
    Point2 foot = world;
    Real fraction = circle.arcAngle;
    const Point2 K = plane[circle.centre];
    const Point2 R = plane[circle.points[0]];
    const bool hit = model != nullptr ? HitTestCircleHyperbolic(*model, K, R, fraction, tolerance, foot)
                                      : HitTestCircle(K, R, fraction, tolerance, foot);
    if (!hit) continue;
    if (result.first < 0) {
      result.first = i;
      result.value = fraction;
      result.turn = fraction * circle.arcAngle / DEGREES_PER_RADIAN;
    } else {
      result.second = i;
      break;
    }
  }
  return result;
}

int FindPointAtClick(const PointTables& points, Point2 world, Point2 reach) {
  const Point2* plane = points.Arrays().plane;
  if (plane == nullptr) return -1;
  for (int i = 0; i <= points.LastPoint() && i < points.Arrays().planeCount; ++i) {
    if (!points.Alive(i)) continue;
    if (std::fabs(world.x - plane[i].x) < reach.x && std::fabs(world.y - plane[i].y) < reach.y) return i;
  }
  return -1;
}
