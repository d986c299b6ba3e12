/*
 * Decides whether a click lies on a segment, circle or curve and at which position along it, in
 * the Euclidean plane and in a hyperbolic model. The hit tests move the click to its foot on the
 * line and give a fraction that is 0 at the start and 1 at the end. CollectPlanePicks runs over
 * hits already found, turns each foot into such a value through the matching helper, and keeps up
 * to two objects of each kind. FindPointAtClick searches the points separately.
 */
#include "plane/PlanePicking.h"

#include <algorithm>
#include <cmath>

#include "base/Angles.h"
#include "kernel/HyperbolicLines.h"
#include "kernel/LinesCross2.h"
#include "kernel/Vector2.h"

namespace {

// The bound is also compared with squared lengths, where it stands for a length of 1e-8.
constexpr Real kTinyLength = 1e-16L;
// A click at an arc's end reads a fraction of 0 or 1 only up to the rounding of the angle's conversion to degrees.
constexpr Real kFractionRounding = 1e-12L;

// Vectors shorter than 1e-8 come out as exactly 0, which the callers can test before dividing.
Real Length(Point2 v) {
  const Real squared = v.x * v.x + v.y * v.y;
  return squared < kTinyLength ? Real{0} : std::sqrt(squared);
}

// Callers index the plane array with i right after this test, so it checks the array and its
// length as well as the point.
bool PointUsable(const PointTables& points, int i) {
  return points.PointExists(i) && points.Arrays().plane != nullptr && i < points.Arrays().planeCount;
}

// The circle test of both geometries; `closedArc` counts the arc's end points as hits.
bool HitTestArc(Point2 K, Point2 R, Real& angle, Real tolerance, Point2& P, bool closedArc) {
  // On entry angle is the signed extent of the arc in degrees, counted from R; on a hit it has
  // become the fraction of that extent. Both angle and P may be overwritten even when the result
  // is false.
  const Real r = Length(R - K);
  const Real d = Length(P - K);
  if (r <= kTinyLength || d <= kTinyLength || std::fabs(d - r) >= tolerance) return false;
  // Moves P along its ray from K onto the circle. The check on d above keeps this division from a
  // zero distance.
  P = K + (P - K) * (r / d);
  const Point2 u = R - K;
  const Point2 v = P - K;
  // The cross and dot products give the signed angle from R to P within -180..180, so it is next
  // brought to the sign of the arc. On an arc of 270 degrees a click at -120 becomes 240, a
  // fraction of about 0.89.
  Real w = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y) * DEGREES_PER_RADIAN;
  if (w > 0 && angle < 0) w -= 360;
  if (w < 0 && angle > 0) w += 360;
  // An arc without extent gets -1, which both range tests below refuse.
  angle = std::fabs(angle) < kTinyLength ? Real{-1} : w / angle;
  if (!closedArc) return angle > kFractionRounding && angle < 1 - kFractionRounding;
  if (angle < -kFractionRounding || angle > 1 + kFractionRounding) return false;
  angle = std::clamp(angle, Real{0}, Real{1});
  return true;
}

}  // namespace

// Drops a perpendicular from P onto the line AB, with the tolerance applied to x and y separately.
// With A = (0, 0), B = (4, 0), P = (5, 0.1) and tolerance 0.2, P becomes (5, 0) and t 1.25, which
// is a hit only if openAtEnd is set. P and t are already changed when an end is what refuses the
// click.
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
  // A negative dot product with AB places P before A; a segment that extends that way accepts it.
  if (seg.extendsBeforeFirst == 0 && w.x * d.x + w.y * d.y < 0) return -1;
  if (seg.extendsAfterLast == 0 && w.x * w.x + w.y * w.y > d.x * d.x + d.y * d.y) return 1;
  return 0;
}

namespace {

// The position of F on the hyperbolic line AB, by hyperbolic distance: 0 at A, 1 at B, negative before A. False
// when A and B coincide.
bool HyperbolicPosition(HyperbolicModel model, Point2 A, Point2 B, Point2 F, Real& t) {
  const Real length = HyperbolicDistance(model, A, B);
  // Written as a negation so that a distance that is not a number is refused as well.
  if (!(length > kTinyLength)) return false;
  const Real fromA = HyperbolicDistance(model, A, F);
  const Real fromB = HyperbolicDistance(model, F, B);
  // Of three points on a line one lies between the others: A does when F is farther from B than both.
  const bool beforeA = fromB > length && fromB > fromA;
  // With AB of length 2, a point 1 from A and 3 from B gives -0.5, while one 3 from A and 1 from B
  // gives 1.5.
  t = (beforeA ? -fromA : fromA) / length;
  return true;
}

}  // namespace

