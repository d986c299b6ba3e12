#include "sphere/model/VisibleCap.h"

#include <cmath>

#include "base/Angles.h"
#include "kernel/Constants.h"
#include "kernel/SphereArcs.h"
#include "kernel/Vector3.h"
#include "sphere/model/ArcFrame.h"

namespace {

// A crossing found more than this far round (radians) lies just before A: it counts as at A.
constexpr Real kWrappedAngle = 5;
// A crossing this close to A is the end taken when neither lies on the arc.
constexpr Real kNearStart = 0.01L;
// The boundary is closed when its last point lies farther than this (taxicab) from its first.
constexpr Real kClosed = 0.0001L;
// A boundary piece is sampled at least this finely: 101 samples for a whole turn.
constexpr Real kSampleStep = TWO_PI / 101;

enum class PieceKind { Great, Circle, Rim };

struct Piece {
  PieceKind kind = PieceKind::Great;
  Point3 centre;
  Point3 axis;
};

struct Node {
  Point3 at;
  Piece leaving;
};

Point3 Cross(const Point3& a, const Point3& b) {
  Point3 out;
  Cross3(out, a, b);
  return out;
}

// The turn about the unit axis through the centre that carries P onto Q: counter-clockwise seen from the axis's
// tip, 0..2pi, or clockwise (0..-2pi) when asked.
Real TurnAbout(const Point3& centre, const Point3& axis, const Point3& P, const Point3& Q, bool clockwise) {
  const Point3 u = P - centre;
  const Point3 v = Q - centre;
  Real turn = std::atan2(Dot3(Cross(u, v), axis), Dot3(u, v));
  if (!clockwise && turn < 0) turn += TWO_PI;
  if (clockwise && turn > 0) turn -= TWO_PI;
  return turn;
}

// The samples of one piece from P towards Q, P included and Q left for the next piece.
void SamplePiece(const Piece& piece, const Point3& P, const Point3& Q, bool clockwise, std::vector<Point3>& out) {
  Point3 centre = piece.centre;
  Point3 axis = piece.axis;
  Real turn = 0;
  if (piece.kind == PieceKind::Great) {
    centre = ORIGIN3;
    axis = Cross(P, Q);
    if (!Normalize3(axis)) {
      out.push_back(P);
      return;
    }
    turn = AngleBetweenUnit3(P, Q);
  } else {
    turn = TurnAbout(centre, axis, P, Q, piece.kind == PieceKind::Rim && clockwise);
  }
  const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / kSampleStep)));
  const Point3 arm = P - centre;
  for (int k = 0; k < n; ++k) {
    const Real t = turn * k / n;
    Point3 turned;
    RotateAboutAxis3(turned, axis, std::cos(t), std::sin(t), arm);
    out.push_back(centre + turned);
  }
}

// The end taken on the rim where an arc crosses it once: a crossing that lies on the arc, else the one nearer A.
Point3 CrossingOnArc(const Point3 crossings[2], const bool on[2], const Real turns[2]) {
  if (on[0]) return crossings[0];
  if (on[1]) return crossings[1];
  return turns[0] < kNearStart ? crossings[0] : crossings[1];
}

}  // namespace

SphereRim RimOf(const Point3& eye, const Point3& lookAt) {
  SphereRim rim;
  const Real rho = Distance3(eye, lookAt);
  if (rho < EPS_ZERO) return rim;
  rim.eyeDirection = eye * (1 / rho);
  rim.centre = rim.eyeDirection * (1 / rho);
  const Real r = std::sqrt(std::max(Real{0}, 1 - 1 / (rho * rho)));
  Point3 u{-rim.eyeDirection.y, rim.eyeDirection.x, 0};
  // With the eye on the z axis there is no such direction: the radius vectors stay zero.
  if (SetLength3(u, r)) rim.radiusU = u;
  rim.radiusW = Cross(rim.eyeDirection, rim.radiusU);
  return rim;
}

bool SeenFromEye(const Point3& eye, const Point3& X) { return Dot3(eye, X) > 1; }

CapClip ClipArcToVisibleCap(const Point3& eye, const SphereRim& rim, const Point3& O, const Point3& N, Point3& A,
                            Point3& B) {
  const bool a = SeenFromEye(eye, A);
  const bool b = SeenFromEye(eye, B);
  Point3 pole = N;
  if (!Normalize3(pole)) return a ? CAP_VISIBLE : CAP_HIDDEN;
  if (a == b) {
    const Real half = VertexAngle3(A, O, B) / 2;
    Point3 middle;
    RotateAboutAxis3(middle, pole, std::cos(half), std::sin(half), A - O);
    if (SeenFromEye(eye, O + middle) == a) return a ? CAP_VISIBLE : CAP_HIDDEN;
  }
  Point3 crossings[2];
  if (!IntersectSphereCircles(pole, A, rim.eyeDirection, rim.centre, crossings)) {
    // The arc's circle misses the rim after all (a rounding at a touch): the arc is as its start.
    return a ? CAP_VISIBLE : CAP_HIDDEN;
  }
  bool on[2];
  Real turns[2];
  for (int k = 0; k < 2; ++k) {
    turns[k] = 0;
    on[k] = PointOnShortArc(O, A, B, crossings[k], turns[k]);
    if (turns[k] > kWrappedAngle) turns[k] = 0;
  }
  if (a && !b) {
    B = CrossingOnArc(crossings, on, turns);
    return CAP_LEAVES;
  }
  if (!a && b) {
    A = CrossingOnArc(crossings, on, turns);
    return CAP_ENTERS;
  }
  const int first = turns[0] <= turns[1] ? 0 : 1;
  A = crossings[first];
  B = crossings[1 - first];
  return a ? CAP_MIDDLE_HIDDEN : CAP_MIDDLE_SEEN;
}

