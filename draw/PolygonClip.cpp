#include "draw/PolygonClip.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Angles.h"
#include "kernel/Vector2.h"

namespace {

// Corners closer than this (in radians, seen from the box's centre) to the ends of an outside stretch are not
// inserted: the boundary leaves or re-enters at the corner itself.
constexpr Real kCornerTolerance = 1e-12L;

// The part of the segment a + t (b - a), 0 <= t <= 1, inside the closed box (Liang and Barsky).
struct SegmentPart {
  bool visible = false;
  Real t0 = 0;
  Real t1 = 1;
};

SegmentPart PartInBox(const WorldRect& box, Point2 a, Point2 b) {
  const Real dx = b.x - a.x;
  const Real dy = b.y - a.y;
  const std::array<Real, 4> p{-dx, dx, -dy, dy};
  const std::array<Real, 4> q{a.x - box.xmin, box.xmax - a.x, a.y - box.ymin, box.ymax - a.y};
  SegmentPart part;
  for (std::size_t i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return {};
      continue;
    }
    const Real r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > part.t1) return {};
      part.t0 = std::max(part.t0, r);
    } else {
      if (r < part.t0) return {};
      part.t1 = std::min(part.t1, r);
    }
  }
  part.visible = part.t0 <= part.t1;
  return part;
}

bool Inside(const WorldRect& box, Point2 p) { return PointInRect2(p, box.xmin, box.xmax, box.ymin, box.ymax); }

// The point at t on ab, kept on the box against rounding.
Point2 PointOnBox(const WorldRect& box, Point2 a, Point2 b, Real t) {
  const Point2 p = a + (b - a) * t;
  return {std::clamp(p.x, box.xmin, box.xmax), std::clamp(p.y, box.ymin, box.ymax)};
}

// The signed angle through which the ray from c turns while it follows the straight path from `from` to `to`
// (c not on that path): in (-pi, pi], counter-clockwise positive.
Real TurnAbout(Point2 c, Point2 from, Point2 to) {
  const Point2 u = from - c;
  const Point2 v = to - c;
  return std::atan2(Cross2(u, v), Dot2(u, v));
}

// Collects the clipped polygon while the boundary is walked.
class ClipWalk {
 public:
  ClipWalk(const WorldRect& box, std::vector<Point2>& out)
      : box_(box), centre_{(box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2}, out_(out) {}

  // The walk starts at a point of the boundary inside the box.
  void Start(Point2 p) {
    last_ = p;
    inside_ = true;
  }

  // Follows the boundary straight on to b.
  void StepTo(Point2 b) {
    const Point2 a = last_;
    last_ = b;
    const SegmentPart part = PartInBox(box_, a, b);
    if (inside_) {
      if (Inside(box_, b)) {
        Append(b);
      } else {
        Leave(part.visible ? PointOnBox(box_, a, b, part.t1) : a, b);
      }
      return;
    }
    if (!part.visible) {
      turn_ += TurnAbout(centre_, a, b);
      return;
    }
    const Point2 entry = PointOnBox(box_, a, b, part.t0);
    turn_ += TurnAbout(centre_, a, entry);
    Enter(entry);
    if (Inside(box_, b)) {
      Append(b);
    } else {
      Leave(PointOnBox(box_, a, b, part.t1), b);
    }
  }

  // Follows the boundary from outside straight on to `entry`, a point on the box.
  void EnterAt(Point2 entry) {
    if (inside_) {
      Append(entry);
      return;
    }
    turn_ += TurnAbout(centre_, last_, entry);
    Enter(entry);
  }

 private:
  void Append(Point2 p) {
    if (out_.empty() || !(out_.back() == p)) out_.push_back(p);
  }

  void Leave(Point2 exit, Point2 beyond) {
    Append(exit);
    exit_ = exit;
    turn_ = TurnAbout(centre_, exit, beyond);
    inside_ = false;
  }

  void Enter(Point2 entry) {
    AppendPassedCorners();
    Append(entry);
    inside_ = true;
  }

  // The corners between the exit point and the entry point along the box's edges, going round the box the way
  // (and as many times as) the outside stretch turned about its centre.
  void AppendPassedCorners() {
    const Real turn = turn_;
    if (!std::isfinite(turn)) return;
    const bool counterClockwise = turn > 0;
    const Real total = std::fabs(turn);
    const std::array<Point2, 4> corners{Point2{box_.xmax, box_.ymax}, Point2{box_.xmin, box_.ymax},
                                        Point2{box_.xmin, box_.ymin}, Point2{box_.xmax, box_.ymin}};
    struct Ahead {
      Real angle;
      Point2 corner;
    };
    std::array<Ahead, 4> ahead{};
    const Point2 start = exit_ - centre_;
    for (std::size_t i = 0; i < 4; ++i) {
      const Point2 v = corners[i] - centre_;
      Real a = std::atan2(Cross2(start, v), Dot2(start, v));
      if (!counterClockwise) a = -a;
      if (a < 0) a += TWO_PI;
      ahead[i] = {a, corners[i]};
    }
    std::sort(ahead.begin(), ahead.end(), [](const Ahead& l, const Ahead& r) { return l.angle < r.angle; });
    const long rounds = std::lround(std::floor(total / TWO_PI)) + 1;
    for (long m = 0; m <= rounds; ++m) {
      for (const Ahead& a : ahead) {
        const Real at = a.angle + TWO_PI * static_cast<Real>(m);
        if (at >= total - kCornerTolerance) return;
        if (at > kCornerTolerance) Append(a.corner);
      }
    }
  }

  const WorldRect& box_;
  const Point2 centre_;
  std::vector<Point2>& out_;
  Point2 last_;
  Point2 exit_;
  Real turn_ = 0;
  bool inside_ = true;
};

// How often the closed polygon winds round p (p on no edge).
long WindingAbout(Point2 p, std::span<const Point2> points) {
  Real turn = 0;
  for (std::size_t i = 0; i < points.size(); ++i) turn += TurnAbout(p, points[i], points[(i + 1) % points.size()]);
  return std::isfinite(turn) ? std::lround(turn / TWO_PI) : 0;
}

}  // namespace

