#include "plane/PlanePicking.h"

#include <cmath>

namespace {

constexpr Real kTinyLength = 1e-16L;
constexpr Real kDegreesPerRadian = 57.295779513082320876798L;

Real Length(Point2 v) {
  const Real squared = v.x * v.x + v.y * v.y;
  return squared < kTinyLength ? Real{0} : std::sqrt(squared);
}

bool PointUsable(const PointTables& points, int i) {
  return points.PointExists(i) && points.Arrays().plane != nullptr && i < points.Arrays().planeCount;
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
  const Real r = Length(R - K);
  const Real d = Length(P - K);
  if (r <= kTinyLength || d <= kTinyLength || std::fabs(d - r) >= tolerance) return false;
  P = K + (P - K) * (r / d);
  const Point2 u = R - K;
  const Point2 v = P - K;
  Real w = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y) * kDegreesPerRadian;
  if (w > 0 && angle < 0) w -= 360;
  if (w < 0 && angle > 0) w += 360;
  angle = std::fabs(angle) < kTinyLength ? Real{-1} : w / angle;
  return angle > 0 && angle < 1;
}

PickResult FindSegmentsNear(const FigureObjectTables& objects, const PointTables& points, Point2 world,
                            Real tolerance) {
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
    if (!HitTestSegment(plane[a], plane[b], foot, t, tolerance, seg.extendsBeforeFirst != 0,
                        seg.extendsAfterLast != 0)) {
      continue;
    }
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
                           Real tolerance) {
  PickResult result;
  result.value = 0.5L;
  const Point2* plane = points.Arrays().plane;
  for (int i = 0; i <= objects.circles.Last(); ++i) {
    const CircleRecord& circle = objects.circles[i];
    if (circle.alive == 0 || circle.count < 1) continue;
    if (!PointUsable(points, circle.centre) || !PointUsable(points, circle.points[0])) continue;
    Point2 foot = world;
    Real fraction = circle.arcAngle;
    if (!HitTestCircle(plane[circle.centre], plane[circle.points[0]], fraction, tolerance, foot)) continue;
    if (result.first < 0) {
      result.first = i;
      result.value = fraction;
      result.turn = fraction * circle.arcAngle / kDegreesPerRadian;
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