// P and t change only on a hit. The tolerance here bounds the sum of the x and y differences, not
// each one alone as in HitTestSegment.
bool HitTestSegmentHyperbolic(HyperbolicModel model, const SegmentRecord& seg, Point2 A, Point2 B, Point2& P,
                              Real tolerance, Real& t) {
  Point2 F;
  if (HyperbolicPerpendicularPoint(model, A, B, P, F, PERPENDICULAR_FOOT) != 0) return false;
  if (std::fabs(F.x - P.x) + std::fabs(F.y - P.y) > tolerance) return false;
  // The foot is located, not the click, since the click may lie beside the line.
  if (LocateOnSegment(seg, A, B, F) != 0) return false;
  if (!HyperbolicPosition(model, A, B, F, t)) return false;
  P = F;
  return true;
}

// Moves the centre K to the origin, tests the circle there as a plain one about (0, 0), and moves
// the foot back. The tolerance therefore applies in the moved coordinates. P changes only on a
// hit, but angle may be overwritten on a miss.
bool HitTestCircleHyperbolic(HyperbolicModel model, Point2 K, Point2 R, Real& angle, Real tolerance, Point2& P) {
  Point2 start = R;
  Point2 foot = P;
  if (!MoveToOrigin(model, K, start, false) || !MoveToOrigin(model, K, foot, false)) return false;
  // The closed form counts clicks on the arc's ends, which HitTestCircle refuses.
  if (!HitTestArc({0, 0}, start, angle, tolerance, foot, true)) return false;
  if (!MoveFromOrigin(model, K, foot, false)) return false;
  P = foot;
  return true;
}

namespace {

// A segment record's first and last points.
bool SegmentEnds(const SegmentRecord& seg, const PointTables& points, Point2& A, Point2& B) {
  // The points stand in slots 1 to count, so count has to stay below the number of slots for the
  // last one to be readable.
  if (seg.alive == 0 || seg.count < 2 || seg.count >= SEGMENT_POINT_SLOTS) return false;
  const int a = seg.points[1];
  const int b = seg.points[seg.count];
  if (!PointUsable(points, a) || !PointUsable(points, b)) return false;
  A = points.Arrays().plane[a];
  B = points.Arrays().plane[b];
  return true;
}

// The foot lies on the drawn line: its position from the first point to the last, kept to the closed ends (the
// drawn line ends there; rounding may leave the foot a hair beyond).
bool SegmentValue(const FigureObjectTables& objects, const PointTables& points, int i, Point2 foot,
                  const HyperbolicModel* model, Real& t) {
  const SegmentRecord& seg = objects.segments[i];
  Point2 A;
  Point2 B;
  if (!SegmentEnds(seg, points, A, B)) return false;
  // A null model stands for the Euclidean plane, where the position is the projection onto AB.
  if (model != nullptr) {
    if (!HyperbolicPosition(*model, A, B, foot, t)) return false;
  } else {
    const Point2 d = B - A;
    const Real squared = d.x * d.x + d.y * d.y;
    if (squared < kTinyLength) return false;
    t = ((foot.x - A.x) * d.x + (foot.y - A.y) * d.y) / squared;
  }
  if (seg.extendsBeforeFirst == 0 && t < 0) t = 0;
  if (seg.extendsAfterLast == 0 && t > 1) t = 1;
  return true;
}

bool CircleValue(const FigureObjectTables& objects, const PointTables& points, int i, Point2 foot,
                 const HyperbolicModel* model, Real tolerance, Real& fraction) {
  const CircleRecord& circle = objects.circles[i];
  if (circle.alive == 0 || circle.count < 1) return false;
  if (!PointUsable(points, circle.centre) || !PointUsable(points, circle.points[0])) return false;
  const Point2 K = points.Arrays().plane[circle.centre];
  const Point2 R = points.Arrays().plane[circle.points[0]];
  // Goes in as the arc's extent in degrees and comes back as the fraction, as the circle tests
  // expect. The foot is a copy, so its movement is lost here on purpose of no caller's variable.
  fraction = circle.arcAngle;
  return model != nullptr ? HitTestCircleHyperbolic(*model, K, R, fraction, tolerance, foot)
                          : HitTestCircle(K, R, fraction, tolerance, foot);
}

// An equidistant curve's arc from its first ideal end about the centre of its circle, the long way round when the
// curve's defining point lies on the centre's side of the chord; a straight one as the line between its ends.
bool EquidistantValue(const FigureObjectTables& objects, const PointTables& points, int i, Point2 foot,
                      Real tolerance, Real& fraction) {
  const HyperbolicCurve& curve = objects.hypercycleCurves[static_cast<std::size_t>(i)];
  const Point2 p0 = curve.points[0];
  const Point2 p1 = curve.points[1];
  // The straight form has no centre to measure an angle about, and clicks beyond either end are
  // refused.
  if (curve.flag != 0) return HitTestSegment(p0, p1, foot, fraction, tolerance, false, false);
  if (!PointUsable(points, curve.references[1])) return false;
  const Point2 p2 = curve.points[2];
  Real w = VertexAngle(p0, p2, p1) * DEGREES_PER_RADIAN;
  // Takes the other way round between the same ends: 100 degrees becomes -260, and -100 becomes
  // 260.
  if (SameSideOfLine2(p0, p1, points.Arrays().plane[curve.references[1]], p2)) w = w >= 0 ? w - 360 : w + 360;
  fraction = w;
  return HitTestCircle(p2, p0, fraction, tolerance, foot);
}

bool HorocycleValue(const FigureObjectTables& objects, int i, Point2 foot, Real tolerance, Real& fraction) {
  const HyperbolicCurve& curve = objects.horocycleCurves[static_cast<std::size_t>(i)];
  // The whole turn is the extent, counted from points[0] about points[1], so a quarter turn reads
  // 0.25.
  fraction = 360;
  return HitTestCircle(curve.points[1], curve.points[0], fraction, tolerance, foot);
}

// Keeps the first two objects but the value of the first alone; a third and later ones are
// dropped.
void Count(PickResult& result, int index, Real value) {
  if (result.first < 0) {
    result.first = index;
    result.value = value;
  } else if (result.second < 0) {
    result.second = index;
  }
}

}  // namespace