std::vector<Point3> VisibleRegionOutline(const Point3& eye, const SphereRim& rim, const std::vector<Point3>& corners,
                                         const std::vector<RegionEdge>& edges, bool clockwise) {
  const std::size_t n = corners.size();
  std::vector<Node> nodes;
  const Piece rimPiece{PieceKind::Rim, rim.centre, rim.eyeDirection};
  const auto start = [&nodes](const Point3& p) {
    if (nodes.empty()) nodes.push_back({p, {}});
  };
  const auto reach = [&nodes](const Point3& p, const Piece& along) {
    if (!nodes.empty()) nodes.back().leaving = along;
    nodes.push_back({p, along});
  };
  for (std::size_t i = 0; i < n && i < edges.size(); ++i) {
    const Point3& A0 = corners[i];
    const Point3& B0 = corners[(i + 1) % n];
    const RegionEdge& edge = edges[i];
    Piece piece{edge.greatCircle ? PieceKind::Great : PieceKind::Circle, edge.centre, edge.pole};
    Point3 pole = edge.greatCircle ? Cross(A0, B0) : edge.pole;
    if (!Normalize3(pole)) continue;  // a side of no length
    piece.axis = pole;
    Point3 A = A0;
    Point3 B = B0;
    const Point3 centre = edge.greatCircle ? ORIGIN3 : edge.centre;
    switch (ClipArcToVisibleCap(eye, rim, centre, pole, A, B)) {
      case CAP_VISIBLE:
        start(A0);
        reach(B0, piece);
        break;
      case CAP_LEAVES:
        start(A0);
        reach(B, piece);
        nodes.back().leaving = rimPiece;
        break;
      case CAP_ENTERS:
        if (nodes.empty()) start(A); else reach(A, rimPiece);
        reach(B0, piece);
        break;
      case CAP_MIDDLE_SEEN:
        if (nodes.empty()) start(A); else reach(A, rimPiece);
        reach(B, piece);
        nodes.back().leaving = rimPiece;
        break;
      case CAP_MIDDLE_HIDDEN:
        // Seen at both ends, hidden in its middle: out along the side to the rim, along the rim to where the side
        // comes back, and on along the side.
        start(A0);
        reach(A, piece);
        reach(B, rimPiece);
        reach(B0, piece);
        break;
      case CAP_HIDDEN:
        break;
    }
  }
  std::vector<Point3> outline;
  if (nodes.empty()) return outline;
  if (TaxicabDistance3(nodes.back().at, nodes.front().at) > kClosed) reach(nodes.front().at, nodes.back().leaving);
  for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
    SamplePiece(nodes[i].leaving, nodes[i].at, nodes[i + 1].at, clockwise, outline);
  }
  outline.push_back(nodes.back().at);
  return outline;
}

bool PolygonClockwise(const std::vector<Point3>& corners) {
  Point3 mean;
  for (const Point3& p : corners) mean = mean + p;
  if (!Normalize3(mean)) return false;
  Real turn = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    turn += Triple3(mean, corners[i], corners[(i + 1) % corners.size()]);
  }
  return turn < 0;
}

void CircleRegion(const Point3& C, const Point3& centre, const Point3& radial, const Point3& across, Real arcDegrees,
                  bool full, std::vector<Point3>& corners, std::vector<RegionEdge>& edges) {
  corners.clear();
  edges.clear();
  const RegionEdge great;
  const RegionEdge circle{false, centre, C};
  const auto at = [&](Real c, Real s) { return centre + radial * c + across * s; };
  if (full) {
    const Real s = std::sqrt(Real{3}) / 2;
    corners = {at(1, 0), at(-0.5L, s), at(-0.5L, -s)};
    edges = {circle, circle, circle};
    return;
  }
  if (!(arcDegrees > 0)) return;
  const Real a = arcDegrees * RADIANS_PER_DEGREE;
  const Point3 end = at(std::cos(a), std::sin(a));
  corners = {C, at(1, 0)};
  edges = {great, circle};
  // No circle edge may span 170 degrees or more: corners at 126.87 and 233.13 degrees break the longer arcs.
  if (arcDegrees >= 170) {
    corners.push_back(at(-0.6L, 0.8L));
    edges.push_back(circle);
  }
  if (arcDegrees >= 290) {
    corners.push_back(at(-0.6L, -0.8L));
    edges.push_back(circle);
  }
  corners.push_back(end);
  edges.push_back(great);
}
