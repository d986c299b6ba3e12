#include "draw/ArcClip.h"

#include <algorithm>
#include <cmath>

#include "draw/ArcSampling.h"
#include "kernel/Constants.h"
#include "kernel/Vector2.h"

namespace {

constexpr Real kFullTurnTolerance = 1e-6L;
constexpr Real kPieceBeyondEnd = 0.0001L;

// A point of the circle with its position counter-clockwise from the arc's start, in [0, 2 pi).
struct ArcPoint {
  Point2 point;
  Real angle = 0;
};

bool StrictlyInside(const WorldRect& box, Point2 p) {
  return box.xmin < p.x && p.x < box.xmax && box.ymin < p.y && p.y < box.ymax;
}

}  // namespace

ArcInView CutArcToView(const View& view, Point2 Z, Point2 S, Real angle) {
  ArcInView arc;
  if (std::fabs(angle) + kFullTurnTolerance > TWO_PI) angle = TWO_PI;
  arc.full = angle + kFullTurnTolerance > TWO_PI;
  Point2 V = S - Z;
  Point2 E = V;
  Rotate2(E, angle);
  E = Z + E;
  arc.start = S;
  arc.end = E;
  arc.angle = angle;
  const Real r = ArcRadius(V);
  if (r < EPS_ZERO) return arc;

  const WorldRect& c = view.Corners();
  if (Z.x + r < c.xmax && c.xmin + r < Z.x && Z.y + r < c.ymax && c.ymin + r < Z.y) {
    arc.wholeCircleInside = true;
    return arc;
  }

  // The same arc run counter-clockwise.
  if (angle < 0) {
    angle = -angle;
    std::swap(S, E);
  }
  const Real e = (c.xmax - c.xmin) * 0.00001L;
  const WorldRect box{c.xmin + e, c.xmax - e, c.ymin + e, c.ymax - e};

  std::vector<ArcPoint> points;
  auto collect = [&](Point2 P) {
    Real a = VertexAngle(S, Z, P);
    if (a < 0) a += 2 * PI;
    points.push_back({P, a});
  };
  // The circle's meetings with the lines of the box's edges, strictly between the other two edges: the
  // horizontal edges (fixed y) first, then the vertical ones (fixed x).
  const Real r2 = r * r;
  auto meetEdge = [&](bool horizontal, Real edge) {
    const Real d = edge - (horizontal ? Z.y : Z.x);
    if (!(r2 - d * d > EPS_ZERO)) return;
    const Real h = std::sqrt(r2 - d * d);
    const Real centre = horizontal ? Z.x : Z.y;
    const Real low = horizontal ? box.xmin : box.ymin;
    const Real high = horizontal ? box.xmax : box.ymax;
    for (Real along : {centre + h, centre - h}) {
      if (low < along && along < high) collect(horizontal ? Point2{along, edge} : Point2{edge, along});
    }
  };
  meetEdge(true, box.ymax);
  meetEdge(true, box.ymin);
  meetEdge(false, box.xmin);
  meetEdge(false, box.xmax);
  const bool crossed = !points.empty();
  const bool startInside = StrictlyInside(box, S);
  if (startInside) points.push_back({S, 0});
  if (StrictlyInside(box, E)) points.push_back({E, angle});
  std::stable_sort(points.begin(), points.end(),
                   [](const ArcPoint& a, const ArcPoint& b) { return a.angle < b.angle; });

  if (startInside && arc.full && points.size() > 2) {
    // The piece through S is one piece: it starts at the last crossing before S (reached again at the end),
    // which takes S's place; that crossing and E leave the end of the list.
    points.front() = points[points.size() - 2];
    points.front().angle -= 2 * PI;
    points.pop_back();
    points.pop_back();
  }
  if (!crossed) {
    if (startInside) arc.pieces.push_back({S, E, angle});
    return arc;
  }
  for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
    const ArcPoint& from = points[i];
    const ArcPoint& to = points[i + 1];
    if (!(to.angle < angle + kPieceBeyondEnd)) continue;
    arc.pieces.push_back({from.point, to.point, to.angle - from.angle});
  }
  return arc;
}