bool EquidistantPosition(const FigureObjectTables& objects, const PointTables& points, int curve, Point2 world,
                         Real tolerance, Real& value) {
  // The table check must come first, because the helper indexes the curves without one.
  return objects.hypercycles.InTable(curve) && EquidistantValue(objects, points, curve, world, tolerance, value);
}

bool HorocyclePosition(const FigureObjectTables& objects, int curve, Point2 world, Real tolerance, Real& value) {
  return objects.horocycles.InTable(curve) && HorocycleValue(objects, curve, world, tolerance, value);
}

// Counts the filled places, so a kind adds at most 2 and the total is at most 8, however many hits
// there were.
int PlanePicks::Count() const {
  int count = 0;
  for (const PickResult* r : {&segments, &circles, &equidistants, &horocycles}) {
    count += (r->first >= 0 ? 1 : 0) + (r->second >= 0 ? 1 : 0);
  }
  return count;
}

PlanePicks CollectPlanePicks(const std::vector<PickHit>& hits, const FigureObjectTables& objects,
                             const PointTables& points, const HyperbolicModel* model, Real tolerance) {
  PlanePicks picks;
  // Remains in place when no circle is hit.
  picks.circles.value = 0.5L;
  for (const PickHit& hit : hits) {
    const int i = hit.tag.index;
    Real value = 0;
    switch (hit.tag.kind) {
      case kPickSegment:
        if (objects.segments.InTable(i) && SegmentValue(objects, points, i, hit.foot, model, value)) {
          Count(picks.segments, i, value);
        }
        break;
      case kPickCircle:
        if (objects.circles.InTable(i) && CircleValue(objects, points, i, hit.foot, model, tolerance, value)) {
          // Has to be noted before Count, which fills the first place.
          const bool first = picks.circles.first < 0;
          Count(picks.circles, i, value);
          // The fraction times the arc's degrees, in radians: 0.25 of 360 degrees gives about
          // 1.57.
          if (first) picks.circles.turn = value * objects.circles[i].arcAngle / DEGREES_PER_RADIAN;
        }
        break;
      case kPickEquidistant:
        if (objects.hypercycles.InTable(i) && EquidistantValue(objects, points, i, hit.foot, tolerance, value)) {
          Count(picks.equidistants, i, value);
        }
        break;
      case kPickHorocycle:
        if (objects.horocycles.InTable(i) && HorocycleValue(objects, i, hit.foot, tolerance, value)) {
          Count(picks.horocycles, i, value);
        }
        break;
      default:
        break;
    }
  }
  return picks;
}

// Returns the point with the lowest number inside the reach, not the nearest one. The reach is a
// half width for each axis and its edge does not count, so a reach of 0 finds nothing.
int FindPointAtClick(const PointTables& points, Point2 world, Point2 reach) {
  const Point2* plane = points.Arrays().plane;
  if (plane == nullptr) return -1;
  for (int i = 0; i <= points.LastPoint() && i < points.Arrays().planeCount; ++i) {
    if (!points.Alive(i)) continue;
    if (std::fabs(world.x - plane[i].x) < reach.x && std::fabs(world.y - plane[i].y) < reach.y) return i;
  }
  return -1;
}
