#include "draw/Clipping.h"

#include <algorithm>
#include <cmath>

#include "kernel/Constants.h"
#include "kernel/Vector2.h"

namespace {

// The crossings of a segment with the rectangle's edges, kept sorted by their parameter along the segment.
// A segment has at most six: its two ends and four edge crossings.
class Crossings {
 public:
  explicit Crossings(bool extend) : extend_(extend) {}

  void Insert(Point2 point, Real t) {
    if (!extend_ && (t < 0 || t > 1)) return;
    int at = count_;
    if (count_ > 0 && t == nodes_[0].t) {
      at = 1;
    } else {
      for (int i = 0; i < count_; ++i) {
        if (!(nodes_[i].t < t)) {
          at = i;
          break;
        }
      }
    }
    for (int i = count_; i > at; --i) nodes_[i] = nodes_[i - 1];
    nodes_[at] = {point, t};
    ++count_;
  }

  bool Empty() const { return count_ == 0; }
  Point2 First() const { return nodes_[0].point; }
  Point2 Last() const { return nodes_[count_ - 1].point; }

 private:
  struct Node {
    Point2 point;
    Real t = 0;
  };
  Node nodes_[6];
  int count_ = 0;
  bool extend_;
};

}  // namespace

bool ClipSegment(Real xmin, Real xmax, Real ymin, Real ymax, Point2& P, Point2& Q, bool extend) {
  const bool pInside = PointInRect2(P, xmin, xmax, ymin, ymax);
  const bool qInside = PointInRect2(Q, xmin, xmax, ymin, ymax);
  if (pInside && qInside && !extend) return true;

  Crossings list(extend);
  if (pInside) list.Insert(P, 0);
  const Point2 D = Q - P;
  // A crossing computed a few ulps beyond the neighbouring edge still counts (a line through a corner would
  // otherwise miss both edges there) and is put back onto the box. The slack follows the size of the numbers
  // that made the crossing.
  const auto slack = [](Real low, Real high, Real start, Real step) {
    return (std::fabs(low) + std::fabs(high) + std::fabs(start) + std::fabs(step)) * 1e-15L;
  };
  if (std::fabs(D.x) > EPS_ZERO) {
    for (Real edge : {xmax, xmin}) {
      const Real t = (edge - P.x) / D.x;
      const Real y = t * D.y + P.y;
      const Real s = slack(ymin, ymax, P.y, t * D.y);
      if (ymin - s <= y && y <= ymax + s) list.Insert({edge, std::min(std::max(y, ymin), ymax)}, t);
    }
  }
  if (std::fabs(D.y) > EPS_ZERO) {
    for (Real edge : {ymax, ymin}) {
      const Real t = (edge - P.y) / D.y;
      const Real x = t * D.x + P.x;
      const Real s = slack(xmin, xmax, P.x, t * D.x);
      if (xmin - s <= x && x <= xmax + s) list.Insert({std::min(std::max(x, xmin), xmax), edge}, t);
    }
  }
  if (list.Empty()) return false;
  if (qInside) list.Insert(Q, 1);
  P = list.First();
  Q = list.Last();
  return true;
}

bool ClipSegmentToBox(const WorldRect& box, Point2& P, Point2& Q, bool extend) {
  return ClipSegment(box.xmin, box.xmax, box.ymin, box.ymax, P, Q, extend);
}

bool ClipSegmentToView(const View& view, Point2& P, Point2& Q) {
  if (view.InView(P) && view.InView(Q)) return true;
  const WorldRect& c = view.Corners();
  const Point2 upp = view.UnitsPerPixel();
  return ClipSegment(c.xmin + upp.x, c.xmax - upp.x, c.ymin + upp.y, c.ymax - upp.y, P, Q, false);
}