std::vector<Point2> ClipPolygonToBox(const WorldRect& box, std::span<const Point2> points) {
  std::vector<Point2> out;
  const std::size_t n = points.size();
  if (n == 0) return out;
  ClipWalk walk(box, out);

  // Start at the first vertex inside the box and walk once round back to it.
  for (std::size_t k = 0; k < n; ++k) {
    if (!Inside(box, points[k])) continue;
    walk.Start(points[k]);
    for (std::size_t i = 1; i <= n; ++i) walk.StepTo(points[(k + i) % n]);
    return out;
  }

  // No vertex inside: start where the first edge that crosses the box enters it.
  for (std::size_t e = 0; e < n; ++e) {
    const Point2 a = points[e];
    const Point2 b = points[(e + 1) % n];
    const SegmentPart part = PartInBox(box, a, b);
    if (!part.visible) continue;
    const Point2 entry = PointOnBox(box, a, b, part.t0);
    walk.Start(entry);
    for (std::size_t i = 1; i <= n; ++i) walk.StepTo(points[(e + i) % n]);
    walk.EnterAt(entry);
    if (out.size() > 1 && out.back() == out.front()) out.pop_back();
    return out;
  }

  // The boundary never meets the box: the box is either wholly inside the polygon or wholly outside it.
  const Point2 centre{(box.xmin + box.xmax) / 2, (box.ymin + box.ymax) / 2};
  const long winding = WindingAbout(centre, points);
  if (winding == 0) return out;
  out = {{box.xmin, box.ymin}, {box.xmax, box.ymin}, {box.xmax, box.ymax}, {box.xmin, box.ymax}};
  if (winding < 0) std::reverse(out.begin(), out.end());
  return out;
}

WorldRect PolygonClipBox(const View& view) {
  const WorldRect& c = view.Corners();
  const Real e = (c.xmax - c.xmin) / 2 * 0.00001L;
  return {c.xmin + e, c.xmax - e, c.ymin + e, c.ymax - e};
}

std::vector<Point2> ClipPolygonToView(const View& view, std::span<const Point2> points) {
  return ClipPolygonToBox(PolygonClipBox(view), points);
}
