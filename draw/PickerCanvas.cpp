/*
 * Resolves a click by geometry instead of drawing. Each line, polyline piece, arc or marker is
 * reduced to its point nearest to the click, and Consider decides whether that point becomes a
 * hit, or improves one, for the tag in force. Polylines arrive point by point, so last_ carries
 * the end of one piece to the start of the next.
 */
#include "draw/PickerCanvas.h"

#include <cmath>
#include <utility>

#include "kernel/Constants.h"

namespace {

constexpr Real kTiny = 1e-16L;

Real Distance(Point2 a, Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Point2 NearestOnSegment(Point2 P, Point2 Q, Point2 point) {
  const Point2 d = Q - P;
  const Real squared = d.x * d.x + d.y * d.y;
  if (squared < kTiny) return P;
  // The projection of the point on the line, as a share of PQ. The clamp keeps it on the segment:
  // for (0,0) to (4,0) and the point (5,3), t is 1.25 and becomes 1, which gives Q.
  Real t = ((point.x - P.x) * d.x + (point.y - P.y) * d.y) / squared;
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  return P + d * t;
}

Point2 NearestOnArc(Point2 Z, Point2 S, Point2 E, Real sweep, Point2 point) {
  // The turn below is measured counter-clockwise, so a clockwise arc is taken from its other end.
  if (sweep < 0) {
    std::swap(S, E);
    sweep = -sweep;
  }
  const Point2 u = S - Z;
  const Point2 v = point - Z;
  const Real r = std::hypot(u.x, u.y);
  const Real d = std::hypot(v.x, v.y);
  // At the centre there is no direction to follow and d would divide by zero, so the start stands
  // in.
  if (r < kTiny || d < kTiny) return S;
  // The turn from the start to the point, counter-clockwise in [0, 2 pi).
  Real turn = std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
  if (turn < 0) turn += 2 * PI;
  if (turn <= sweep) return Z + v * (r / d);
  return Distance(point, S) <= Distance(point, E) ? S : E;
}

PickerCanvas::PickerCanvas(const View& view, DeviceContext& measure, Point2 click, Real tolerance)
    : Canvas(view, measure, kDeviceForm), click_(click), tolerance_(tolerance) {}

std::vector<PickHit> PickerCanvas::HitsOf(int kind) const {
  std::vector<PickHit> hits;
  for (const PickHit& hit : hits_) {
    if (hit.tag.kind == kind) hits.push_back(hit);
  }
  return hits;
}

void PickerCanvas::Consider(Point2 foot) {
  const PickTag tag = Tag();
  if (tag.kind == 0) return;
  const Real distance = Distance(foot, click_);
  if (distance > tolerance_) return;
  // A tag seen before keeps its place in the list and changes only when the new foot is strictly
  // nearer.
  for (PickHit& hit : hits_) {
    if (!(hit.tag == tag)) continue;
    if (distance < hit.distance) {
      hit.foot = foot;
      hit.distance = distance;
    }
    return;
  }
  hits_.push_back({tag, foot, distance});
}

void PickerCanvas::DrawLine(Point2 P, Point2 Q, bool /*endPixel*/) { Consider(NearestOnSegment(P, Q, click_)); }

void PickerCanvas::DrawPolylineTo(Point2 next) {
  Consider(NearestOnSegment(last_, next, click_));
  last_ = next;
}

void PickerCanvas::DrawArc(Point2 Z, Point2 S, Point2 E, Real sweep) {
  Consider(NearestOnArc(Z, S, E, sweep, click_));
}

void PickerCanvas::DrawMarker(Point2 at, MarkerShape /*shape*/, int /*radius*/, int /*radiusY*/) { Consider(at); }
